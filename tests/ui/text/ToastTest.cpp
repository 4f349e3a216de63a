#include <gtest/gtest.h>

#include "engine/gui/Text.h"
#include "framework/views/UIMgr.h"
#include "support/ViewHarness.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

class ToastTest : public ViewHarness {
 protected:
  Toast* toast() const { return UIMgr::GetView<Toast>(); }
  Engine::SceneObject* Content() const { return toast()->Find("Content"); }
  float Scale() const { return Content()->Rect().LocalScale().x; }
  std::string Shown() const { return toast()->Find<Engine::Text>("Content/lb_message")->GetText(); }
};

TEST_F(ToastTest, ASecondToastReplacesTheTextAndRestartsTheTwoSeconds) {
  toast()->OpenMsg("First");
  Wait(1.5);
  toast()->OpenMsg("Second");
  EXPECT_EQ(Shown(), "Second");
  Wait(1.0);  // the first would have shrunk by now
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  Wait(1.2);
  EXPECT_NEAR(Scale(), 0.f, 1e-4f);
  // It stays open, shrunk; the next message shows at full size again.
  EXPECT_EQ(UIMgr::GetState<Toast>(), EViewState::Open);
  toast()->OpenMsg("Third");
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  EXPECT_EQ(Shown(), "Third");
}

TEST_F(ToastTest, KeysComeFromTheMessageTableAndAnEmptyKeyShowsNothing) {
  toast()->Open("");
  EXPECT_EQ(UIMgr::GetState<Toast>(), EViewState::None);
  // A key whose message differs from it, so showing the key itself would fail.
  toast()->Open("DAILY_REWARDS");
  EXPECT_EQ(Shown(), "Daily Rewards");
  toast()->Open("");
  EXPECT_EQ(Shown(), "Daily Rewards");
}

TEST_F(ToastTest, ThePanelGrowsWithTheText) {
  toast()->OpenMsg("Short");
  Engine::Text* label = toast()->Find<Engine::Text>("Content/lb_message");
  const float oneLine = Content()->Rect().Size().y;
  EXPECT_FLOAT_EQ(oneLine, label->PreferredHeight() + Toast::PADDING);
  toast()->OpenMsg("A much longer message that cannot fit on one line of the toast, so it wraps");
  EXPECT_GT(Content()->Rect().Size().y, oneLine * 1.5f);
  EXPECT_FLOAT_EQ(Content()->Rect().Size().x, 860.f);
}

}  // namespace
}  // namespace Tessera
