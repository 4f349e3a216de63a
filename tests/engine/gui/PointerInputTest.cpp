// Pointer routing: presses, clicks and drags reach the right components, through the
// same SDL event path a window uses.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/ScrollRect.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

// Records every pointer callback it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler,
                 public IBeginDragHandler,
                 public IEndDragHandler {
 public:
  // Entry i here belongs to entry i of ids; Note appends to both, so clear them together.
  std::vector<std::string> events;
  std::vector<int> ids;
  // lastDelta changes only on drag callbacks, while lastPress is overwritten by every callback.
  Vector2 lastDelta, lastPress;
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override {
    Note("drag", e);
    lastDelta = e.delta;
  }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }

 private:
  // Entries are kept in call order, which the tests compare exactly. The position stored is where
  // the press began, not where the pointer is now.
  void Note(const char* what, const PointerEventData& e) {
    events.push_back(what);
    ids.push_back(e.pointerId);
    lastPress = e.pressPosition;
  }
};

// The board is 800 x 800 around the screen centre (540, 960), so it spans x 140 to 940 and y 560
// to 1360. One frame runs before a test sends input.
class PointerInputTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    canvas = MakeCanvas("UI");
    board = MakeRect("Board", canvas->Owner(), {800, 800});
    board->AddComponent<Image>();
    recorder = board->AddComponent<Recorder>();
    Step();
  }
  Canvas* canvas = nullptr;
  SceneObject* board = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(PointerInputTest, DownDragUpArriveWithIdsPositionsAndDeltas) {
  Drag({540, 960}, {640, 1160}, 4);
  // Four moves give four drags after a single begin, and the release is reported before the end of
  // the drag.
  const std::vector<std::string> expected = {"down", "begin", "drag", "drag", "drag", "drag", "up", "end"};
  EXPECT_EQ(recorder->events, expected);
  for (int id : recorder->ids) EXPECT_EQ(id, 0);
  EXPECT_EQ(recorder->lastPress, Vector2(540, 960));
  // The path of (100, 200) in four moves gives (25, 50) each: the delta is per move, not the total
  // since the press.
  EXPECT_NEAR(recorder->lastDelta.x, 25.f, 1e-3f);
  EXPECT_NEAR(recorder->lastDelta.y, 50.f, 1e-3f);
}

TEST_F(PointerInputTest, SecondFingerIsIgnoredWithMultiTouchOff) {
  // With the setting off, both the press and the release of finger 1 must vanish, while finger 0
  // still gets its full pair.
  EventSystem::SetMultiTouchEnabled(false);
  Down({540, 960}, 0);
  Down({600, 1000}, 1);
  Up({600, 1000}, 1);
  Up({540, 960}, 0);
  Step();
  const std::vector<std::string> expected = {"down", "up"};
  EXPECT_EQ(recorder->events, expected);
  // Switched on only after both fingers are up, so the second half starts with no press pending.
  EventSystem::SetMultiTouchEnabled(true);
  recorder->events.clear();
  recorder->ids.clear();
  Down({540, 960}, 0);
  Down({600, 1000}, 1);
  Step();
  EXPECT_EQ(recorder->events.size(), 2u);
  EXPECT_EQ(recorder->ids, (std::vector<int>{0, 1}));
}

TEST_F(PointerInputTest, MouseEventsMadeFromTouchesAreDropped) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  // SDL marks mouse events it makes from touches with this id. Handling them as well would report
  // one touch twice.
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.x = 540;
  e.button.y = 960;
  EventSystem::HandleSdlEvent(e);
  Step();
  EXPECT_TRUE(recorder->events.empty());
  e.button.which = 0;  // a real mouse: pointer id -1, y flipped
  // The same event is sent again with only its source changed, so the source alone decides whether
  // it gets through.
  EventSystem::HandleSdlEvent(e);
  Step();
  ASSERT_EQ(recorder->events.size(), 1u);
  EXPECT_EQ(recorder->ids[0], -1);
  EXPECT_EQ(recorder->lastPress, Vector2(540, 1920 - 960));
}

TEST_F(PointerInputTest, ButtonClicksOnlyWhenInteractableAndNotDragged) {
  // Centred at y = 960 - 600 = 360 and 120 high, the button covers 300 to 420, clear of the board
  // that starts at 560.
  SceneObject* b = MakeRect("Button", canvas->Owner(), {300, 120}, {0, -600});
  b->AddComponent<Image>();
  auto* button = b->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Add([&] { ++clicks; });
  Step();
  Tap("UI/Button");
  EXPECT_EQ(clicks, 1);
  // Released elsewhere: no click.
  Down(CenterOf("UI/Button"));
  Step();
  // Far above the button, so a press that began on it must not count as a click.
  Up({540, 1800});
  Step();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap("UI/Button");
  EXPECT_EQ(clicks, 1);
  // Switched back on so that only the group can block the next tap. The group sits on the button's
  // own object.
  button->SetInteractable(true);
  b->AddComponent<CanvasGroup>()->interactable = false;
  Tap("UI/Button");
  EXPECT_EQ(clicks, 1) << "a group above that is not interactable disables the button";
}

TEST_F(PointerInputTest, DragOnAButtonInsideAListScrollsAndCancelsTheClick) {
  SceneObject* list = MakeRect("List", canvas->Owner(), {600, 600}, {0, -500});
  list->AddComponent<Image>();
  auto* scroll = list->AddComponent<ScrollRect>();
  SceneObject* content = MakeRect("Content", list, {600, 2000});
  // Stretched across the top edge with a top pivot, the content's anchored y grows as it scrolls
  // up.
  content->Rect().SetAnchors({0, 1}, {1, 1});
  content->Rect().SetPivot({0.5f, 1});
  // Under stretched anchors the width is relative to the list: 0 means its full 600. The height
  // stays absolute, leaving 2000 - 600 = 1400 to scroll.
  content->Rect().SetSizeDelta({0, 2000});
  scroll->SetContent(content);
  SceneObject* b = MakeRect("Item", content, {400, 100}, {0, -300});
  b->AddComponent<Image>();
  int clicks = 0;
  b->AddComponent<Button>()->OnClick().Add([&] { ++clicks; });
  Step();
  Vector2 start = CenterOf("UI/List/Content/Item");
  Drag(start, start + Vector2(0, 200), 5);
  // The item travels with the pointer, so the release can still land on the button; the drag
  // itself has to cancel the click.
  EXPECT_EQ(clicks, 0);
  // The pointer moves 200 in all; the lower bound leaves room for travel that does not reach the
  // content.
  EXPECT_GT(content->Rect().AnchoredPosition().y, 150.f);
}

}  // namespace
