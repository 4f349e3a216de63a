// Scripts that wait for views and check their states, over the test views and the real
// view manager; the back key goes to the view on top.
#include <gtest/gtest.h>

#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "framework/views/TestViews.h"
#include "framework/views/UIMgr.h"
#include "framework/views/ViewRegistry.h"
#include "support/ViewHarness.h"

namespace Desktop::Script {
namespace {

using namespace Tessera::TestViews;

class ScriptViewsTest : public ViewHarness {
 protected:
  void SetUp() override {
    // Emptied first, so entries from an earlier test cannot add to the counts.
    Journal().clear();
    ViewHarness::SetUp();
    // Registered before a script is parsed, because the parser refuses names of unknown view
    // classes.
    Tessera::ViewRegistry::Register<FullA>();
    Tessera::ViewRegistry::Register<FullB>();
  }
  std::unique_ptr<ScriptRunner> StartScript(const char* text) {
    std::string error;
    auto script = ParseScript(text, "v.txt", error);
    EXPECT_TRUE(script) << error;
    // After a parse error the runner gets an empty script, so the test fails without dereferencing
    // an empty result.
    auto runner =
        std::make_unique<ScriptRunner>(script ? std::move(*script) : Script{}, /*quitWhenDone=*/false);
    runner->Start();
    return runner;
  }
  void Finish(ScriptRunner& runner) {
    // The step limit ends the loop even if the script never does.
    for (int i = 0; i < 4000 && runner.Status() == RunStatus::Running; ++i) Step();
  }
};

TEST_F(ScriptViewsTest, UntilViewWaitsForTheViewAndBackReachesIt) {
  auto runner = StartScript(
      "expect-view FullA None\n"
      "until-view FullA 5\n"
      "expect-view FullA Open\n"
      "back\n"
      "until-view FullB 2\n");
  // These steps bring the script to its second line, where it must still be waiting.
  Step(30);
  ASSERT_EQ(runner->Status(), RunStatus::Running) << "the script waits while the view is not open";
  Tessera::UIMgr::GetView<FullA>()->Open();
  Finish(*runner);
  EXPECT_EQ(Count("FullA:OnBack"), 1);
  // FullB is registered but not opened, so the last line is meant to time out. Its message also
  // shows the state the view was left in.
  EXPECT_EQ(runner->Status(), RunStatus::Failed);
  EXPECT_EQ(runner->Failure(), "v.txt:5: FullB did not open within 2 s (it is None)");
}

}  // namespace
}  // namespace Desktop::Script
