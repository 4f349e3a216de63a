// The phone can destroy the game's activity and make a new one in the same process:
// the program must start, stop and start again with nothing left over from the run
// before (scenes, the view manager, pools, routines, host hooks, caches).
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Desktop {
namespace {

class Restart : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Log::SetStderr(false); }
  void TearDown() override { Engine::Log::SetStderr(true); }

  int Run(const std::string& scene, const std::string& script, const std::string& shot) {
    CommandLine cl;
    cl.headless = true;
    cl.frames = 3000;
    cl.contentDir = std::string(QUILLET_SOURCE_DIR) + "/content";
    cl.dataDir = data.File("data-" + shot);
    cl.scene = scene;
    cl.script = data.File(shot + ".txt");
    cl.screenshot = data.File(shot + ".png");
    EXPECT_TRUE(Engine::Files::CreateDirectories(cl.dataDir));
    EXPECT_TRUE(Engine::Files::WriteAtomic(cl.script, script));
    return RunProgram(cl);
  }
  std::string Shot(const std::string& name) { return Engine::Files::ReadAll(data.File(name + ".png")).value_or(""); }

  TempDir data;
};

TEST_F(Restart, TheProgramRunsAgainInTheSameProcessAsIfItWereNew) {
  // Solving a level drives the board's pools, its tweens and routines and the save file.
  const std::string solve =
      "until-node Bar/Level\nsolve\nexpect-text-contains Bar/Level \"solved!\"\nwait 1\n";
  ASSERT_EQ(Run("PuzzleLab", solve, "first"), 0);
  // The start scene: the view manager, the host receiver and the host stand-in.
  ASSERT_EQ(Run("Start", "frames 30\nexpect-view Toast None\n", "between"), 0);
  ASSERT_EQ(Run("PuzzleLab", solve, "again"), 0);
  EXPECT_GT(Shot("first").size(), 20000u);  // a real frame, not a blank one
  EXPECT_EQ(Shot("first"), Shot("again"));
}

}  // namespace
}  // namespace Desktop
