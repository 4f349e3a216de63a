// The level list: the bundle reorder, categories, wrap-around and the playable count.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play/GameHelper.h"
#include "rewards/EconomyFixture.h"

namespace Tessera {
namespace {

using Blocks::BundleInfo;
using Blocks::PackInfo;

// Bundles named by the letters, each with packs of `perPack` made-up level files.
std::vector<BundleInfo> Bundles(const std::string& names, int packs = 1, int perPack = 2) {
  std::vector<BundleInfo> bundles;
  for (char name : names) {
    BundleInfo bundle;
    bundle.bundleName = std::string(1, name);
    for (int p = 0; p < packs; ++p) {
      PackInfo pack;
      // Pack names join the letter and the pack number, so the second pack of A is "A1" and its
      // first file "Levels/A1/1".
      pack.packId = bundle.bundleName + std::to_string(p);
      for (int i = 0; i < perPack; ++i) pack.levelFiles.push_back("Levels/" + pack.packId + "/" + std::to_string(i + 1));
      bundle.packInfos.push_back(std::move(pack));
    }
    bundles.push_back(std::move(bundle));
  }
  return bundles;
}

// GameHelper keeps its list in static state, and the list points into the bundles passed to it,
// which here are locals of each test.
class GameHelperTest : public EconomyFixture {
 protected:
  void TearDown() override {
    // Drops entries that point at bundles the finished test has already destroyed, before anything
    // else can read them.
    GameHelper::Reset();
    EconomyFixture::TearDown();
  }
};

TEST_F(GameHelperTest, TheFirstBundleMovesToTheThirdPlace) {
  const struct {
    const char* configured;
    const char* played;
  } cases[] = {{"ABCD", "BCAD"}, {"ABCDE", "BCADE"}, {"ABC", "BCA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.configured);
    // Two packs of three files give six levels a bundle, which is the 6 in the arithmetic below.
    auto bundles = Bundles(c.configured, 2, 3);
    GameHelper::GetAllLevel(bundles);
    const auto& list = GameHelper::LevelList();
    ASSERT_EQ(list.size(), bundles.size() * 6);
    std::string order;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const LevelContext& entry = list[i];
      EXPECT_EQ(entry.index, static_cast<int>(i));
      if (i % 6 == 0) order += entry.bundleInfo->bundleName;
      // Packs in order, files in order within the bundle, level index = file position.
      EXPECT_EQ(entry.categoryId, static_cast<int>(i / 6));
      // For i = 10 this is bundle 1, pack (10 % 6) / 3 = 1 and level index 10 % 3 = 1. Comparing
      // addresses shows that entries point into the caller's bundles and do not copy them, so the
      // bundles have to outlive the list.
      EXPECT_EQ(entry.packInfo, &bundles[i / 6].packInfos[(i % 6) / 3]);
      EXPECT_EQ(entry.levelData.LevelIndex(), static_cast<int>(i % 3));
      EXPECT_EQ(entry.levelData.PackId(), entry.packInfo->packId);
    }
    EXPECT_EQ(order, c.played);
    EXPECT_EQ(bundles[0].bundleName, std::string(1, c.played[0]));  // the manager's list is reordered too
    ASSERT_EQ(GameHelper::levelMap.size(), bundles.size());
    for (const auto& [category, info] : GameHelper::levelMap) {
      EXPECT_EQ(info.startIndex, category * 6);
      EXPECT_EQ(info.total, 6);
      // Looks the category up from its last level and expects the map's own entry back, not a copy
      // of it.
      EXPECT_EQ(GameHelper::GetTotalCount(list[static_cast<std::size_t>(category * 6 + 5)]), &info);
    }
  }
}

TEST_F(GameHelperTest, CategoriesOfUnevenBundlesStartWhereTheirFirstLevelLies) {
  auto bundles = Bundles("ABC", 1, 2);
  // The names are changed before the reorder, so index 0 is still A here. It grows from 2 files to
  // 5.
  bundles[0].packInfos[0].levelFiles.resize(5, "Levels/x");  // A: 5 levels, played third
  bundles[2].packInfos.clear();                                // C: no level at all
  GameHelper::GetAllLevel(bundles);
  // Played as B, C, A: 2 + 0 + 5 levels.
  ASSERT_EQ(GameHelper::LevelList().size(), 7u);
  // Asked with count, because operator[] would create the entry it looks for.
  EXPECT_EQ(GameHelper::levelMap.count(1), 0u);  // C holds nothing
  EXPECT_EQ(GameHelper::levelMap[0].startIndex, 0);
  // A keeps category 2, its place among the bundles, although the empty C before it has no entry;
  // it starts right after B's two levels.
  EXPECT_EQ(GameHelper::levelMap[2].startIndex, 2);
  EXPECT_EQ(GameHelper::levelMap[2].total, 5);
}

TEST_F(GameHelperTest, LevelNumbersWrapAndThePlayableCountFollowsTheRecycleCounter) {
  auto bundles = Bundles("ABC", 10, 10);  // 300 levels
  GameHelper::GetAllLevel(bundles);
  // The index is (number - 1) % 300: 301 gives 0 and 600 gives 299.
  const struct {
    int number;
    int index;
  } cases[] = {{1, 0}, {300, 299}, {301, 0}, {302, 1}, {600, 299}, {601, 0}};
  for (const auto& c : cases) EXPECT_EQ(GameHelper::GetLevelContext(c.number).index, c.index) << c.number;
  // The recycle counter starts at 1, so one pass is playable; set to 3 it gives 900, with the list
  // itself unchanged.
  EXPECT_EQ(GameHelper::LevelCount(), 300);
  Prefs().SetLevelRecycle(3);
  EXPECT_EQ(GameHelper::LevelCount(), 900);
}

TEST_F(GameHelperTest, TooFewBundlesLeaveAnEmptyListAndNoLevel) {
  auto bundles = Bundles("AB");
  GameHelper::GetAllLevel(bundles);
  EXPECT_TRUE(GameHelper::LevelList().empty());
  // With no third place to move to, the reorder is skipped and the caller's vector keeps its
  // order.
  EXPECT_EQ(bundles[0].bundleName, "A");  // left as configured
  // A null packInfo is how a caller sees that there is no level for the number.
  EXPECT_EQ(GameHelper::GetLevelContext(1).packInfo, nullptr);
  EXPECT_EQ(GameHelper::LevelCount(), 0);
}

TEST_F(GameHelperTest, TheShippedBundlesPlayStarterClassicTrickyMaster) {
  // The path is joined to the source directory at compile time, so the test reads the real scene
  // file from any working directory.
  std::ifstream file(QUILLET_SOURCE_DIR "/content/Scenes/Main.json");
  ASSERT_TRUE(file);
  const auto scene = nlohmann::json::parse(file);
  // Only the names are filled in from each GameManager component, since the order does not depend
  // on levels. Objects without components are passed over by the defaults, while a manager without
  // bundleInfos throws and fails the test.
  std::vector<BundleInfo> bundles;
  for (const auto& object : scene.at("objects"))
    for (const auto& component : object.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "GameManager")
        for (const auto& bundle : component.at("bundleInfos")) bundles.emplace_back().bundleName = bundle.at("bundleName");
  GameHelper::GetAllLevel(bundles);
  std::vector<std::string> names;
  for (const auto& b : bundles) names.push_back(b.bundleName);
  // This is the order after the reorder, so the scene itself has to list Tricky first, then
  // Starter, Classic and Master.
  EXPECT_EQ(names, (std::vector<std::string>{"Starter", "Classic", "Tricky", "Master"}));
}

}  // namespace
}  // namespace Tessera
