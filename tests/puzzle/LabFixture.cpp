/*
 * Boots the lab scene for a test and hands out its level manager, board and pointer driver. SetUp
 * installs the sound hook before LoadLab, so sounds started during the first frames of the scene
 * are caught too. A test then makes a level from text, starts it and plays it through the driver.
 */
#include "puzzle/LabFixture.h"

#include <set>

#include "app/Program.h"
#include "engine/app/App.h"
#include "engine/gui/Screen.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using namespace Tessera::Blocks;

namespace {
// Sound objects already seen, by object id.
std::set<std::uint64_t>& SeenSounds() {
  static std::set<std::uint64_t> seen;
  return seen;
}
}  // namespace

void LabFixture::SetUp() {
  UiHarness::SetUp();
  Desktop::RegisterAllTypes();
  Engine::Resources::SetPersistentDataPath(data.Path());
  // Every sound the game starts is a child "sound_<id>" of the sound manager.
  m_sink = Engine::App::AddHook(Engine::FramePhase::PostUpdate, [this] {
    Engine::SceneObject* manager = Engine::World::FindObject("SoundManager");
    if (!manager) return;
    for (Engine::SceneObject* child : manager->Children()) {
      // Index 5 with generation 2 gives 5 * 2^32 + 2, so a reused index with a new generation
      // counts as a new object.
      const auto id = (static_cast<std::uint64_t>(child->Id().index) << 32) | child->Id().generation;
      // The insert comes before the name test, so a sound that lasts many frames is listed once.
      if (SeenSounds().insert(id).second && child->Name().rfind("sound_", 0) == 0) {
        m_sounds.push_back(child->Name().substr(6));
      }
    }
  });
  LoadLab();
}

void LabFixture::TearDown() {
  // The hook captures this, so it is removed while the fixture is still whole.
  Engine::App::RemoveHook(m_sink);
  m_driver.reset();
  UiHarness::TearDown();
}

void LabFixture::LoadLab() {
  // The driver works on the old scene's board, so it goes before the load.
  m_driver.reset();
  ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate("PuzzleLab"));
  Frames(2);  // the lab starts its first level; the board lays it out
  ASSERT_TRUE(Board().IsInitialized());
  m_driver = std::make_unique<TestSupport::BoardDriver>(Board());
}

const LevelData& LabFixture::Level(const std::string& text, const std::string& packId, int levelIndex) {
  // Each level is its own heap object: references handed out earlier stay valid when the vector
  // grows, and Start compares by address.
  m_levels.push_back(std::make_unique<LevelData>(LevelData::FromText(text, packId, levelIndex)));
  return *m_levels.back();
}

void LabFixture::Start(const LevelData& level) {
  ASSERT_TRUE(Manager().StartLevel(nullptr, level));
  Frames(1);
  ASSERT_EQ(Board().BoardLevel(), &level);
}

GameManager& LabFixture::Manager() const {
  GameManager* m = GameManager::Instance();
  EXPECT_NE(m, nullptr);
  return *m;
}

PuzzleLab& LabFixture::Lab() const {
  auto* lab = Engine::World::FindObjectOfType<PuzzleLab>();
  EXPECT_NE(lab, nullptr);
  return *lab;
}

GameArea& LabFixture::Board() const {
  return *Lab().Board();
}

std::optional<Tessera::CellPos> LabFixture::Recorded(int shapeIndex) const {
  const LevelSaveData* record = Manager().ActiveLevelSaveData();
  if (!record || shapeIndex >= static_cast<int>(record->placedCellPositions.size())) return std::nullopt;
  return record->placedCellPositions[static_cast<std::size_t>(shapeIndex)];
}

int LabFixture::CoveredBy(Tessera::CellPos cell) const {
  const GameArea::GridTile* tile = Board().GetGridTile(cell);
  return tile && tile->placedShape ? tile->placedShape->shape->index : -1;
}
