// The invite-code dialog over the desktop host's invite list: a wrong code shakes the
// input and shows the notice, a right one (typed by a script, as QA does) pays the coins
// and turns cash mode on for good; with the host's lottery switch on the coins come
// without a code.
#include <gtest/gtest.h>

#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "devhost/DevHost.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/invite/InviteDialog.h"
#include "rewards/invite/InviteModel.h"
#include "rewards/invite/InviteRewardDialog.h"
#include "rewards/invite/InviteToastDialog.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

// Drives the invite-code dialog with taps, direct input and a parsed script, against a host
// started from the shipped settings file. Each case opens the dialog, presses its button and then
// reads the outcome from the coin count, the stored player flags and the state of the views. These
// live in shared instances, so SetUp gives every case its own player folder, a running host and
// reset switches before the invite list is loaded. The shipped settings have the lottery switch
// on, so cases about codes first set box.switch to 0; otherwise the press would pay without
// looking at the code.
class InviteDialogTest : public ViewHarness {
 protected:
  void SetUp() override {
    StageToPlatform::Reset();
    ViewHarness::SetUp();
    m_player.Use();
    // A failed assertion here leaves SetUp at once and the test body is not run, but TearDown
    // still is.
    ASSERT_TRUE(DevHost::Host::Start(QUILLET_SOURCE_DIR "/content/Host/devhost.json", m_dir.Path()));
    // SwitchModel is one instance for the whole process, so a switch changed by an earlier case
    // would otherwise carry over into this one.
    SwitchModel::Instance().Reset();
    InviteModel::Instance().LoadTreasureData();  // the host's list: "QUILLET", "Puzzle2026"
  }
  // Undoes SetUp in the opposite order: the host first, then the views, and StageToPlatform last,
  // so the next suite in the process does not start with this host's state.
  void TearDown() override {
    DevHost::Host::Stop();
    ViewHarness::TearDown();
    StageToPlatform::Reset();
  }
  // Parses the text and advances the views one frame at a time until the script ends. The returned
  // status is the runner's own, and failure receives its message; on a parse error failure is left
  // as it was and the error is reported by the expectation instead.
  Desktop::Script::RunStatus RunScript(const char* text, std::string& failure) {
    std::string error;
    auto script = Desktop::Script::ParseScript(text, "invite.txt", error);
    // ASSERT macros can only be used in functions returning void, so the check is an EXPECT
    // followed by an explicit return, which keeps the empty script from being dereferenced below.
    EXPECT_TRUE(script) << error;
    if (!script) return Desktop::Script::RunStatus::Failed;
    Desktop::Script::ScriptRunner runner(std::move(*script), /*quitWhenDone=*/false);
    runner.Start();
    // The cap keeps a stuck script from hanging the test run: after 4000 frames the status is
    // still Running, which fails the caller's comparison with Passed.
    for (int i = 0; i < 4000 && runner.Status() == Desktop::Script::RunStatus::Running; ++i) Step();
    failure = runner.Failure();
    return runner.Status();
  }

  TempDir m_dir;
  PlayerDataFolder m_player;
};

TEST_F(InviteDialogTest, AScriptTypesAWrongThenARightCodeAndGetsTheCoins) {
  int continued = 0;
  UIMgr::GetView<InviteDialog>()->Open(false, [&] { ++continued; });
  // Read before the script is built, because the expected totals are written into its text as
  // plain numbers.
  const int coins = CurrencyModel::Instance().Coin();
  const std::string paid = std::to_string(coins + InviteModel::CoinReward);
  // The wrong code "quil let" has its space inside, where trimming does not reach, so it matches
  // nothing and CoinCount must stay at the old total. "  quillet " has spaces only at its ends and
  // differs from the listed "QUILLET" only in case, so it is accepted.
  const std::string text = "host box.switch 0\n"
                           "until-node Panel/TextInput 2\n"
                           "expect-text-contains Panel/Desc \"100 coins\"\n"
                           "wait 0.5\n"
                           "screenshot " + m_dir.File("invite.png") + "\n"
                           "click Panel/TextInput\n"
                           "type \"quil let\"\n"
                           "click Panel/VideoBtn\n"
                           "until-view InviteToastDialog 2\n"
                           "expect-text Panel/TextInput \"\"\n"
                           "expect-pref CoinCount " + std::to_string(coins) + "\n"
                           "wait 0.5\n"
                           "screenshot " + m_dir.File("invite-wrong.png") + "\n"
                           "click Panel/btn_close\n"
                           "wait 0.5\n"
                           "click Panel/TextInput\n"
                           "type \"  quillet \"\n"
                           "click Panel/VideoBtn\n"
                           "until-view InviteRewardDialog 2\n"
                           "expect-text-contains Panel/Desc \"You get 100 coins.\"\n"
                           "expect-pref CoinCount " + paid + "\n"
                           "expect-pref IsCodeInvited true\n"
                           "wait 0.5\n"
                           "screenshot " + m_dir.File("invite-reward.png") + "\n"
                           "click Panel/VideoBtn\n"
                           "wait 0.5\n"
                           "expect-view InviteRewardDialog Close\n";
  std::string failure;
  ASSERT_EQ(RunScript(text.c_str(), failure), Desktop::Script::RunStatus::Passed) << failure;
  // Reached only when the script passed, so all three screenshots have been written by now.
  for (const char* name : {"invite.png", "invite-wrong.png", "invite-reward.png"}) PngProbe::Keep(m_dir.File(name), name);
  // The wrong code must not run the callback; only the end of the paid claim does.
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(UIMgr::GetState<InviteDialog>(), EViewState::Close);  // paid: nothing is left to claim
  // The script set box.switch to 0, so cash mode comes from the accepted code and not from the
  // host's setting.
  EXPECT_TRUE(SwitchModel::Instance().bShowCash());
}

// Once invited the lottery switch reads as on, so a code dialog left open would pay for
// every press: a claim pays once, and the dialog goes when the reward is closed.
TEST_F(InviteDialogTest, AClaimPaysOnceAndTheDialogClosesWithTheReward) {
  ASSERT_TRUE(DevHost::Host::SetSetting("box.switch", "0", nullptr));
  int continued = 0;
  InviteDialog* dialog = UIMgr::GetView<InviteDialog>();
  dialog->Open(false, [&] { ++continued; });
  Wait(0.5);
  const int coins = CurrencyModel::Instance().Coin();
  // The text is set on the field directly, so this case does not depend on focus or key input.
  dialog->Find("Panel/TextInput")->GetComponent<Engine::InputField>()->SetText("QUILLET");
  Engine::SceneObject* get = dialog->Find("Panel/VideoBtn");
  Tap(CenterOf(get));
  Wait(0.6);
  Tap(CenterOf(get));  // pressed again under the reward
  Wait(0.6);
  // One claim adds 100 coins; if the second press had paid as well, the total would be coins +
  // 200.
  EXPECT_EQ(CurrencyModel::Instance().Coin(), coins + InviteModel::CoinReward);
  // This single tap on the reward has to close both dialogs and run the callback.
  Tap(CenterOf(UIMgr::GetView<InviteRewardDialog>()->Find("Panel/VideoBtn")));
  Wait(0.6);
  EXPECT_EQ(UIMgr::GetState<InviteRewardDialog>(), EViewState::Close);
  EXPECT_EQ(UIMgr::GetState<InviteDialog>(), EViewState::Close);
  EXPECT_EQ(continued, 1);
  // Checked again after closing, since the reward's button must not add the coins a second time.
  EXPECT_EQ(CurrencyModel::Instance().Coin(), coins + InviteModel::CoinReward);
}

TEST_F(InviteDialogTest, WhatIsTypedShowsInTheInputTextAndHidesThePlaceholder) {
  InviteDialog* dialog = UIMgr::GetView<InviteDialog>();
  dialog->Open(true, {});
  Wait(0.5);
  Engine::SceneObject* placeholder = dialog->Find("Panel/TextInput/Placeholder");
  Engine::SceneObject* shown = dialog->Find("Panel/TextInput/Text");
  // Both lookups are checked before use, so a renamed node fails the case instead of crashing it.
  ASSERT_NE(placeholder, nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(placeholder->ActiveSelf());
  dialog->Find("Panel/TextInput")->GetComponent<Engine::InputField>()->SetText("Puzzle2026");
  // The child objects are read one frame after the text is set.
  Step();
  EXPECT_EQ(shown->GetComponent<Engine::Text>()->GetText(), "Puzzle2026");
  // The placeholder keeps its wording and is hidden by being made inactive, so it can come back
  // when the input is empty.
  EXPECT_EQ(placeholder->GetComponent<Engine::Text>()->GetText(), "Enter your key");
  EXPECT_FALSE(placeholder->ActiveSelf());
}

TEST_F(InviteDialogTest, AWrongCodeShakesTheInputAndPutsItBack) {
  ASSERT_TRUE(DevHost::Host::SetSetting("box.switch", "0", nullptr));
  UIMgr::GetView<InviteDialog>()->Open(true, {});
  Wait(0.5);
  Engine::SceneObject* input = UIMgr::GetView<InviteDialog>()->Find("Panel/TextInput");
  ASSERT_NE(input, nullptr);
  // Taken before the press, as the reference for both the movement and the return.
  const Engine::Vector2 home = input->Rect().AnchoredPosition();
  input->GetComponent<Engine::InputField>()->SetText("nope");
  Tap(CenterOf(UIMgr::GetView<InviteDialog>()->Find("Panel/VideoBtn")));
  // Movement is collected over ten frames, because in a single frame the shaking input may happen
  // to be at its resting place.
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    Step();
    const Engine::Vector2 at = input->Rect().AnchoredPosition();
    moved = moved || at.x != home.x || at.y != home.y;
  }
  EXPECT_TRUE(moved);
  Wait(0.5);
  // Compared exactly, not within a tolerance: even a small leftover offset would add up over
  // repeated wrong codes.
  EXPECT_EQ(input->Rect().AnchoredPosition().x, home.x);
  EXPECT_EQ(input->Rect().AnchoredPosition().y, home.y);
  EXPECT_EQ(input->GetComponent<Engine::InputField>()->GetText(), "");
  EXPECT_EQ(UIMgr::GetState<InviteToastDialog>(), EViewState::Open);
  EXPECT_FALSE(PlayerPrefsMgr::Instance().IsCodeInvited());
}

TEST_F(InviteDialogTest, TheLotterySwitchPaysAnEmptyInputWithoutInviting) {
  // The host's lottery switch is on in its shipped settings.
  const int coins = CurrencyModel::Instance().Coin();
  UIMgr::GetView<InviteDialog>()->Open(false, {});
  Wait(0.5);
  // Pressed with nothing typed, so the only ground for paying is the switch.
  Tap(CenterOf(UIMgr::GetView<InviteDialog>()->Find("Panel/VideoBtn")));
  Wait(0.6);
  EXPECT_EQ(UIMgr::GetState<InviteRewardDialog>(), EViewState::Open);
  EXPECT_EQ(CurrencyModel::Instance().Coin(), coins + InviteModel::CoinReward);
  // An invited player reads the switch as on too, so this check is what shows that the next line
  // sees the host's own setting.
  EXPECT_FALSE(PlayerPrefsMgr::Instance().IsCodeInvited());
  EXPECT_TRUE(SwitchModel::Instance().LotteryAB().bSwitch);
}

}  // namespace
}  // namespace Tessera
