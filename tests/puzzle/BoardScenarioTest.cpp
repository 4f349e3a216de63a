// The board played through real pointer events in the puzzle lab.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/gui/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "framework/save/SaveManager.h"
#include "puzzle/LabFixture.h"
#include "puzzle/Tile.h"
#include "support/BoardDriver.h"

namespace {

using namespace Tessera::Blocks;
using Tessera::CellPos;
using TestSupport::PointerInput;

// 3 x 4 squares, four shapes: an L (0), a bar (1), a domino (2) and a corner (3).
const char* kSquares =
    "sq,0,False,3,4,"
    "2,2,3,3,"
    "2,4,4,3,"
    "2,5,5,5";
// Three rows of vertical hexagons; shape 1 is the pair (1,0)-(1,1).
const char* kHexagons = "hex,2,False,3,3,2,5,3,4,5,6,7,8,9";
// One row of five single triangles; shape 1 sits on the flipped cell (1,0).
const char* kTriangles = "tri,1,False,1,5,2,3,4,5,6";

using LabBoard = LabFixture;

TEST_F(LabBoard, LiftingAPlacedShapeByAnyCellAndDroppingItBackPlacesItAgain) {
  // Shapes are numbered by the first appearance of their id in the text, not by the id's value: in
  // kHexagons the id 5 comes second, so it is shape 1.
  struct Case {
    const char* text;
    int shape;
    CellPos at;
  } cases[] = {{kSquares, 0, CellPos(0, 0)},
               // Placed one row down on the hexagon board: the parity step changes its columns.
               {kHexagons, 1, CellPos(0, 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LevelData& level = Level(c.text);
    Start(level);
    Driver().DragShapeTo(c.shape, c.at);
    ASSERT_EQ(Recorded(c.shape), c.at);
    // The covered cells are read off the board rather than worked out, because on a hexagon board
    // a moved shape does not simply add a fixed column offset to its cells.
    std::vector<CellPos> covered;
    for (const auto& row : Board().gridTiles) {
      for (const auto& tile : row) {
        if (tile && tile->placedShape && tile->placedShape->shape->index == c.shape)
          covered.push_back(tile->cellPos);
      }
    }
    ASSERT_EQ(covered.size(), level.Shapes()[static_cast<std::size_t>(c.shape)].cellPositions.size());
    for (CellPos touched : covered) {
      SCOPED_TRACE(touched.ToString());
      // The finger grips a different cell each time, but the drag is aimed so that the anchor ends
      // over the same cell. The drop must therefore give the same position whichever tile was
      // touched.
      Driver().PressAndDragAnchorTo(Driver().Cell(touched), Driver().Cell(c.at));
      ASSERT_NE(Board().activeShapeObject, nullptr);
      EXPECT_EQ(Board().activeShapeObject->shape->index, c.shape);
      // Lifting has to free every cell at once. Cells still marked as covered would make the shape
      // stand in its own way when it is dropped back.
      for (CellPos cell : covered) EXPECT_EQ(CoveredBy(cell), -1) << "lifted off " << cell.ToString();
      Driver().Release();
      EXPECT_EQ(Recorded(c.shape), c.at);
      for (CellPos cell : covered) EXPECT_EQ(CoveredBy(cell), c.shape) << cell.ToString();
    }
  }
}

TEST_F(LabBoard, APlacedShapeDroppedOnTheTrayGoesBackToItsSlotAndIsRecordedAsNotPlaced) {
  Start(Level(kSquares));
  Driver().DragShapeTo(2, CellPos(1, 1));
  Driver().DragShapeTo(3, CellPos(1, 2));
  ASSERT_EQ(Recorded(2), CellPos(1, 1));
  ASSERT_EQ(Recorded(3), CellPos(1, 2));
  const GameArea::ShapeObject& shape = *Board().shapeObjects[2];
  // Lifted by its second cell and let go over the tray, away from the board.
  Driver().PressAndDragAnchorTo(Driver().Cell(CellPos(2, 1)), Driver().TraySlot(0));
  ASSERT_EQ(Board().activeShapeObject, &shape);
  Driver().Release();
  EXPECT_EQ(Recorded(2), std::nullopt);
  EXPECT_FALSE(shape.isOnGrid);
  EXPECT_EQ(CoveredBy(CellPos(1, 1)), -1);
  EXPECT_EQ(CoveredBy(CellPos(2, 1)), -1);
  // Back in the tray means parented to its own marker, with no offset left from the drag and at
  // the scale the tray shapes share.
  EXPECT_EQ(shape.tileContainer->Rect().Parent(), &shape.shapeContainerMarker->Rect());
  EXPECT_EQ(shape.tileContainer->Rect().AnchoredPosition(), Engine::Vector2(0.f, 0.f));
  EXPECT_EQ(shape.tileContainer->Rect().LocalScale().x, Board().shapeScale);
  EXPECT_EQ(Recorded(3), CellPos(1, 2)) << "the other shape stays";
  // A return to the tray plays the same sound as a placement on the board.
  EXPECT_EQ(SoundsPlayed().back(), "shape-placed");
  // Back in the tray, it can be picked from its slot again.
  Driver().DragShapeTo(2, CellPos(1, 1));
  EXPECT_EQ(Recorded(2), CellPos(1, 1));
}

TEST_F(LabBoard, TheSlotOfAShapeOnTheBoardPicksNothing) {
  Start(Level(kSquares));
  Driver().DragShapeTo(2, CellPos(1, 1));
  ASSERT_TRUE(Board().shapeObjects[2]->isOnGrid);
  // Slightly towards the neighbouring slot, which is almost as near.
  const auto slot = Driver().TraySlot(2), next = Driver().TraySlot(3);
  // 40 percent of the way to slot 3 is still nearer to slot 2. The nearest slot decides, and since
  // its shape is out on the board nothing is picked; falling through to shape 3 would grab a piece
  // the player did not touch.
  Driver().PressAndDragAnchorTo(slot + (next - slot) * 0.4f, Driver().Cell(CellPos(0, 2)));
  EXPECT_EQ(Board().activeShapeObject, nullptr);
  // The press still counts as the active pointer though it holds no shape, and it is the release
  // that ends it.
  EXPECT_TRUE(Board().isPointerActive);
  Driver().Release();
  EXPECT_FALSE(Board().isPointerActive);
  EXPECT_EQ(Recorded(2), CellPos(1, 1));
  EXPECT_FALSE(Board().shapeObjects[3]->isOnGrid);
  EXPECT_EQ(CoveredBy(CellPos(0, 2)), -1);
}

TEST_F(LabBoard, ASecondFingerIsIgnoredWhileOneDrags) {
  Start(Level(kSquares));
  auto& driver = Driver();
  driver.UseFinger(1);
  // The first finger holds shape 0 over the tray, where a drop would send it back.
  const auto overTray = driver.TraySlot(3) + Engine::Vector2(0.f, 40.f);
  driver.PressAndDragAnchorTo(driver.TraySlot(0), overTray);
  ASSERT_NE(Board().activeShapeObject, nullptr);
  ASSERT_EQ(Board().activeShapeObject->shape->index, 0);

  // The second finger goes through a whole press, drag and release over another shape's slot, with
  // a frame after each event so that the board handles them one at a time.
  PointerInput::Down(driver.TraySlot(1), 2);
  Frames(1);
  PointerInput::Move(driver.TraySlot(1) + Engine::Vector2(0.f, 60.f), 2);
  Frames(1);
  EXPECT_EQ(Board().activeShapeObject->shape->index, 0);
  PointerInput::Up(driver.TraySlot(1) + Engine::Vector2(0.f, 60.f), 2);
  Frames(1);
  ASSERT_NE(Board().activeShapeObject, nullptr)
      << "the second finger's release dropped the first one's shape";

  // The first finger's drag has to carry on from where it was and still end in a placement.
  driver.MoveAnchorTo(driver.Cell(CellPos(0, 0)));
  driver.Release();
  EXPECT_EQ(Recorded(0), CellPos(0, 0));
  EXPECT_EQ(Recorded(1), std::nullopt);
  EXPECT_FALSE(Board().shapeObjects[1]->isOnGrid);
}

// Shapes are not turned, so an anchor that points down fits only cells that point down. In this
// single row the odd columns are the upside-down ones, which makes both neighbours of a wrong cell
// equally near.
TEST_F(LabBoard, TriangleAnchorsSnapOnlyToCellsOfTheirOrientation) {
  Start(Level(kTriangles));
  auto& driver = Driver();
  // Shape 1's anchor is upside down: right over the upright cell (2,0) it snaps to the
  // nearest upside-down cell, the first of the two equally near ones.
  ASSERT_TRUE(Board().shapeObjects[1]->shape->IsAnchorFlipped());
  driver.PressAndDragAnchorTo(driver.TraySlot(1), driver.Cell(CellPos(2, 0)));
  ASSERT_NE(Board().activeShapeObjectPlacement, nullptr);
  EXPECT_TRUE(Board().activeShapeObjectPlacement->tileContainer->ActiveSelf()) << "the preview shows";
  driver.Release();
  EXPECT_EQ(Recorded(1), CellPos(1, 0));
  EXPECT_EQ(CoveredBy(CellPos(2, 0)), -1);
  // And an upright anchor over the upside-down cell (3,0) takes the upright (2,0).
  ASSERT_FALSE(Board().shapeObjects[2]->shape->IsAnchorFlipped());
  driver.DragShapeTo(2, CellPos(3, 0));
  // Cells (2,0) and (4,0) are equally near to (3,0), and again the first one wins.
  EXPECT_EQ(Recorded(2), CellPos(2, 0));
  EXPECT_EQ(CoveredBy(CellPos(3, 0)), -1);
}

// Odd rows lie half a cell to the right. In the level the pair goes from (1,0) to (1,1), half a
// cell right and one row down. From (0,1), which is itself shifted, the same step ends in column 1
// of row 2. Keeping the column unchanged would give (0,2) and bend the pair the other way.
TEST_F(LabBoard, AHexagonPairMovedOneRowDownKeepsItsShape) {
  Start(Level(kHexagons));
  Driver().DragShapeTo(1, CellPos(0, 1));
  EXPECT_EQ(Recorded(1), CellPos(0, 1));
  EXPECT_EQ(CoveredBy(CellPos(0, 1)), 1);
  EXPECT_EQ(CoveredBy(CellPos(1, 2)), 1);
  EXPECT_EQ(CoveredBy(CellPos(0, 2)), -1);
  // Drawn where it covers: the second tile lies on (1,2).
  const auto& tiles = Board().shapeObjects[1]->tiles;
  const auto second = Driver().ScreenOf(tiles[1]->RectT()), cell = Driver().Cell(CellPos(1, 2));
  EXPECT_NEAR(second.x, cell.x, 0.5f);
  EXPECT_NEAR(second.y, cell.y, 0.5f);
}

TEST_F(LabBoard, TheLastDropCompletesTheLevelBeforeItsSoundAndStopsInput) {
  const LevelData& level = Level(kSquares, "t", 3);
  Start(level);
  auto& driver = Driver();
  // A shape's anchor in the level text is its place in the solution, so dropping each shape there
  // solves the level. Three of four leave it still active.
  for (int i = 0; i < 3; ++i) driver.DragShapeTo(i, level.Shapes()[static_cast<std::size_t>(i)].Anchor());
  ASSERT_NE(Board().activeLevelData, nullptr);
  // Remembers how many sounds were played before, so that only those of the last drop are
  // compared.
  const std::size_t before = SoundsPlayed().size();
  driver.DragShapeTo(3, level.Shapes()[3].Anchor());

  EXPECT_EQ(Board().activeLevelData, nullptr);
  const std::vector<std::string> sounds(SoundsPlayed().begin() + static_cast<std::ptrdiff_t>(before),
                                        SoundsPlayed().end());
  // The order shows that completion runs inside the drop, before the placing sound. Code called on
  // completion can thus not assume that the drop has finished.
  EXPECT_EQ(sounds, (std::vector<std::string>{"shape-selected", "level-completed", "shape-placed"}));
  EXPECT_TRUE(Manager().IsLevelCompleted(level));
  // Once completed, the level is remembered as such and its progress record is removed.
  EXPECT_EQ(Manager().LevelSaveDatas().count(level.Id()), 0u);
  const auto* label = Engine::World::FindObject("Canvas")->Find("Bar/Level")->GetComponent<Engine::Text>();
  EXPECT_NE(label->GetText().find("solved!"), std::string::npos) << "level play's hook ran";

  // The board shows the finished level but takes no more input.
  driver.PressAndDragAnchorTo(driver.Cell(CellPos(0, 0)), driver.Cell(CellPos(3, 2)));
  EXPECT_EQ(Board().activeShapeObject, nullptr);
  EXPECT_FALSE(Board().isPointerActive);
  driver.Release();
  EXPECT_EQ(CoveredBy(CellPos(0, 0)), 0);
}

TEST_F(LabBoard, ProgressIsSavedOnPauseAndComesBackUnlessTheFileChanged) {
  Start(Level(kSquares, "p", 7));
  Driver().DragShapeTo(1, CellPos(2, 0));
  Lab().FreeHint();
  const std::vector<int> hints = Manager().ActiveLevelSaveData()->hintsPlaced;
  ASSERT_EQ(hints.size(), 1u);

  // Pausing is what writes the progress to disk; resuming at once lets the test go on.
  Engine::App::SetPaused(true);
  Engine::App::SetPaused(false);
  const auto text = Engine::Files::ReadAll(Tessera::SaveManager::SaveFilePath());
  ASSERT_TRUE(text);
  // Scramble also turns the stored text back into readable JSON, so the same call serves both
  // directions.
  const auto saved = nlohmann::json::parse(Tessera::SaveManager::Scramble(*text));
  const auto& levels = saved["game"]["level_save_datas"];
  auto entry = std::find_if(levels.begin(), levels.end(), [](const auto& e) { return e["id"] == "p_7"; });
  ASSERT_NE(entry, levels.end()) << saved.dump();
  // Two numbers, column and row, for each shape in shape order, with -1,-1 for one that is not
  // placed. Only shape 1 is on the board, at (2,0).
  EXPECT_EQ((*entry)["data"]["placed_cell_positions"], "-1,-1,2,0,-1,-1,-1,-1");

  struct Case {
    std::string text;
    bool restored;
  } cases[] = {{kSquares, true}, {std::string("sq2") + (kSquares + 2), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 4));
    LoadLab();  // a new run over the same data folder
    Start(Level(c.text, "p", 7));
    if (c.restored) {
      EXPECT_EQ(Recorded(1), CellPos(2, 0));
      EXPECT_TRUE(Board().shapeObjects[1]->isOnGrid);
      // Shape 1 covers (2,0), (3,0) and (3,1), so this cell shows that the whole shape was put
      // back and not only its anchor.
      EXPECT_EQ(CoveredBy(CellPos(3, 1)), 1);
      EXPECT_EQ(Manager().ActiveLevelSaveData()->hintsPlaced, hints);
      EXPECT_EQ(Board().hintShapeObjects.size(), 1u);
    } else {
      EXPECT_EQ(Recorded(1), std::nullopt);
      EXPECT_FALSE(Board().shapeObjects[1]->isOnGrid);
      EXPECT_EQ(CoveredBy(CellPos(3, 1)), -1);
      EXPECT_TRUE(Manager().ActiveLevelSaveData()->hintsPlaced.empty());
      EXPECT_TRUE(Board().hintShapeObjects.empty());
    }
  }
}

TEST_F(LabBoard, ARestartKeepsTheBoughtHintsAndEmptiesTheBoard) {
  // Hints are drawn at random; a fixed seed makes every run draw the same ones.
  Manager().SetRandomSeed(7);
  const LevelData& level = Level(kSquares);
  Start(level);
  Lab().FreeHint();
  Lab().FreeHint();
  Driver().DragShapeTo(0, CellPos(0, 0));
  Driver().DragShapeTo(3, CellPos(1, 2));
  // A copy, because the restart works on the record this list belongs to.
  const std::vector<int> hints = Manager().ActiveLevelSaveData()->hintsPlaced;
  ASSERT_EQ(hints.size(), 2u);

  Lab().Restart();
  Frames(1);
  const LevelSaveData& record = *Manager().ActiveLevelSaveData();
  EXPECT_EQ(record.hintsPlaced, hints);
  for (const auto& p : record.placedCellPositions) EXPECT_FALSE(p.has_value());
  for (const auto& shape : Board().shapeObjects) EXPECT_FALSE(shape->isOnGrid);
  ASSERT_EQ(Board().hintShapeObjects.size(), 2u);
  // The visuals must be rebuilt in the order in which the hints were bought, under the container
  // for hints.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Board().hintShapeObjects[i]->shape->index, hints[i]);
    EXPECT_EQ(Board().hintShapeObjects[i]->tileContainer->Parent(), Board().gridPlacedHintsContainer);
  }
  // A hinted shape is not offered again.
  const LevelData::Shape* shape = nullptr;
  // One draw could miss the hinted shapes by luck, so up to ten are made. The loop ends early when
  // no hint is left to give.
  for (int i = 0; i < 10 && Manager().TryGetHint(shape); ++i) {
    EXPECT_NE(shape->index, hints[0]);
    EXPECT_NE(shape->index, hints[1]);
  }
}

TEST_F(LabBoard, StartingLevelsOneAfterAnotherReusesTheBoardsVisuals) {
  std::vector<const LevelData*> sequence = {&Level(kSquares, "x", 0), &Level(kHexagons, "x", 1),
                                            &Level(kTriangles, "x", 2)};
  // Collects the number of objects in every pool of every tile set in a fixed order, with 0 for a
  // pool that does not exist, so that two results can be compared directly.
  auto poolSizes = [this] {
    std::vector<std::size_t> sizes;
    for (GameArea::TileSet id : GameArea::TILE_SETS) {
      const GameArea::TileTemplates& set = Board().TemplateSets(id);
      for (auto* pool : {set.TilePool.get(), set.EmptyGridTilePool.get(), set.BlockGridTilePool.get(),
                         set.BorderGridTilePool.get()}) {
        sizes.push_back(pool ? pool->PoolObjects().size() : 0);
      }
    }
    return sizes;
  };
  // Takes one level through each thing that needs tiles: a placed shape, a drag with its preview,
  // and a hint. Tiles that any of these failed to hand back would show up as growth in a pool.
  auto play = [&](const LevelData& level) {
    Start(level);
    Driver().DragShapeTo(1, level.Shapes()[1].Anchor());
    // Dragged with its preview showing, then dropped.
    Driver().PressAndDragAnchorTo(Driver().TraySlot(0), Driver().Cell(level.Shapes()[0].Anchor()));
    Driver().Release();
    Board().DisplayHint(2);
    Frames(1);
  };
  // The first pass over all three board kinds may grow the pools. Three more rounds must then find
  // all they need in them.
  for (const LevelData* level : sequence) play(*level);
  const auto grown = poolSizes();
  for (int round = 0; round < 3; ++round) {
    for (const LevelData* level : sequence) play(*level);
  }
  EXPECT_EQ(poolSizes(), grown);
}

// The bar's buttons and the lab's keys do the same.
class LabControls : public LabBoard, public ::testing::WithParamInterface<bool> {
 protected:
  // Runs the same step by key or by button, depending on the parameter, so that one test body
  // proves both controls equal. An injected key needs a step before it takes effect.
  void Press(const char* button, Engine::Key key) {
    if (GetParam()) {
      Engine::EventSystem::InjectKey(key);
      Step();
    } else {
      Tap(button);
    }
  }
};

TEST_P(LabControls, WalkThePacksRestartAndHint) {
  const auto& levels = Lab().Levels();
  ASSERT_GE(levels.size(), 4u);
  EXPECT_EQ(Board().BoardLevel(), levels[0].level);
  EXPECT_NE(TextOf("Canvas/Bar/Level").find(levels[0].level->Id()), std::string::npos);
  Press("Canvas/Bar/Next", Engine::Key::Right);
  EXPECT_EQ(Board().BoardLevel(), levels[1].level);
  EXPECT_NE(TextOf("Canvas/Bar/Level").find(levels[1].file), std::string::npos);
  // From the second level, one step back reaches the first and another goes past the start to the
  // last.
  Press("Canvas/Bar/Previous", Engine::Key::Left);
  Press("Canvas/Bar/Previous", Engine::Key::Left);
  EXPECT_EQ(Board().BoardLevel(), levels.back().level) << "wraps around";

  Press("Canvas/Bar/Hint", Engine::Key::H);
  EXPECT_EQ(Board().hintShapeObjects.size(), 1u);
  EXPECT_EQ(Manager().ActiveLevelSaveData()->hintsPlaced.size(), 1u);
  Driver().DragShapeTo(0, Board().shapeObjects[0]->shape->Anchor());
  ASSERT_TRUE(Recorded(0));
  Press("Canvas/Bar/Restart", Engine::Key::R);
  // A restart clears the placement but leaves the hint that was taken before it.
  EXPECT_FALSE(Recorded(0));
  EXPECT_FALSE(Board().shapeObjects[0]->isOnGrid);
  EXPECT_EQ(Board().hintShapeObjects.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(LabBoard, LabControls, ::testing::Bool(),
                         [](const auto& test) { return std::string(test.param ? "Keys" : "Buttons"); });

TEST_F(LabBoard, ARestartWhileAShapeIsHeldDropsTheHeldShape) {
  Start(Level(kSquares));
  auto& driver = Driver();
  driver.UseFinger(1);
  driver.PressAndDragAnchorTo(driver.TraySlot(0), driver.Cell(CellPos(0, 0)));
  ASSERT_NE(Board().activeShapeObject, nullptr);
  // The tap uses finger 5 while finger 1 still holds the shape, so the restart happens in the
  // middle of a drag.
  Tap(CenterOf("Canvas/Bar/Restart"), 5);  // another finger
  EXPECT_EQ(Board().activeShapeObject, nullptr);
  EXPECT_EQ(Board().activeShapeObjectPlacement, nullptr);
  // Finger 1 is still down and sends a move and a release after its shape has been dropped. Both
  // must pass without touching the shape objects of the board before the restart, and the release
  // must still free the pointer.
  PointerInput::Move(driver.PointerPosition() + Engine::Vector2(5.f, 5.f), 1);
  Frames(1);
  driver.Release();
  EXPECT_FALSE(Board().isPointerActive);
  EXPECT_EQ(Recorded(0), std::nullopt);
  EXPECT_FALSE(Board().shapeObjects[0]->isOnGrid);
  // The board plays on.
  driver.DragShapeTo(0, CellPos(0, 0));
  EXPECT_EQ(Recorded(0), CellPos(0, 0));
}

// Runs over every level the lab lists, so a level added there is covered without a change here.
// Each is solved by pointer drags and has to end as completed, with all shapes still shown on the
// grid.
TEST_F(LabBoard, EveryLabLevelCanBeSolvedWithThePointer) {
  const auto& levels = Lab().Levels();
  ASSERT_FALSE(levels.empty());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(levels[i].file);
    Lab().Play(static_cast<int>(i));
    Frames(1);
    ASSERT_EQ(Board().BoardLevel(), levels[i].level);
    Driver().SolveActiveLevel();
    EXPECT_EQ(Board().activeLevelData, nullptr) << "completed";
    EXPECT_TRUE(Manager().IsLevelCompleted(*levels[i].level));
    for (const auto& shape : Board().shapeObjects) EXPECT_TRUE(shape->isOnGrid);
  }
}

TEST_F(LabBoard, TheRequestedLevelFileIsPlayedFirst) {
  // The request is read while the lab loads, so it has to be set before LoadLab. File 2 gives the
  // id ending in 1, because files count from one and ids from zero.
  PuzzleLab::SetRequestedLevel("Levels/lab/triangle/2");
  LoadLab();
  ASSERT_NE(Board().BoardLevel(), nullptr);
  EXPECT_EQ(Board().BoardLevel()->Id(), "lab_triangle_1");
  EXPECT_EQ(Lab().Levels()[static_cast<std::size_t>(Lab().Current())].file, "Levels/lab/triangle/2");

  // A file of no configured pack comes first, in a pack of its own; one that cannot be
  // read says so in the bar and starts nothing.
  PuzzleLab::SetRequestedLevel("Levels/lab/none/1");
  LoadLab();
  EXPECT_EQ(Lab().Levels()[0].file, "Levels/lab/none/1");
  EXPECT_EQ(Lab().Levels()[0].pack, nullptr);
  EXPECT_NE(TextOf("Canvas/Bar/Level").find("cannot be read"), std::string::npos)
      << TextOf("Canvas/Bar/Level");
  // The unreadable entry stays in the list without starting a level, so Next can still step from
  // it to the first playable one.
  EXPECT_EQ(Manager().ActiveLevelData(), nullptr);
  Tap("Canvas/Bar/Next");
  EXPECT_EQ(Board().BoardLevel(), Lab().Levels()[1].level);
  // The request is static and would otherwise carry over into the tests that run after this one.
  PuzzleLab::SetRequestedLevel("");
}

}  // namespace
