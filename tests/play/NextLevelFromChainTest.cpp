// A driver that presses the settlement screen's next button at once starts the next
// level from inside the level manager's finish call; that level's board must take input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/GameControl.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "play/RecordingScreens.h"
#include "puzzle/LabFixture.h"
#include "puzzle/PuzzleHooks.h"

namespace Tessera {
namespace {

using Blocks::BundleInfo;

class NextLevelFromChainTest : public LabFixture {
 protected:
  void SetUp() override {
    LabFixture::SetUp();
    // Three copies of the lab's bundle: the list starts with the squares.
    for (const char* name : {"A", "B", "C"}) {
      BundleInfo bundle = Manager().BundleInfos().front();
      bundle.bundleName = name;
      bundles.push_back(bundle);
    }
    GameHelper::GetAllLevel(bundles);
    GameControl::InstallLevelFinish();  // in place of the lab's own
    GameControl::Instance().SetScreens(&screens);
  }
  void TearDown() override {
    GameControl::Instance().SetScreens(nullptr);
    Blocks::PuzzleHooks::SetLevelFinish(nullptr);
    GameHelper::Reset();
    LabFixture::TearDown();
  }

  std::vector<BundleInfo> bundles;
  RecordingScreens screens;
};

TEST_F(NextLevelFromChainTest, TheNextLevelStartedInsideTheChainTakesInput) {
  screens.onSettlement = [](std::int32_t n) { ASSERT_TRUE(GameControl::Instance().StartLevel(n + 1)); };
  ASSERT_TRUE(GameControl::Instance().StartLevel(1));
  Frames(1);
  const Blocks::LevelData& second = GameHelper::GetLevelContext(2).levelData;
  ASSERT_NE(Board().BoardLevel(), &second);

  Driver().SolveActiveLevel();
  Frames(1);
  EXPECT_EQ(screens.log, std::vector<std::string>{"settlement 1"});
  EXPECT_EQ(GameModel::Instance().LevelNumber, 2);
  ASSERT_EQ(Board().BoardLevel(), &second);
  EXPECT_EQ(Board().activeLevelData, &second);
  const auto anchor = second.Shapes().front().Anchor();
  Driver().DragShapeTo(0, anchor);
  EXPECT_EQ(Recorded(0), anchor);
}

}  // namespace
}  // namespace Tessera
