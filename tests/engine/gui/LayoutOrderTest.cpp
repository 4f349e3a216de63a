// The layout pass runs parents before children whatever order the controllers came
// in, and a controller that another one switches off or destroys in the same pass is
// not run (it may be gone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Canvas.h"
#include "engine/gui/Layout.h"
#include "engine/gui/UiSystem.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

std::vector<std::string> g_ran;

// Records that it ran; may switch off or destroy another object first.
class Recorder : public LayoutController {
 public:
  SceneObject* switchOff = nullptr;
  SceneObject* destroy = nullptr;
  void DoLayout() override {
    g_ran.push_back(Owner()->Name());
    if (switchOff) switchOff->SetActive(false);
    if (destroy) SceneObject::DestroyImmediate(destroy);
    switchOff = destroy = nullptr;
  }
};

class LayoutOrderTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    g_ran.clear();
    canvas = MakeCanvas("UI");
  }
  Canvas* canvas = nullptr;
};

TEST_F(LayoutOrderTest, ParentsRunBeforeChildrenWhateverTheyRegisteredIn) {
  // Three chains of four, controllers added deepest first.
  std::vector<std::vector<SceneObject*>> chains(3);
  for (int c = 0; c < 3; ++c) {
    SceneObject* parent = canvas->Owner();
    for (int d = 0; d < 4; ++d) {
      parent = MakeRect("c" + std::to_string(c) + "d" + std::to_string(d), parent, {100, 100});
      chains[static_cast<std::size_t>(c)].push_back(parent);
    }
  }
  for (int d = 3; d >= 0; --d)
    for (int c = 0; c < 3; ++c) chains[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)]->AddComponent<Recorder>();
  UiSystem::RunLayout();
  ASSERT_EQ(g_ran.size(), 12u);
  // Depth never decreases along the pass, and equals keep the order they registered in.
  for (std::size_t i = 0; i < g_ran.size(); ++i) {
    EXPECT_EQ(g_ran[i], "c" + std::to_string(i % 3) + "d" + std::to_string(i / 3)) << "position " << i;
  }
}

TEST_F(LayoutOrderTest, SkipsControllersSwitchedOffOrDestroyedEarlierInThePass) {
  SceneObject* first = MakeRect("first", canvas->Owner(), {100, 100});
  SceneObject* off = MakeRect("off", first, {50, 50});
  SceneObject* gone = MakeRect("gone", first, {50, 50});
  SceneObject* kept = MakeRect("kept", first, {50, 50});
  auto* recorder = first->AddComponent<Recorder>();
  for (SceneObject* o : {off, gone, kept}) o->AddComponent<Recorder>();
  recorder->switchOff = off;
  recorder->destroy = gone;
  UiSystem::RunLayout();
  EXPECT_EQ(g_ran, (std::vector<std::string>{"first", "kept"}));
  // The next pass runs what is still there and switched on.
  g_ran.clear();
  off->SetActive(true);
  UiSystem::RunLayout();
  // Switched on again, it registers anew: last among its equals.
  EXPECT_EQ(g_ran, (std::vector<std::string>{"first", "kept", "off"}));
}

}  // namespace
