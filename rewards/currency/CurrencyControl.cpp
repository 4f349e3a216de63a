/*
 * Pays out a coin reward and shows it in the reward view, or opens the offer of VIDEO_COINS coins.
 */
#include "rewards/currency/CurrencyControl.h"

#include "framework/views/UIMgr.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/lottery/LotteryABCfg.h"
#include "rewards/settlement/CoinRewardDialog.h"

namespace Tessera {

LotteryCfg CurrencyControl::CoinRewardCfg(std::int32_t coinReward) {
  LotteryABCfg ab;
  // The amount travels in the cash field; rewardtype is what marks it as coins.
  ab.rewardtype = ToInt(TaskRewardType::Coin);
  ab.cash = coinReward;
  LotteryCfg cfg;
  cfg.CloneFrom(ab);
  return cfg;
}

void CurrencyControl::OpenCoinReward(std::int32_t coinReward, std::function<void()> callback) {
  CurrencyModel& coins = CurrencyModel::Instance();
  // Added before the view is looked up, so the balance grows even if there is no view.
  coins.SetCoin(coins.Coin() + coinReward);
  if (CashRewardView* view = UIMgr::GetView<CashRewardView>())
    view->Open(CoinRewardCfg(coinReward), std::move(callback));
}

void CurrencyControl::OpenCoinReward() {
  if (CoinRewardDialog* offer = UIMgr::GetView<CoinRewardDialog>()) offer->Open(VIDEO_COINS, {}, false);
}

}  // namespace Tessera
