/*
 * Shared rules for coin videos: what counts as watched, how the coins are paid and how a failure
 * is shown.
 */
#include "rewards/settlement/CoinVideo.h"

#include "engine/util/Number.h"
#include "framework/views/UIMgr.h"
#include "rewards/currency/CurrencyControl.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "ui/text/Toast.h"

namespace Tessera::CoinVideo {

bool Watched(const std::string& answer) {
  const std::optional<std::int64_t> value = Engine::Number::ParseInt<std::int64_t>(answer);
  // An answer that gives no number counts as not watched, just like 0 or a negative one.
  return value && *value > 0;
}

void Pay(std::int32_t amount, std::function<void()> callback, bool showReward) {
  // Reported before the branch, so the daily task advances whether or not the reward display is
  // used.
  DailyTaskProxy::Instance().FinishTask(TaskType::GET_COIN_BY_VIDEO);
  if (showReward) {
    CurrencyControl::Instance().OpenCoinReward(amount, std::move(callback));
    return;
  }
  CurrencyModel& coins = CurrencyModel::Instance();
  coins.SetCoin(coins.Coin() + amount);
  if (callback) callback();
}

void ShowFailure() {
  if (Toast* toast = UIMgr::GetView<Toast>()) toast->Open("Video_failure");
}

}  // namespace Tessera::CoinVideo
