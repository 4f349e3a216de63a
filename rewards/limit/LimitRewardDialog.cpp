/*
 * Shows the running challenge: the prize text and a countdown that closes the dialog at zero.
 * StartIfDue lets LimitRewardModel decide and store the start, then opens the view. While the
 * dialog is shown it is registered with that model, so a NewHandLimitUpdate notice sets the
 * countdown again from the clock. The seconds come from the model each time, so the timer display
 * holds no state that must be saved.
 */
#include "rewards/limit/LimitRewardDialog.h"

#include "engine/gui/Text.h"
#include "framework/views/UIMgr.h"
#include "play/GameModel.h"
#include "rewards/currency/CurrencyFormat.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/limit/LimitParticles.h"
#include "rewards/limit/LimitRewardModel.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/TimerText.h"

namespace Tessera {

bool LimitRewardDialog::StartIfDue(bool cashMode, bool newCashUser, std::int32_t furthestLevel) {
  // The answer is about the challenge, not the view: once TryStart has stored the start, true is
  // returned even if GetView yields no dialog.
  if (!LimitRewardModel::Instance().TryStart(cashMode, newCashUser, furthestLevel)) return false;
  if (LimitRewardDialog* dialog = UIMgr::GetView<LimitRewardDialog>()) dialog->Open();
  return true;
}

void LimitRewardDialog::Init() {
  if (auto* close = Find<UIButton>("Panel/CloseButton")) close->OnClick([this](UIButton&) { Close(); });
  // The big button of the card only closes it too: the challenge runs by itself.
  if (auto* ok = Find<UIButton>("Panel/OkBtn")) ok->OnClick([this](UIButton&) { Close(); });
  m_timerText = Find<TimerText>("Panel/Content/TimeBg/TimeText");
  rewardText = Find<Engine::Text>("Panel/Reward/icon_money/Text");
  if (TimerText* timer = m_timerText.Get()) timer->countUp = false;
}

void LimitRewardDialog::OnShow() {
  SetLimitParticles(GetSceneObject(), true);
  UpdateCountdown();
  LimitRewardModel& model = LimitRewardModel::Instance();
  model.RegisterDataUpdate(this);
  if (const std::optional<LotteryCfg> row = model.PrizeRow()) {
    if (Engine::Text* text = rewardText.Get())
      text->SetText(FormatCashReward(LuckyLotteryModel::Instance().Currency(), row->GetRealCash()));
  }
}

void LimitRewardDialog::UpdateCountdown() {
  const double left = LimitRewardModel::Instance().SecondsLeft();
  TimerText* timer = m_timerText.Get();
  if (left <= 0 || !timer) {
    Close();
    return;
  }
  // Stopping first lets a notice that arrives in mid-count restart the timer from the fresh
  // seconds.
  timer->Stop();
  timer->SetTime(static_cast<float>(left), TimerMethod::Frame);
  timer->setCountDownComplete([this] { Close(); });
  timer->Run();
}

void LimitRewardDialog::UpdateData(int code) {
  if (code == ToInt(ENotice::NewHandLimitUpdate)) UpdateCountdown();
}

void LimitRewardDialog::Close() {
  SetLimitParticles(GetSceneObject(), false);
  Dialog::Close();
}

void LimitRewardDialog::OnClose() {
  // Unregistering comes before the timer stops, so a later model notice cannot reach
  // UpdateCountdown and start the timer again.
  LimitRewardModel::Instance().UnRegisterDataUpdate(this);
  if (TimerText* timer = m_timerText.Get()) timer->Stop();
  // The game screen's countdown reads the same clock: let it refresh now.
  GameModel::Instance().UpdateNewHandLimit();
}

}  // namespace Tessera
