// The pointer relay: drags on a row still scroll its list, the drag delta in reference
// units, and the presses and clicks that reach the callbacks.
#include <gtest/gtest.h>

#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Screen.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"
#include "support/ViewHarness.h"
#include "ui/buttons/EventTriggerListener.h"

namespace Tessera {
namespace {

class EventTriggerListenerTest : public ViewHarness {};

// The row has its own listener, which must not keep the drag from the ScrollRect two levels above
// it.
TEST_F(EventTriggerListenerTest, ADragOnARowScrollsTheListAboveIt) {
  Engine::SceneObject* canvas = MakeCanvas("List")->Owner();
  Engine::SceneObject* view = MakeRect("View", canvas, {800, 600});
  view->AddComponent<Engine::Image>();
  // Taller than the 600 high view, so there is room to scroll.
  Engine::SceneObject* content = MakeRect("Content", view, {800, 2000});
  auto* scroll = view->AddComponent<Engine::ScrollRect>();
  scroll->SetContent(content);
  // Without inertia the list stands still once the drag ends, so the row's position can be read
  // for the tap that follows.
  scroll->inertia = false;
  Engine::SceneObject* row = MakeRect("Row", content, {800, 200});
  row->AddComponent<Engine::Image>();
  auto* listener = EventTriggerListener::Get(row);
  ASSERT_EQ(EventTriggerListener::Get(row), listener);  // one listener per object
  std::vector<std::string> seen;
  float dragged = 0.f;
  listener->onDown = [&](Engine::SceneObject* o) { seen.push_back("down " + o->Name()); };
  listener->onBeginDrag = [&](Engine::SceneObject*) { seen.push_back("begin"); };
  listener->onDrag = [&](Engine::SceneObject*, Engine::Vector2 d) { dragged += d.y; };
  listener->onDragOut = [&](Engine::SceneObject*) { seen.push_back("end"); };
  listener->onClick = [&](Engine::SceneObject*) { seen.push_back("click"); };

  const float before = content->Rect().AnchoredPosition().y;
  const Engine::Vector2 at = CenterOf("List/View/Content/Row");
  Drag(at, at + Engine::Vector2(0, 300));
  // The press on the row found the list above it and keeps it in state shared by all listeners.
  EXPECT_EQ(EventTriggerListener::scrollRect(), scroll);
  EXPECT_GT(content->Rect().AnchoredPosition().y, before + 100.f);
  // A press that turns into a drag must not end as a click.
  EXPECT_EQ(seen, (std::vector<std::string>{"down Row", "begin", "end"}));
  EXPECT_GT(dragged, 0.f);

  seen.clear();
  // The centre is worked out again because the row moved with the content.
  Tap(CenterOf("List/View/Content/Row"));
  EXPECT_EQ(seen, (std::vector<std::string>{"down Row", "click"}));

  // A press outside any list forgets the list.
  Engine::SceneObject* loose = MakeRect("Loose", canvas, {100, 100}, {0, 800});
  loose->AddComponent<Engine::Image>();
  EventTriggerListener::Get(loose);
  Tap(CenterOf("List/Loose"));
  EXPECT_EQ(EventTriggerListener::scrollRect(), nullptr);
}

TEST_F(EventTriggerListenerTest, TheDragDeltaIsInReferenceUnitsOfTheMatchedSide) {
  struct Case {
    float match;
    int width, height;
    Engine::Vector2 delta, expected;
  };
  // The delta is divided by the screen's matched side over its reference size. At 1440 wide that
  // is 1440 / 720 = 2, so 144 becomes 72; at 1920 high it is 1920 / 1280 = 1.5, so 150 becomes
  // 100.
  const Case cases[] = {
      {0.f, 1440, 2560, {144, -72}, {72, -36}},  // matched on width: 720 wide
      {1.f, 1440, 2560, {256, 128}, {128, 64}},  // matched on height: 1280 high
      {1.f, 1080, 1920, {150, 0}, {100, 0}},
  };
  for (const Case& c : cases) {
    // Match and screen size are both set before the call, since ScaledDelta gets only the delta
    // and takes the rest from shared state.
    Mgr().CanvasScalerMatch = c.match;
    Engine::Screen::SetSize(c.width, c.height);
    const Engine::Vector2 got = EventTriggerListener::ScaledDelta(c.delta);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.match << " " << c.width;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.match << " " << c.width;
  }
  // The size is set through a static call and would outlast the loop, so it is put back to 1080 x
  // 1920.
  Engine::Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace Tessera
