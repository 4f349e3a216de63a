// A board built from broken content logs what is wrong and stays empty; it never stops
// the game (the sanitizer build runs these with asserts on).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/Program.h"
#include "engine/io/Resources.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/GameArea.h"
#include "puzzle/LevelSaveData.h"
#include "support/EngineFixture.h"

namespace {

using namespace Tessera::Blocks;
using nlohmann::json;

// Real prefab paths in the boards below resolve only after the program's component types are
// registered and the content root points at the source tree, so both steps come before a test
// builds anything.
class BoardContent : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Desktop::RegisterAllTypes();
    Engine::Resources::SetContentRoot(QUILLET_SOURCE_DIR "/content");
  }

  // Wraps the JSON in a shared document, since the tree builder takes both the owning document and
  // the node to start from, which is here the document's root. Gives null when no tree is built or
  // when its root carries no GameArea, so callers assert on the result first.
  GameArea* Build(const json& board) {
    auto doc = std::make_shared<const json>(board);
    Engine::SceneObject* root = Engine::NodeTree::Build(doc, *doc, nullptr, "test");
    return root ? root->GetComponent<GameArea>() : nullptr;
  }
};

TEST_F(BoardContent, ContainersThatNameNoNodeAreLoggedAndTheBoardStaysEmpty) {
  // Each row breaks one thing in an otherwise valid board: a tray name that matches no child, a
  // grid name that matches none, or a tray child that exists but lacks the layout group.
  struct Case {
    const char* name;
    const char* grid;
    const char* tray;
    const char* logged;
  } cases[] = {{"no tray node", "Grid", "Nope", "\"Nope\" (shapesContainer of"},
               {"no grid node", "Missing", "Tray", "\"Missing\" (gridContainer of"},
               {"a tray without a grid layout", "Grid", "Plain", "the tray Plain has no GridLayoutGroup"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json board = {
        {"name", "Board"},
        {"components",
         {{{"type", "GameArea"},
           {"gridContainer", c.grid},
           {"shapesContainer", c.tray},
           {"squareTileTemplates",
            {{"tileTemplate", "Prefabs/Board/Square/Tile"},
             {"emptyGridTileTemplate", "Prefabs/Board/Square/Empty"},
             {"blockGridTileTemplate", "Prefabs/Board/Square/Block"},
             {"borderGridTileTemplate", "Prefabs/Board/Square/Border"}}}}}},
        {"children",
         {{{"name", "Grid"}},
          {{"name", "Plain"}},
          {{"name", "Tray"}, {"components", {{{"type", "GridLayoutGroup"}}}}}}}};
    GameArea* area = Build(board);
    ASSERT_NE(area, nullptr);
    // This message is already logged by building the tree, before Initialize runs; Initialize then
    // adds its own and leaves the board uninitialized.
    EXPECT_TRUE(Logged(c.logged));
    area->Initialize();
    EXPECT_TRUE(Logged("[GameArea] Initialize | the board needs its gridContainer and shapesContainer"));
    EXPECT_FALSE(area->IsInitialized());

    // A valid level on purpose, so that only the board can be the reason for the refusal: one row
    // of two columns, with the ids 2 and 3 making two single-cell shapes.
    LevelData level = LevelData::FromText("s,0,False,1,2,2,3", "p", 0);
    std::string why;
    EXPECT_FALSE(area->CanShowLevel(level, &why));
    EXPECT_EQ(why, "the board is not initialized");
    LevelSaveData record(level);
    // Setting the level up anyway must log and return with no level, no tiles and no shapes,
    // instead of stopping halfway.
    area->SetupLevel(level, record);
    EXPECT_TRUE(Logged("[GameArea] SetupLevel | the board's configuration was refused; p_0 is not shown"));
    EXPECT_EQ(area->BoardLevel(), nullptr);
    EXPECT_TRUE(area->gridTiles.empty());
    EXPECT_TRUE(area->shapeObjects.empty());
    // Every case builds a board of its own, so the old one is destroyed before the next row.
    Engine::SceneObject::Destroy(area->Owner());
  }
}

TEST_F(BoardContent, ALevelWithoutPicturesOrOfAnUnknownKindIsRefused) {
  // Only the square set has pictures.
  const json board = {
      {"name", "Board"},
      {"components",
       {{{"type", "GameArea"},
         {"gridContainer", "Grid"},
         {"shapesContainer", "Tray"},
         {"squareTileTemplates",
          {{"tileTemplate", "Prefabs/Board/Square/Tile"},
           {"emptyGridTileTemplate", "Prefabs/Board/Square/Empty"},
           {"blockGridTileTemplate", "Prefabs/Board/Square/Block"},
           {"borderGridTileTemplate", "Prefabs/Board/Square/Border"}}},
         {"triangleTileTemplates", {{"tileTemplate", "Prefabs/Board/Nowhere/Tile"}}}}}},
      {"children", {{{"name", "Grid"}}, {{"name", "Tray"}, {"components", {{{"type", "GridLayoutGroup"}}}}}}}};
  GameArea* area = Build(board);
  ASSERT_NE(area, nullptr);
  area->Initialize();
  // Missing or broken template sets do not stop initialization. They count only when a level asks
  // for them, which lets a board with square pictures alone still play square levels.
  ASSERT_TRUE(area->IsInitialized());
  // The second token picks the board kind and the third the hexagon orientation: 1 needs the
  // triangle set, which has one template of four and that one at a path named Nowhere; 2 with True
  // needs the horizontal hexagon set, which is absent; 9 is no known kind. The last row has the
  // playable kind 0, but its text fails to parse, and the parser's message becomes the reason.
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {{"t,1,False,1,2,2,3", "triangleTileTemplates lacks a template; p_0 cannot be built"},
               {"h,2,True,1,2,2,3", "hexagonHorizontalTileTemplates lacks a template"},
               {"k,9,False,1,2,2,3", "p_0 has a board kind the board cannot draw (9)"},
               {"bad,0,False,x", "token 3 (row count) \"x\" is not an integer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LevelData level = LevelData::FromText(c.text, "p", 0);
    std::string why;
    EXPECT_FALSE(area->CanShowLevel(level, &why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    LevelSaveData record;
    area->SetupLevel(level, record);
    // The log must carry the very reason CanShowLevel gave, so both paths have to share one check.
    EXPECT_TRUE(Logged(std::string("E: [GameArea] SetupLevel | ") + why));
    EXPECT_EQ(area->BoardLevel(), nullptr);
    EXPECT_TRUE(area->gridTiles.empty());
  }
  // The square set draws.
  LevelData squares = LevelData::FromText("s,0,False,1,2,2,3", "p", 1);
  EXPECT_TRUE(area->CanShowLevel(squares));
  LevelSaveData record(squares);
  area->SetupLevel(squares, record);
  // The board keeps the address of the level it was given, not a copy, so a level has to outlive
  // its time on the board.
  EXPECT_EQ(area->BoardLevel(), &squares);
  EXPECT_EQ(area->shapeObjects.size(), 2u);
}

}  // namespace
