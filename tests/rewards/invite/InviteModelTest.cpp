// Invite codes: reading the host's list, matching a typed code, paying, and the
// start-up check.
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "rewards/EconomyFixture.h"
#include "rewards/invite/InviteModel.h"

namespace Tessera {
namespace {

// Checks the invite rules on the model alone, with no dialog or host. SetUp loads a small list
// whose odd case and trailing space show how codes are normalised, and the cases then claim, flip
// switches and player flags, or load other data. Results are read from the coin count, the saved
// flags and the log.
class InviteModelTest : public EconomyFixture {
 protected:
  void SetUp() override {
    Engine::PlayerPrefs::Close();  // each case reads the player data of its own folder
    EconomyFixture::SetUp();
    Model().LoadTreasureData(R"({"switch": "1", "invite_code": [{"invite_code": "QuilLet"}, {"invite_code": "tail "}]})");
  }
  static InviteModel& Model() { return InviteModel::Instance(); }
};

// "  QUILLET" with its tab becomes "quillet" and equals the lowered "QuilLet". The listed "tail "
// keeps its space while the typed one loses it, so no input can ever match that entry.
TEST_F(InviteModelTest, TypedCodesAreTrimmedAndLowerCasedListedCodesOnlyLowerCased) {
  struct Case {
    const char* input;
    bool match;
  };
  const Case cases[] = {
      {"quillet", true}, {"  QUILLET\t", true}, {"quil let", false}, {"quillet2", false},
      {"tail ", false},  {"TAIL", false},       {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Model().IsListedCode(c.input), c.match) << '"' << c.input << '"';
}

TEST_F(InviteModelTest, AListedCodeMarksThePlayerInvitedAndPaysAWrongOneNothing) {
  const int coins = CurrencyModel::Instance().Coin();
  EXPECT_EQ(Model().Claim("nope"), InviteModel::ClaimResult::WrongCode);
  EXPECT_EQ(Model().Claim(""), InviteModel::ClaimResult::WrongCode);
  // The empty input leaves its own log line, besides giving the same result as a wrong code.
  EXPECT_TRUE(Logged("null: code input reach!"));
  EXPECT_EQ(CurrencyModel::Instance().Coin(), coins);
  EXPECT_FALSE(Prefs().IsCodeInvited());

  EXPECT_EQ(Model().Claim(" Quillet "), InviteModel::ClaimResult::PaidByCode);
  EXPECT_TRUE(Prefs().IsCodeInvited());
  EXPECT_TRUE(SwitchModel::Instance().bShowCash());
  EXPECT_EQ(CurrencyModel::Instance().Coin(), coins + InviteModel::CoinReward);
}

TEST_F(InviteModelTest, WithTheLotterySwitchOnAnEmptyInputIsPaidWithoutInviting) {
  // No host here: PreCheck keeps the switch in force.
  SwitchModel::Instance().m_lottery.bSwitch = true;
  const int coins = CurrencyModel::Instance().Coin();
  EXPECT_EQ(Model().Claim(""), InviteModel::ClaimResult::PaidBySwitch);
  // The literal 100 also pins the value of InviteModel::CoinReward.
  EXPECT_EQ(CurrencyModel::Instance().Coin(), coins + 100);
  EXPECT_FALSE(Prefs().IsCodeInvited());
}

// Each condition is changed alone and put back before the next, so every false has exactly one
// cause.
TEST_F(InviteModelTest, StartUpAsksOnlyWhileCheckedUninvitedAndTheSwitchIsOff) {
  EXPECT_TRUE(Model().NeedsStartupDialog());
  SwitchModel::Instance().m_lottery.bSwitch = true;
  EXPECT_FALSE(Model().NeedsStartupDialog());
  SwitchModel::Instance().m_lottery.bSwitch = false;
  Prefs().SetHasCodePopup(true);
  EXPECT_FALSE(Model().NeedsStartupDialog());
  Prefs().SetHasCodePopup(false);
  Prefs().SetIsCodeInvited(true);
  EXPECT_FALSE(Model().NeedsStartupDialog());
}

TEST_F(InviteModelTest, UnreadableInviteDataTurnsTheCheckOff) {
  const char* bad[] = {"", R"({"switch": "1"})", R"({"switch": "1", "invite_code": [{"code": "x"}]})",
                       R"({"switch": "1", "invite_code": ["x"]})"};
  for (const char* text : bad) {
    // Good data with an empty list turns the check on again before each bad text; without it, a
    // false left by the previous round would let the next one pass unnoticed.
    Model().LoadTreasureData(R"({"switch": "1", "invite_code": []})");
    ASSERT_TRUE(Model().NeedCheck());
    Model().LoadTreasureData(text);
    EXPECT_FALSE(Model().NeedCheck()) << text;
    EXPECT_TRUE(Model().GetInviteCode().inviteList.empty()) << text;
  }
}

}  // namespace
}  // namespace Tessera
