// The game's button: one click action, the cooldown that greys it and brings it back
// (also when its screen is hidden meanwhile), the message of a disabled button, and a
// re-enable cancelled by a later disable.
#include <gtest/gtest.h>

#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"
#include "support/ViewHarness.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

class UIButtonTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    Engine::SceneObject* canvas = MakeCanvas("Buttons")->Owner();
    Engine::SceneObject* object = MakeRect("Btn", canvas, {300, 120});
    object->AddComponent<Engine::Image>();
    label = MakeRect("Text", object, {300, 120})->AddComponent<Engine::Text>();
    button = object->AddComponent<UIButton>();
    button->OnClick([this](UIButton& b) { clicks.push_back(b.Key); })->SetKey(7);
  }
  void Press() { Tap("Buttons/Btn"); }
  bool Greyed() const { return button->Owner()->GetComponent<Engine::Image>()->IsGrey() && label->IsGrey(); }
  std::string ToastText() const {
    if (UIMgr::GetState<Toast>() != EViewState::Open) return "";
    return UIMgr::GetView<Toast>()->Message();
  }

  UIButton* button = nullptr;
  Engine::Text* label = nullptr;
  std::vector<int> clicks;
};

TEST_F(UIButtonTest, ACooldownGreysTheButtonAndBringsItBackByItself) {
  button->CDTime = 1.f;
  button->msg_key = "DAILY_REWARDS";
  Press();
  EXPECT_EQ(clicks, std::vector<int>{7});
  EXPECT_FALSE(button->GetEnabled());
  EXPECT_TRUE(Greyed());
  Wait(0.5);
  Press();
  EXPECT_EQ(clicks, std::vector<int>{7});
  EXPECT_EQ(ToastText(), "Daily Rewards");
  Wait(0.6);
  EXPECT_TRUE(button->GetEnabled());
  EXPECT_FALSE(Greyed());
  Press();
  EXPECT_EQ(clicks, (std::vector<int>{7, 7}));
}

TEST_F(UIButtonTest, ACooldownEndsWhenItsScreenIsHiddenAndADisableWithoutOneStays) {
  button->CDTime = 1.f;
  Press();  // the screen is left at once, before the cooldown is over
  button->Owner()->SetActive(false);
  Wait(0.1);
  button->Owner()->SetActive(true);
  Step(1);
  EXPECT_TRUE(button->GetEnabled());
  EXPECT_FALSE(Greyed());
  Press();
  EXPECT_EQ(clicks, (std::vector<int>{7, 7}));

  button->SetDisabled("", false, true);  // disabled by the game: hiding keeps it so
  button->Owner()->SetActive(false);
  button->Owner()->SetActive(true);
  EXPECT_FALSE(button->GetEnabled());
}

TEST_F(UIButtonTest, ADisabledButtonWithoutMessageShowsNothingAndStaysDisabled) {
  button->CDTime = 1.f;
  Press();                                // starts a cooldown with its re-enable
  button->SetDisabled("", false, false);  // cancels it
  Wait(2.0);
  EXPECT_FALSE(button->GetEnabled());
  Press();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(UIMgr::GetState<Toast>(), EViewState::None);
  button->SetEnabled();
  Press();
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UIButtonTest, SettingTheActionAgainKeepsOnlyTheSecondAndEngineListenersStillRun) {
  int engineClicks = 0;
  button->OnClick().Add([&] { ++engineClicks; });
  button->OnClick([this](UIButton&) { clicks.push_back(-1); });
  Press();
  EXPECT_EQ(clicks, std::vector<int>{-1});
  EXPECT_EQ(engineClicks, 1);
  // A button that is not interactable runs neither.
  button->SetInteractable(false);
  Press();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(engineClicks, 1);
}

}  // namespace
}  // namespace Tessera
