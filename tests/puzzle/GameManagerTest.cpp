/*
 * Runs the level manager through whole sessions of the game: a scene is built from JSON, levels
 * made from short texts are started and played, and the world is destroyed and built again to see
 * what the save file brings back. Calls on the manager go through its singleton, while the save
 * file in a temporary folder is the only thing that passes from one run to the next. Tests of
 * loading write that file before the run starts, because the manager reads it while starting. The
 * last test needs no scene and checks the record of a single level as JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>

#include "app/Program.h"
#include "engine/input/EventSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/World.h"
#include "framework/save/SaveManager.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/MobileAdsManager.h"
#include "puzzle/GameEventManager.h"
#include "puzzle/GameManager.h"
#include "puzzle/PuzzleHooks.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using namespace Tessera::Blocks;
using nlohmann::json;
using Tessera::CellPos;

// Three shapes in a row: (0,0) (1,0) (2,0), each a single square.
const char* kThree = "v1,0,False,1,3,2,3,4";

// Holds what must outlive a run: the temporary folder and the levels. A test calls Run first,
// since Manager and Pack need a built scene, and may then alternate EndRun and Run to imitate
// closing and reopening the game.
class GameManagerTest : public EngineFixture {
 protected:
  // Types must be registered before a Run, because the scene names its components by type string.
  // The persistent path points into the temporary folder, so saves and screenshots land there.
  void SetUp() override {
    EngineFixture::SetUp();
    Desktop::RegisterAllTypes();
    Engine::Resources::SetContentRoot(QUILLET_SOURCE_DIR "/content");
    Engine::Resources::SetPersistentDataPath(dir.Path());
  }
  // The hooks are static and may hold lambdas that refer to locals of the finished test, so they
  // are emptied before the base class tears the engine down.
  void TearDown() override {
    Tessera::Blocks::PuzzleHooks::SetLevelFinish(nullptr);
    Tessera::Blocks::PuzzleHooks::SetCanShowLevel(nullptr);
    EngineFixture::TearDown();
  }

  // One run of the game: the services and the level manager as a scene declares them.
  void Run(json managerFields = json::object()) {
    // managerFields is a copy, so adding the type and the default bundle does not touch the
    // caller's object. A test that passes its own bundleInfos replaces the default whole; Pack(1)
    // is the coin pack only with the default.
    managerFields["type"] = "GameManager";
    if (!managerFields.contains("bundleInfos")) {
      managerFields["bundleInfos"] = json::parse(R"([{"bundleName": "B", "packInfos": [
          {"packId": "p", "levelFiles": ["a", "b", "c", "d"]},
          {"packId": "gold", "unlockType": "Coins", "unlockCoinsAmount": 30, "levelFiles": ["e"]}]}])");
    }
    // Nodes are built in array order, so the four services already exist when the GameManager
    // node, added last, is built.
    json scene = json::array();
    for (const char* type : {"SaveManager", "CurrencyManager", "MobileAdsManager", "GameEventManager"}) {
      // The extra pair of braces makes "components" an array with one object in it. With one pair
      // fewer, nlohmann would make "components" the object itself.
      scene.push_back({{"name", type}, {"components", {{{"type", type}}}}});
    }
    scene.push_back({{"name", "GameManager"}, {"components", {managerFields}}});
    // Each node is a reference into this document, so Build is given the shared pointer to the
    // whole along with it.
    auto doc = std::make_shared<const json>(scene);
    for (const auto& node : *doc) Engine::NodeTree::Build(doc, node, nullptr, "test");
    Frames(1);
  }
  // Destroys the scene but leaves the folder and the levels alone, so the next Run starts from the
  // file this one left. References taken from Manager() or Pack() must not be used after it.
  void EndRun() { Engine::World::DestroyAll(false); }

  // Asks for the instance on every call, because each Run makes a new one.
  GameManager& Manager() { return *GameManager::Instance(); }
  // Each level is allocated on its own, so the returned reference stays good when the vector
  // grows; the manager hands back this same address as the active level. Pack and index form the
  // id: "p" and 2 give "p_2", which is how two objects made from the same text share one saved
  // record.
  const LevelData& Level(const std::string& text, const std::string& pack = "p", int index = 0) {
    levels.push_back(std::make_unique<LevelData>(LevelData::FromText(text, pack, index)));
    return *levels.back();
  }
  // Looks only in the first bundle. With the default bundle 0 is "p" with four level files and 1
  // is "gold" for 30 coins.
  PackInfo& Pack(int i) { return Manager().BundleInfos()[0].packInfos[static_cast<std::size_t>(i)]; }
  // Puts every shape on its own anchor, and the last placement completes the level. The level is
  // started under Pack(0) whatever pack its id names. A failed ASSERT here returns from this
  // helper only; the calling test goes on.
  void Complete(const LevelData& level) {
    ASSERT_TRUE(Manager().StartLevel(&Pack(0), level));
    for (const auto& shape : level.Shapes()) Manager().SetShapePlaced(shape, shape.Anchor());
  }

  // A new folder for each test, so no save file leaks from one test to another.
  TempDir dir;
  // Fixture members are destroyed after TearDown has returned, so a level still active in the
  // manager stays valid until then.
  std::vector<std::unique_ptr<LevelData>> levels;
};

TEST_F(GameManagerTest, SavesItsSectionWithTheExactKeysAndReadsItBack) {
  // Two starts follow, one by Complete and one for the open level, so the countdown saved below is
  // 5 - 2 = 3.
  Run({{"numLevelsBetweenAds", 5}});
  Tessera::CurrencyManager::Instance()->Give("coins", 40);
  ASSERT_TRUE(Manager().TryUnlockPackWithCoins(Pack(1)));
  Complete(Level(kThree, "p", 1));
  const LevelData& open = Level(kThree, "p", 2);
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), open));
  // Shape 1 of three is placed, so the saved string holds one pair per shape in index order: -1,-1
  // then 4,2 then -1,-1. The level completed just before leaves only its index in last_completed
  // and no record.
  Manager().SetShapePlaced(open.Shapes()[1], CellPos(4, 2));
  Manager().ActiveLevelSaveData()->hintsPlaced = {2, 0};

  const auto saved = Manager().Save();
  const double timestamp = Manager().LastAdTimestamp();
  EXPECT_EQ(saved["last_ad_timestamp"].get<double>(), timestamp);
  auto rest = saved;
  rest.erase("last_ad_timestamp");
  // Passing the text through plain json sorts the keys on both sides, so this compares values
  // only. The order in which the keys are written is checked separately below.
  EXPECT_EQ(json::parse(rest.dump()), json::parse(R"({"unlocked_packs": ["gold"],
      "last_completed": [{"pack_id": "p", "last_completed_level": 1}],
      "level_save_datas": [{"id": "p_2", "data": {"timestamp": "v1", "placed_cell_positions": "-1,-1,4,2,-1,-1",
                                                  "hints_placed": [2, 0]}}],
      "num_levels_till_ad": 3})"));
  std::vector<std::string> keys;
  for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"unlocked_packs", "last_completed", "level_save_datas",
                                            "num_levels_till_ad", "last_ad_timestamp"}));

  EndRun();  // saves on the way out
  Run();
  EXPECT_EQ(Manager().UnlockedPacks(), (std::set<std::string>{"gold"}));
  EXPECT_EQ(Manager().PackLastCompletedLevel().at("p"), 1);
  EXPECT_EQ(Manager().NumLevelsTillAd(), 3);
  EXPECT_EQ(Manager().LastAdTimestamp(), timestamp) << "read back at full precision";
  // This is a new LevelData object, so the record can only be found by its id and accepted by its
  // stamp, v1.
  const LevelSaveData* record = Manager().GetLevelSaveData(Level(kThree, "p", 2));
  EXPECT_EQ(record->placedCellPositions[1], CellPos(4, 2));
  EXPECT_FALSE(record->placedCellPositions[0].has_value());
  EXPECT_EQ(record->hintsPlaced, (std::vector<int>{2, 0}));
}

TEST_F(GameManagerTest, ARecordOfAnotherVersionOfTheFileIsReplacedByAFreshOne) {
  Run();
  const LevelData& a = Level(kThree, "p", 0);
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), a));
  Manager().SetShapePlaced(a.Shapes()[0], CellPos(0, 0));
  Manager().ActiveLevelSaveData()->hintsPlaced.push_back(1);
  EndRun();
  Run();
  // kThree + 2 skips the two characters "v1", so the text becomes "v2,0,False,1,3,2,3,4": the same
  // shapes and the same id p_0 under a different stamp.
  const LevelData& b = Level(std::string("v2") + (kThree + 2), "p", 0);
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), b));
  const LevelSaveData& record = *Manager().ActiveLevelSaveData();
  EXPECT_EQ(record.timestamp, "v2");
  // Three empty optionals, one for each shape: the placement of the first run is gone.
  EXPECT_EQ(record.placedCellPositions, std::vector<std::optional<CellPos>>(3));
  EXPECT_TRUE(record.hintsPlaced.empty());
  // The fresh record takes the old one's slot in the map; otherwise the stale one would be saved
  // again.
  EXPECT_EQ(Manager().LevelSaveDatas().at("p_0").get(), &record);
}

TEST_F(GameManagerTest, TheLastShapePlacedCompletesTheLevelInOrder) {
  Run();
  std::vector<std::string> order;
  // The hook notes whether the record was still in the map when it ran. By then the record must be
  // gone and the level must already count as completed, so that code run from the hook sees the
  // final state.
  PuzzleHooks::SetLevelFinish([&] {
    order.push_back(Manager().LevelSaveDatas().count("p_3") ? "finish with record" : "finish");
    EXPECT_TRUE(Manager().IsLevelCompleted(*Manager().ActiveLevelData()));
  });
  // The handler below has no captures, so it reaches the local list through a static pointer,
  // which a lambda may use without capturing it.
  static std::vector<std::string>* seen = nullptr;
  seen = &order;
  GameEventManager::Instance()->RegisterEventHandler(
      GameEventManager::ActiveLevelCompleted,
      Tessera::EventHandler([](const std::string& id, const Tessera::EventData&) { seen->push_back(id); }));

  const LevelData& level = Level(kThree, "p", 3);
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), level));
  const auto& shapes = level.Shapes();
  Manager().SetShapePlaced(shapes[0], CellPos(0, 0));
  // Shape 2 goes down before shape 1, so completion depends on every shape being placed and not on
  // their index order.
  Manager().SetShapePlaced(shapes[2], CellPos(2, 0));
  Manager().SetShapePlaced(shapes[1], std::nullopt);  // back to the tray never completes
  EXPECT_TRUE(order.empty());
  // Anywhere on the board counts: the board guarantees the placement is valid.
  Manager().SetShapePlaced(shapes[1], CellPos(7, 7));
  EXPECT_EQ(order, (std::vector<std::string>{"finish", "ActiveLevelCompleted"}));
  EXPECT_EQ(Manager().ActiveLevelData(), &level);
  EXPECT_NE(Manager().ActiveLevelSaveData(), nullptr) << "the record outlives its removal";
  EXPECT_EQ(Manager().LevelSaveDatas().count("p_3"), 0u);

  // A replay starts empty.
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), level));
  EXPECT_EQ(Manager().ActiveLevelSaveData()->placedCellPositions, std::vector<std::optional<CellPos>>(3));
}

// The stored index is a high mark. If finishing level 3 lowered it from 5, a replay of an early
// level would lock later ones again.
TEST_F(GameManagerTest, TheCompletionRecordOnlyGrows) {
  Run();
  Complete(Level(kThree, "p", 5));
  Complete(Level(kThree, "p", 3));
  EXPECT_EQ(Manager().PackLastCompletedLevel().at("p"), 5);
}

TEST_F(GameManagerTest, ARestartClearsPlacementsAndKeepsBoughtHints) {
  Run();
  const LevelData& level = Level(kThree);
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), level));
  Manager().SetShapePlaced(level.Shapes()[0], CellPos(0, 0));
  Manager().ActiveLevelSaveData()->hintsPlaced = {2, 1};
  Manager().ResetActiveLevel();
  EXPECT_EQ(Manager().ActiveLevelSaveData()->placedCellPositions, std::vector<std::optional<CellPos>>(3));
  EXPECT_EQ(Manager().ActiveLevelSaveData()->hintsPlaced, (std::vector<int>{2, 1}));
}

// A game killed without going to the background keeps what the player did: every change
// of a level in progress reaches the file at the end of its frame (not at the call, so a
// frame of several changes writes once), and a frame that changed nothing writes nothing.
TEST_F(GameManagerTest, EachChangeOfALevelIsOnDiskByTheEndOfItsFrame) {
  Run();
  const LevelData& level = Level(kThree, "p", 2);
  const auto& shapes = level.Shapes();
  // The returned closure runs later, in the step loop, so it copies shape and cell, which end with
  // this call. The rest is captured by reference and lives as long as the test.
  auto place = [&](int shape, std::optional<CellPos> cell) {
    return [&, shape, cell] { Manager().SetShapePlaced(shapes[static_cast<std::size_t>(shape)], cell); };
  };
  // The steps build on each other: each starts from the board the previous one left, so reordering
  // them changes what counts as a change. For example, placing shape 0 on (1,0) writes the first
  // time and not the second. placed is read only for steps that write.
  const struct {
    const char* what;
    std::function<void()> act;
    bool writes;
    const char* placed;  // the level's saved placements; null: no record of it
  } steps[] = {
      {"the level starts", [&] { ASSERT_TRUE(Manager().StartLevel(&Pack(0), level)); }, false, nullptr},
      {"a piece onto the board", place(0, CellPos(1, 0)), true, "1,0,-1,-1,-1,-1"},
      {"the same piece dropped on the same cell", place(0, CellPos(1, 0)), false, nullptr},
      {"a frame without a change", [] {}, false, nullptr},
      {"the piece moved to another cell", place(0, CellPos(0, 0)), true, "0,0,-1,-1,-1,-1"},
      {"a piece taken from the tray and dropped back", place(1, std::nullopt), false, nullptr},
      {"the piece off the board into the tray", place(0, std::nullopt), true, "-1,-1,-1,-1,-1,-1"},
      {"a restart with nothing on the board", [&] { Manager().ResetActiveLevel(); }, false, nullptr},
      {"two pieces in one frame",
       [&] {
         // place only makes the closure; the second pair of parentheses runs it. Both changes fall
         // in one frame and must appear together in the file.
         place(1, CellPos(1, 0))();
         place(2, CellPos(2, 0))();
       },
       true, "-1,-1,1,0,2,0"},
      {"a restart", [&] { Manager().ResetActiveLevel(); }, true, "-1,-1,-1,-1,-1,-1"},
      {"the last pieces complete the level",
       [&] {
         for (int i = 0; i < 3; ++i) place(i, shapes[static_cast<std::size_t>(i)].Anchor())();
       },
       true, nullptr},
  };
  const std::string path = Tessera::SaveManager::SaveFilePath();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // With the file removed first, its mere existence afterwards tells whether this step wrote it.
    Engine::Files::Remove(path);
    step.act();
    EXPECT_FALSE(Engine::Files::Exists(path)) << "written at the call, not at the end of the frame";
    Frames(1);
    ASSERT_EQ(Engine::Files::Exists(path), step.writes);
    if (!step.writes) continue;
    // Scramble undoes itself: applied to the file's bytes it gives back the JSON text. Other tests
    // use it the other way, to prepare a file.
    const auto saved = Tessera::SaveManager::ParseSaveText(
        Tessera::SaveManager::Scramble(Engine::Files::ReadAll(path).value_or("")));
    ASSERT_TRUE(saved.has_value());
    // Stays null when the file has no entry for p_2, which is the expected result after
    // completion.
    json record;
    for (const auto& entry : (*saved)["game"]["level_save_datas"])
      if (entry.value("id", "") == "p_2") record = entry["data"];
    if (step.placed) {
      EXPECT_EQ(record.value("placed_cell_positions", ""), step.placed) << saved->dump();
    } else {
      EXPECT_TRUE(record.is_null()) << saved->dump();
      EXPECT_EQ((*saved)["game"]["last_completed"],
                nlohmann::ordered_json::parse(R"([{"pack_id": "p", "last_completed_level": 2}])"));
    }
  }
}

TEST_F(GameManagerTest, ReportsWithoutALevelAreLoggedAndIgnored) {
  Run();
  const LevelData& level = Level(kThree);
  Manager().SetShapePlaced(level.Shapes()[0], CellPos(0, 0));
  Manager().ResetActiveLevel();
  // Starts at a real shape, so the null check below proves that a refused hint clears the pointer
  // instead of leaving an old one.
  const LevelData::Shape* shape = &level.Shapes()[0];
  EXPECT_FALSE(Manager().TryGetHint(shape));
  EXPECT_EQ(shape, nullptr);
  EXPECT_TRUE(Logged("E: [GameManager] SetShapePlaced | Level data is null"));
  EXPECT_TRUE(Logged("E: [GameManager] ResetActiveLevel | Level data is null"));
  EXPECT_TRUE(Logged("E: [GameManager] TryUseHint | Level data is null"));
  // A level file that does not parse starts nothing.
  EXPECT_FALSE(Manager().StartLevel(&Pack(0), Level("v1,0,False,2")));
  EXPECT_EQ(Manager().ActiveLevelData(), nullptr);
  EXPECT_TRUE(Logged("E: [GameManager] StartLevel | "));
}

TEST_F(GameManagerTest, ARefusedLevelChangesNothingBeforeItIsRefused) {
  Run({{"numLevelsBetweenAds", 3}});
  int started = 0;
  // Kept in a named variable because the same callable is handed to EventHandler::Of again at the
  // end to unregister it.
  auto onStarted = [&](const std::string&, const Tessera::EventData&) { ++started; };
  GameEventManager::Instance()->RegisterEventHandler(GameEventManager::LevelStarted,
                                                     Tessera::EventHandler::Of(onStarted));
  std::string screenRefusal;
  // Reads screenRefusal by reference, so each case sets the hook's answer by assigning the string;
  // an empty one lets the level through.
  PuzzleHooks::SetCanShowLevel([&](const LevelData&, std::string& why) {
    why = screenRefusal;
    return screenRefusal.empty();
  });
  // In the first two cases the screen has no objection and the manager itself refuses the kind,
  // the second field of the text. In the third the kind is fine and the hook's own words must
  // reach the log.
  struct Case {
    const char* text;
    const char* refusal;  // from the screen, or nothing
    const char* logged;
  } cases[] = {{"k7,7,False,1,3,2,3,4", "", "has a board kind the board cannot draw (7)"},
               {"k-1,-1,False,1,3,2,3,4", "", "has a board kind the board cannot draw (-1)"},
               {kThree, "no pictures for squares", "E: [GameManager] StartLevel | no pictures for squares"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    screenRefusal = c.refusal;
    const LevelData& level = Level(c.text, "p", 2);
    EXPECT_FALSE(Manager().StartLevel(&Pack(0), level));
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(Manager().ActiveLevelData(), nullptr);
    EXPECT_EQ(Manager().NumLevelsTillAd(), 3);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(Manager().Save()["level_save_datas"].dump().find("p_2") != std::string::npos)
        << "no record is made";
  }
  screenRefusal.clear();
  // The same id now starts, giving one event and a countdown of 3 - 1 = 2. The three refusals
  // before it used up nothing.
  EXPECT_TRUE(Manager().StartLevel(&Pack(0), Level(kThree, "p", 2)));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Manager().NumLevelsTillAd(), 2);
  GameEventManager::Instance()->UnRegisterEventHandler(GameEventManager::LevelStarted,
                                                       Tessera::EventHandler::Of(onStarted));
}

TEST_F(GameManagerTest, HintsOfferShapesAwayFromTheirSolutionAndNotHintedYet) {
  Run();
  const LevelData& level = Level(kThree);
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), level));
  Manager().SetShapePlaced(level.Shapes()[0], CellPos(0, 0));  // at its solution
  Manager().ActiveLevelSaveData()->hintsPlaced = {2};
  // Shape 0 is solved and shape 2 is already hinted, so only shape 1 may be offered. The choice is
  // random, and twenty seeds make it unlikely that a wrongly included shape goes unnoticed.
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    Manager().SetRandomSeed(seed);
    const LevelData::Shape* shape = nullptr;
    ASSERT_TRUE(Manager().TryGetHint(shape));
    EXPECT_EQ(shape->index, 1);
  }
  // A shape on the board away from its solution can still be hinted; nothing is recorded.
  Manager().ActiveLevelSaveData()->hintsPlaced = {1};
  // Shape 2 belongs on (2,0), so on (1,0) it is still unsolved. With 0 solved and 1 hinted it is
  // the one candidate left.
  Manager().SetShapePlaced(level.Shapes()[2], CellPos(1, 0));
  const LevelData::Shape* shape = nullptr;
  ASSERT_TRUE(Manager().TryGetHint(shape));
  EXPECT_EQ(shape->index, 2);
  EXPECT_EQ(Manager().ActiveLevelSaveData()->hintsPlaced, std::vector<int>{1});
  // TryGetHint does not record its choice; the caller has to add the index to hintsPlaced. Once 2
  // is added too, nothing is left to offer.
  Manager().ActiveLevelSaveData()->hintsPlaced = {1, 2};
  EXPECT_FALSE(Manager().TryGetHint(shape));
  EXPECT_EQ(shape, nullptr);
}

TEST_F(GameManagerTest, LevelAndPackQueries) {
  Run();
  Complete(Level(kThree, "p", 1));
  struct Case {
    int index;
    bool completed, locked;
  } cases[] = {{0, true, false}, {1, true, false}, {2, false, false}, {3, false, true}};
  // The last completed index is 1, so 0 and 1 are completed, 2 is open as the next level, and 3 is
  // locked because 2 has not been finished.
  for (const Case& c : cases) {
    const LevelData& level = Level(kThree, "p", c.index);
    EXPECT_EQ(Manager().IsLevelCompleted(level), c.completed) << c.index;
    EXPECT_EQ(Manager().IsLevelLocked(level), c.locked) << c.index;
  }
  EXPECT_TRUE(Manager().IsLevelLocked(Level(kThree, "other", 1))) << "no record for the pack";
  EXPECT_FALSE(Manager().IsLevelLocked(Level(kThree, "other", 0)));
  // Completed levels are counted from the last completed index: 1 + 1 = 2, even though only level
  // 1 was played. Of the four files in the pack that is 2 / 4 = 0.5.
  EXPECT_EQ(Manager().GetNumCompletedLevels(Pack(0)), 2);
  EXPECT_FLOAT_EQ(Manager().GetPackProgress(Pack(0)), 0.5f);
  EXPECT_EQ(Manager().GetNumCompletedLevels(Pack(1)), 0);
  EXPECT_FALSE(Manager().IsPackLocked(Pack(0)));
  EXPECT_TRUE(Manager().IsPackLocked(Pack(1)));

  // The template purse holds nothing: buying fails and changes nothing.
  EXPECT_FALSE(Manager().TryUnlockPackWithCoins(Pack(1)));
  EXPECT_TRUE(Manager().IsPackLocked(Pack(1)));
  Tessera::CurrencyManager::Instance()->Give("coins", 45);
  EXPECT_TRUE(Manager().TryUnlockPackWithCoins(Pack(1)));
  EXPECT_FALSE(Manager().IsPackLocked(Pack(1)));
  // The price of 30 is taken once from the 45 given.
  EXPECT_EQ(Tessera::CurrencyManager::Instance()->GetAmount("coins"), 15);

  EndRun();
  Run({{"unlockAllLevels", true}, {"unlockAllPacks", true}});
  EXPECT_FALSE(Manager().IsLevelLocked(Level(kThree, "other", 9)));
  EXPECT_FALSE(Manager().IsPackLocked(Pack(1)));
}

TEST_F(GameManagerTest, AdvertPacingCountsDownAndAsksTheTemplateService) {
  // A start first lowers the countdown, then asks for an advert if it is at 0 or below. From 2 the
  // values are 1, 0, -1, and the last two ask; from 0 they are -1, -2, and both ask.
  struct Case {
    int between;
    std::vector<int> tillAd;  // after each start
    int requests;
  } cases[] = {{0, {-1, -2}, 2}, {2, {1, 0, -1}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.between);
    // The countdown is saved, so without this the second case would continue from the first one's
    // -2 instead of starting at its own value. Removing a file that does not exist is no error
    // here.
    std::filesystem::remove(Tessera::SaveManager::SaveFilePath());
    Run({{"numLevelsBetweenAds", c.between}});
    EXPECT_EQ(Manager().NumLevelsTillAd(), c.between);
    for (int till : c.tillAd) {
      ASSERT_TRUE(Manager().StartLevel(&Pack(0), Level(kThree)));
      EXPECT_EQ(Manager().NumLevelsTillAd(), till);
    }
    // The template service shows no advert, so the countdown is never reset.
    EXPECT_EQ(Tessera::MobileAdsManager::Instance()->InterstitialRequests(), c.requests);
    EndRun();
  }
}

TEST_F(GameManagerTest, PacksListTheirLevelFilesOrAFolderOfThem) {
  Run({{"bundleInfos", json::parse(R"([{"bundleName": "Lab", "packInfos": [
       {"packId": "sq", "levelFiles": ["Levels/x/9"], "levelFolder": "Levels/lab/square"},
       {"packId": "bad", "unlockType": "Gems"}, {"packId": "dear", "unlockCoinsAmount": 4294967297},
       {"packId": "cheap", "unlockCoinsAmount": -5}]},
     {"bundleName": "Second", "packInfos": [{"packId": "empty", "levelFolder": "Levels/none"}]},
     {"bundleName": "Third"}])")}});
  ASSERT_EQ(Manager().BundleInfos().size(), 3u) << "only the bad packs are left out";
  EXPECT_EQ(Manager().BundleInfos()[0].packInfos.size(), 1u);
  EXPECT_TRUE(Manager().BundleInfos()[1].packInfos.empty());
  PackInfo& pack = Manager().BundleInfos()[0].packInfos[0];
  // Files listed by name come first and those of the folder follow.
  EXPECT_EQ(pack.levelFiles, (std::vector<std::string>{"Levels/x/9", "Levels/lab/square/1",
                                                       "Levels/lab/square/2", "Levels/lab/square/3"}));
  // Loading the pack list makes no level data yet; the LevelDatas call below does.
  EXPECT_FALSE(pack.HasLevelDats());
  const auto& levelDatas = pack.LevelDatas();
  ASSERT_EQ(levelDatas.size(), 4u);
  // Indices run over the joined list. "Levels/x/9" takes index 0, so "Levels/lab/square/2" gets
  // index 2 and the id sq_2.
  EXPECT_EQ(levelDatas[2].Id(), "sq_2");
  EXPECT_EQ(levelDatas[2].LevelIndex(), 2);
  EXPECT_EQ(levelDatas[2].Timestamp(), "lab-sq-2");
  EXPECT_TRUE(
      Logged("E: [GameManager] bundleInfos: bundle Lab: pack bad: \"unlockType\" must be None or Coins"));
  EXPECT_TRUE(Logged("Levels/none holds no level files"));
  // A price beyond 32 bits is refused, not cut to 1 coin.
  EXPECT_TRUE(Logged("pack dear: \"unlockCoinsAmount\" 4294967297 is not a whole number from 0 to 2147483647"));
  EXPECT_TRUE(Logged("pack cheap: \"unlockCoinsAmount\""));
}

TEST_F(GameManagerTest, AnUnreadableLevelRecordStartsEmptyAndTheRestLoads) {
  // One bad item of each sort sits beside good ones: a number among the pack names, a completion
  // without a pack id, and a letter among p_0's positions. Each is dropped alone. The countdown
  // 4.0 is a whole number and reads as 4.
  const std::string text = R"({"game": {"unlocked_packs": ["gold", 7], "last_completed": [{"pack_id": "p",
      "last_completed_level": 2}, {"last_completed_level": 9}], "level_save_datas": [
      {"id": "p_0", "data": {"timestamp": "v1", "placed_cell_positions": "0,0,x,1,-1,-1"}},
      {"id": "p_1", "data": {"timestamp": "v1", "placed_cell_positions": "-1,-1,1,0,-1,-1", "hints_placed": [0]}}],
      "num_levels_till_ad": 4.0}})";
  ASSERT_TRUE(
      Engine::Files::WriteAtomic(Tessera::SaveManager::SaveFilePath(), Tessera::SaveManager::Scramble(text)));
  Run();
  EXPECT_EQ(Manager().UnlockedPacks(), (std::set<std::string>{"gold"}));
  EXPECT_EQ(Manager().PackLastCompletedLevel().size(), 1u);
  EXPECT_EQ(Manager().LevelSaveDatas().count("p_0"), 0u);
  EXPECT_TRUE(Logged("W: [GameManager] LoadSave | the progress of level p_0 cannot be read"));
  EXPECT_EQ(Manager().LevelSaveDatas().at("p_1")->placedCellPositions[1], CellPos(1, 0));
  EXPECT_EQ(Manager().NumLevelsTillAd(), 4);
  EXPECT_EQ(Manager().LastAdTimestamp(), 0.0) << "a missing number reads as 0";
}

// Saved numbers may have been edited: what does not fit reads as missing, and the
// countdown stops at its floor instead of wrapping round to a huge positive value.
TEST_F(GameManagerTest, SavedNumbersThatDoNotFitReadAsMissing) {
  // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, so the 0 expected for it tells
  // refusal from truncation. 2.5 is refused as a fraction, while -7 fits and is kept. The coins
  // are 2^64 - 1, too large for a signed 64-bit amount, and the gems are one below its maximum.
  const std::string text = R"({"game": {"last_completed": [{"pack_id": "p", "last_completed_level": 1e20},
      {"pack_id": "q", "last_completed_level": 4294967297}, {"pack_id": "r", "last_completed_level": 2.5},
      {"pack_id": "s", "last_completed_level": -7}],
      "num_levels_till_ad": -2147483648},
      "currency_manager": {"amounts": {"coins": 18446744073709551615, "keys": 1e20, "gems": 9223372036854775806}},
      "mobile_ads_manager": {"consent_status": 4294967297}})";
  ASSERT_TRUE(
      Engine::Files::WriteAtomic(Tessera::SaveManager::SaveFilePath(), Tessera::SaveManager::Scramble(text)));
  Run();
  const auto& last = Manager().PackLastCompletedLevel();
  EXPECT_EQ(last.at("p"), 0);
  EXPECT_EQ(last.at("q"), 0);
  EXPECT_EQ(last.at("r"), 0);
  EXPECT_EQ(last.at("s"), -7);
  EXPECT_TRUE(Logged("W: [GameManager] LoadSave | \"last_completed_level\" 4294967297 is out of range; it reads as 0"));
  EXPECT_EQ(Manager().NumLevelsTillAd(), -2147483648);
  auto* currency = Tessera::CurrencyManager::Instance();
  EXPECT_EQ(currency->GetAmount("coins"), 0);
  EXPECT_EQ(currency->GetAmount("keys"), 0);
  currency->Give("gems", 5);  // stops at the top instead of overflowing
  EXPECT_EQ(currency->GetAmount("gems"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Tessera::MobileAdsManager::Instance()->ConsentStatus(), 0);
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), Level(kThree)));
  // Each start normally lowers the countdown, but this one is already at the smallest 32-bit
  // value, so it stays there.
  EXPECT_EQ(Manager().NumLevelsTillAd(), -2147483648);

  // One past the floor, as a wide number, is out of range too.
  EndRun();
  ASSERT_TRUE(Engine::Files::WriteAtomic(Tessera::SaveManager::SaveFilePath(),
                                         Tessera::SaveManager::Scramble(R"({"game": {"num_levels_till_ad": -2147483649}})")));
  Run();
  EXPECT_EQ(Manager().NumLevelsTillAd(), 0);
}

// A stamp that is not UTF-8 cannot be JSON text; its progress must still match the level
// after a save and a new run.
TEST_F(GameManagerTest, ProgressOfAStampThatIsNotUtf8SurvivesANewRun) {
  Run();
  // The bytes FF and C0 never occur in valid UTF-8, and nlohmann throws by default when asked to
  // dump such a string. If the stamp came back altered, the record would be taken for another
  // version's and replaced, losing the placement checked at the end.
  const std::string text = std::string("v\xFF\xC0") + (kThree + 2);
  const LevelData& level = Level(text, "p", 1);
  ASSERT_EQ(level.Timestamp(), "v\xFF\xC0");
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), level));
  Manager().SetShapePlaced(level.Shapes()[2], CellPos(2, 0));
  EndRun();
  Run();
  ASSERT_TRUE(Manager().StartLevel(&Pack(0), Level(text, "p", 1)));
  const LevelSaveData& record = *Manager().ActiveLevelSaveData();
  EXPECT_EQ(record.timestamp, "v\xFF\xC0");
  EXPECT_EQ(record.placedCellPositions[2], CellPos(2, 0));
}

TEST_F(GameManagerTest, TheSKeySavesAScreenshotNamedByTheTime) {
  Run();
  const auto screenshots = [&] {
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      // The pattern must match the whole name, so the save file and other files in the folder are
      // not counted.
      shots += std::regex_match(entry.path().filename().string(), std::regex("[0-9]{13}\\.png")) ? 1 : 0;
    }
    return shots;
  };
  Engine::EventSystem::InjectKey(Engine::Key::S);
  Frames(1);
  EXPECT_EQ(screenshots(), 1);
  Frames(1);  // once per key press
  Engine::EventSystem::InjectKey(Engine::Key::A);
  Frames(1);
  EXPECT_EQ(screenshots(), 1);
}

TEST(LevelSaveData, ReadsWhatItWritesAndRefusesMalformedRecords) {
  LevelSaveData data;
  data.timestamp = "L7";
  data.placedCellPositions = {std::nullopt, CellPos(4, 2), std::nullopt};
  data.hintsPlaced = {2, 0};
  const auto saved = data.Save();
  // The text is compared exactly, so the key order matters as well as the values.
  EXPECT_EQ(saved.dump(),
            R"({"timestamp":"L7","placed_cell_positions":"-1,-1,4,2,-1,-1","hints_placed":[2,0]})");
  auto back = LevelSaveData::FromJson(saved);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->placedCellPositions, data.placedCellPositions);
  EXPECT_EQ(back->hintsPlaced, data.hintsPlaced);

  auto partial =
      LevelSaveData::FromJson(nlohmann::ordered_json::parse(R"({"placed_cell_positions": "3,-1,-1,5"})"));
  ASSERT_TRUE(partial);
  // Both pairs, (3,-1) and (-1,5), have a -1 in one place, and that alone makes each read as not
  // placed. The missing stamp and hints are no error.
  EXPECT_EQ(partial->placedCellPositions, std::vector<std::optional<CellPos>>(2)) << "-1 in either place";

  // Numbers that do not fit read as missing: a position as "in the tray", a hint as not bought.
  auto wide = LevelSaveData::FromJson(nlohmann::ordered_json::parse(
      R"({"placed_cell_positions": "4,2,99999999999,1,1,-99999999999", "hints_placed": [1e20, 3, 4294967297, -1e300]})"));
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->placedCellPositions, (std::vector<std::optional<CellPos>>{CellPos(4, 2), std::nullopt, std::nullopt}));
  // Three of the four hints are outside the 32-bit range and are left out; they do not spoil the
  // record or the hint 3 among them.
  EXPECT_EQ(wide->hintsPlaced, std::vector<int>{3});

  // Unlike numbers that are merely too large, these are errors of form and refuse the whole
  // record: an odd count of positions, an empty item, a fractional hint, a value of the wrong
  // type, or an array in place of the object. Each refusal must also fill in the error text.
  for (const char* bad :
       {R"({"placed_cell_positions": "1,2,3"})", R"({"hints_placed": [1.5]})", R"({"timestamp_bytes": "%%"})", R"({"placed_cell_positions": "1,,2,3"})",
        R"({"placed_cell_positions": 5})", R"({"hints_placed": ["1"]})", R"({"timestamp": 1})", R"([1])"}) {
    std::string error;
    EXPECT_FALSE(LevelSaveData::FromJson(nlohmann::ordered_json::parse(bad), &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
