// Coins, keys, the host's cash and points, the cash-mode switch and the texts of amounts.
#include <gtest/gtest.h>

#include "framework/views/IView.h"
#include "rewards/EconomyFixture.h"
#include "rewards/currency/CurrencyFormat.h"
#include "rewards/lottery/LotteryCfg.h"
#include "rewards/lottery/LotteryControl.h"

namespace Tessera {
namespace {

class CurrencyTest : public EconomyFixture {};

// SetCoin writes through to the store. Dropping the store instance and then reloading the model
// matters: without the reload, the last check would only see the value still held in memory.
TEST_F(CurrencyTest, AFreshInstallHasTheShippedCoinBalanceAndCoinsAreStoredAtOnce) {
  CurrencyModel& currency = CurrencyModel::Instance();
  EXPECT_EQ(currency.Coin(), 16777215);
  currency.SetCoin(currency.Coin() - 10);
  EXPECT_EQ(Prefs().CoinCount(), 16777205);
  PlayerPrefsMgr::ResetInstance();  // read back from the file
  currency.Reload();
  EXPECT_EQ(currency.Coin(), 16777205);
}

// The cap works on the upper side only: 0 + 5 gives 3, while 1 - 3 gives -2. AddKey also stores
// the result, unlike SetKeyCount.
TEST_F(CurrencyTest, KeysAreCappedAtThreeButNotBelowZero) {
  CurrencyModel& currency = CurrencyModel::Instance();
  currency.AddKey(5);
  EXPECT_EQ(currency.KeyCount(), 3);
  currency.AddKey(1);
  EXPECT_EQ(currency.KeyCount(), 3);
  currency.SetKeyCount(1);
  currency.AddKey(-3);
  EXPECT_EQ(currency.KeyCount(), -2);
  EXPECT_EQ(Prefs().KeyCount(), -2);
  // Setting alone does not write the store.
  currency.SetKeyCount(2);
  EXPECT_EQ(Prefs().KeyCount(), -2);
  // Far below zero the count stops at the smallest value instead of wrapping round.
  currency.AddKey(std::numeric_limits<std::int32_t>::min());
  // The first addition, 2 plus the minimum, still fits in 32 bits; this second one would overflow
  // and has to clamp.
  currency.AddKey(std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(currency.KeyCount(), std::numeric_limits<std::int32_t>::min());
}

// Row cash is in hundredths, so 250 is 2.50. A rate of -1 shows that amount unscaled in dollars,
// whatever currency is set; 0.5 scales it to 1.25 in the host's currency.
TEST_F(CurrencyTest, ShownCashFollowsTheRateAndTheCurrency) {
  LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  LotteryCfg row;
  row.cash = 250;
  lucky.m_currency = "EUR";
  lucky.CurrencyRate = -1.f;
  EXPECT_EQ(FormatCashReward(lucky.Currency(), row.GetRealCash()), "$ 2.50");
  lucky.CurrencyRate = 0.5f;
  EXPECT_EQ(FormatCashReward(lucky.Currency(), row.GetRealCash()), "EUR 1.25");
  lucky.CurrencyRate = 0.f;  // no rate answer yet
  EXPECT_EQ(FormatCashReward(lucky.Currency(), row.GetRealCash()), "EUR 0.00");
  EXPECT_EQ(FormatCashBalance("$", 12.5f), "$12.50");
  // An amount that rounds to zero must not keep its minus sign.
  EXPECT_EQ(FormatAmount(-0.001f), "0.00");
}

// Values are applied one after another, cash, then points, then currency, with no rollback.
// Numbers may arrive as JSON numbers or as text, and an absent key leaves its value alone.
TEST_F(CurrencyTest, UserInformationAppliesTheKeysPresentAndStopsAtABadOne) {
  LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  LotteryControl::ApplyUserInfo(R"({"currency": "EUR", "cash": "12.50", "point": 300, "timestamp": 1})");
  EXPECT_FLOAT_EQ(lucky.Cash(), 12.5f);
  EXPECT_EQ(lucky.Point(), 300);
  EXPECT_EQ(lucky.m_currency, "EUR");

  LotteryControl::ApplyUserInfo(R"({"point": "40"})");
  EXPECT_EQ(lucky.Point(), 40);
  EXPECT_FLOAT_EQ(lucky.Cash(), 12.5f);
  EXPECT_EQ(lucky.m_currency, "EUR");

  // Cash is read before points: a bad cash leaves both points and currency alone.
  LotteryControl::ApplyUserInfo(R"({"cash": "lots", "point": 7, "currency": "GBP"})");
  EXPECT_EQ(lucky.Point(), 40);
  EXPECT_EQ(lucky.m_currency, "EUR");
  // The cash is already applied when 1e12, too large for 32 bits, is refused as points, so 3.25
  // stays and the currency is never reached.
  LotteryControl::ApplyUserInfo(R"({"cash": 3.25, "point": 1e12, "currency": "GBP"})");
  EXPECT_FLOAT_EQ(lucky.Cash(), 3.25f);
  EXPECT_EQ(lucky.Point(), 40);
  LotteryControl::ApplyUserInfo("not json");
  EXPECT_FLOAT_EQ(lucky.Cash(), 3.25f);
}

TEST_F(CurrencyTest, OnlyTheTextOneTurnsTheSwitchOnAndBadTextsKeepTheSwitchInForce) {
  SwitchModel& switches = SwitchModel::Instance();
  const struct {
    const char* json;
    bool on;
  } cases[] = {
      {R"({"switch": "1", "open_when": 6, "show_interval": 6})", true},
      {R"({"switch": 1, "open_when": 6, "show_interval": 6})", true},
      {R"({"switch": "true", "open_when": 6, "show_interval": 6})", false},
      {R"({"switch": "01", "open_when": 6, "show_interval": 6})", false},
      {R"({"switch": true, "open_when": 6, "show_interval": 6})", false},
  };
  for (const auto& c : cases) {
    switches.LoadTreasureData(c.json);
    EXPECT_EQ(switches.LotteryAB().bSwitch, c.on) << c.json;
    EXPECT_EQ(switches.bShowCash(), c.on) << c.json;
  }
  // Turns the switch on with an interval of 3, giving the bad texts below a known state to
  // preserve. The last two carry a switch of "0", so applying fields before all of them are read
  // would show up as a switch turned off.
  switches.LoadTreasureData(R"({"switch": "1", "open_when": "4", "show_interval": 3})");
  EXPECT_EQ(switches.LotteryAB().open_when, 4);
  for (const char* bad : {"[]", "{", R"({"switch": "0", "open_when": 6})",
                          R"({"switch": "0", "open_when": "six", "show_interval": 6})"}) {
    switches.LoadTreasureData(bad);
    EXPECT_TRUE(switches.LotteryAB().bSwitch) << bad;
    EXPECT_EQ(switches.LotteryAB().show_interval, 3) << bad;
  }
  EXPECT_TRUE(Logged("Lottery AB: []"));
  // An accepted invite code is cash mode too.
  switches.LoadTreasureData(R"({"switch": "0", "open_when": 6, "show_interval": 6})");
  EXPECT_FALSE(switches.bShowCash());
  // bShowCash is true if either the switch or the invite flag is set; the switch itself is still
  // off here.
  Prefs().SetIsCodeInvited(true);
  EXPECT_TRUE(switches.bShowCash());
}

TEST_F(CurrencyTest, TheHostLotterySceneOpensAtOpenWhenAndEveryIntervalAfter) {
  LotteryAb ab;
  ab.bSwitch = true;
  const struct {
    int n;
    bool opens;
  } cases[] = {{5, false}, {6, true}, {9, false}, {12, true}, {18, true}, {0, false}};
  for (const auto& c : cases) EXPECT_EQ(ab.OpensSceneAfterLevel(c.n), c.opens) << c.n;
  ab.show_interval = 0;  // a bad host value must not divide by zero
  // With no usable interval, the scene opens at open_when alone and does not repeat.
  EXPECT_TRUE(ab.OpensSceneAfterLevel(6));
  EXPECT_FALSE(ab.OpensSceneAfterLevel(12));
  ab.bSwitch = false;
  EXPECT_FALSE(ab.OpensSceneAfterLevel(6));
}

}  // namespace
}  // namespace Tessera
