// The shipped levels as the game sees them: every pack of the Main scene resolves to its
// level files, and a level from each bundle plays in the puzzle lab (screenshots of each,
// solved halfway, go to QUILLET_SCREENSHOT_DIR when set; docs/screenshots holds them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/gui/UiSystem.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "puzzle/LabFixture.h"

namespace {

using namespace Tessera::Blocks;

using ShippedLevels = LabFixture;

TEST_F(ShippedLevels, MainSceneConfiguresEveryShippedPack) {
  ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate("Main"));
  Frames(1);
  GameManager& manager = Manager();
  auto& bundles = manager.BundleInfos();
  ASSERT_EQ(bundles.size(), 4u);
  int packs = 0, levels = 0;
  for (auto& bundle : bundles) {
    // Shown as "{name} puzzle" after lower-casing: a plain word each.
    EXPECT_FALSE(bundle.bundleName.empty());
    EXPECT_TRUE(std::all_of(bundle.bundleName.begin(), bundle.bundleName.end(),
                            [](unsigned char c) { return std::isalpha(c) || c == ' '; }))
        << bundle.bundleName;
    for (auto& pack : bundle.packInfos) {
      ++packs;
      ASSERT_FALSE(pack.LevelDatas().empty()) << pack.packId;
      levels += static_cast<int>(pack.LevelDatas().size());
      // The first and last level of each pack parse as the board will read them.
      EXPECT_TRUE(pack.LevelDatas().front().TryParse()) << pack.packId;
      EXPECT_TRUE(pack.LevelDatas().back().TryParse()) << pack.packId;
    }
  }
  EXPECT_EQ(packs, 102);
  EXPECT_GE(levels, 3000);
  // Level play moves the first bundle to third place: players meet Starter first.
  EXPECT_EQ(bundles[1].bundleName, "Starter");
  EXPECT_EQ(bundles[2].bundleName, "Classic");
  EXPECT_EQ(bundles[0].bundleName, "Tricky");
}

TEST_F(ShippedLevels, ALevelFromEachBundlePlaysHalfwayInTheLab) {
  const char* env = std::getenv("QUILLET_SCREENSHOT_DIR");
  const std::string dir = env && *env ? env : data.Path();
  struct Pick {
    const char* path;
    const char* screenshot;
  };
  const Pick picks[] = {{"Levels/starter/p6/20", "bundle-starter.png"},
                        {"Levels/classic/p17/12", "bundle-classic.png"},
                        {"Levels/tricky/p24/8", "bundle-tricky.png"},
                        {"Levels/master/p40/25", "bundle-master.png"}};
  for (const Pick& pick : picks) {
    SCOPED_TRACE(pick.path);
    // As `quillet --scene PuzzleLab --level PATH` does.
    PuzzleLab::SetRequestedLevel(pick.path);
    LoadLab();
    const LevelData& level = *Board().BoardLevel();
    ASSERT_EQ(Lab().Levels()[static_cast<std::size_t>(Lab().Current())].file, pick.path);
    const auto& shapes = level.Shapes();
    const int half = static_cast<int>(shapes.size()) / 2;
    for (int i = 0; i < half; ++i) Driver().DragShapeTo(i, shapes[static_cast<std::size_t>(i)].Anchor());
    for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
      EXPECT_EQ(Recorded(i).has_value(), i < half) << "shape " << i;
    }
    ASSERT_TRUE(Engine::UiSystem::SaveScreenshot(dir + "/" + pick.screenshot));
  }
}

}  // namespace
