/*
 * Offers a limited-time prize and pays it whichever button is pressed. TryOpen asks the model for
 * an offer, OnShow keeps a copy of the prize row, TakePrize draws it and closes, and AfterClose
 * continues the caller's chain. A held row means the prize is still unpaid.
 */
#include "rewards/limit/LimitRetrieveDialog.h"

#include "engine/gui/Text.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "rewards/currency/CurrencyFormat.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/limit/LimitParticles.h"
#include "rewards/limit/LimitRewardModel.h"
#include "rewards/lottery/LotteryControl.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Toast.h"

namespace Tessera {

// The next step is run on both paths: at once, with false returned, if there is no offer or no
// view, otherwise after the dialog has closed.
bool LimitRetrieveDialog::TryOpen(std::function<void()> next) {
  LimitRetrieveDialog* dialog =
      LimitRewardModel::Instance().TryOfferPrize() ? UIMgr::GetView<LimitRetrieveDialog>() : nullptr;
  if (!dialog) {
    if (next) next();
    return false;
  }
  dialog->Open(std::move(next));
  return true;
}

void LimitRetrieveDialog::Open(std::function<void()> callback) {
  m_callback = std::move(callback);
  Open();
}

void LimitRetrieveDialog::Init() {
  if (auto* close = Find<UIButton>("Panel/CloseButton"))
    close->OnClick([this](UIButton&) { TakePrize("close"); });
  if (auto* claim = Find<UIButton>("Panel/ClaimBtn"))
    claim->OnClick([this](UIButton&) { TakePrize("claim"); });
  rewardText = Find<Engine::Text>("Panel/Reward/icon_money/Text");
}

void LimitRetrieveDialog::OnShow() {
  SetLimitParticles(GetSceneObject(), true);
  m_lotteryCfg = LimitRewardModel::Instance().PrizeRow();
  // Without a row the reward text stays as it was, and a press on either button leads to the
  // no-reward toast.
  if (!m_lotteryCfg) return;
  if (Engine::Text* text = rewardText.Get())
    text->SetText(FormatCashReward(LuckyLotteryModel::Instance().Currency(), m_lotteryCfg->GetRealCash()));
}

void LimitRetrieveDialog::TakePrize(const char* entrance) {
  if (IsClosing()) return;  // a second tap while it shrinks must not pay twice
  Analytics::UploadWithDate("puzzle_limited_click", entrance);
  if (!m_lotteryCfg) {
    Close();
    if (Toast* toast = UIMgr::GetView<Toast>()) toast->OpenMsg(NO_REWARD);
    return;
  }
  LotteryControl::Instance().DrawAndCount(*m_lotteryCfg);
  // Dropped once paid, so the same row can't be drawn again.
  m_lotteryCfg.reset();
  Close();
}

// The sparkles stop as closing begins and not when it ends.
void LimitRetrieveDialog::Close() {
  SetLimitParticles(GetSceneObject(), false);
  Dialog::Close();
}

void LimitRetrieveDialog::AfterClose() {
  Dialog::AfterClose();
  // The chain's next step may open other screens: it runs once per offer.
  auto callback = std::move(m_callback);
  // Cleared before the call, so a next step that opens this dialog again keeps the callback it
  // hands over.
  m_callback = nullptr;
  if (callback) callback();
}

}  // namespace Tessera
