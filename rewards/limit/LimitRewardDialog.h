// LimitRewardDialog: the limited-time challenge: the cash prize and the time left of
// the hour, counting down every frame. It closes by itself when the time is up, and at
// once when it is opened after the hour. Opened when the challenge starts and by the
// game screen's limited-time button.
//
// For the level-play chain, on the way back to the level map:
//   LimitRewardDialog::StartIfDue(cashMode, newCashUser, furthestLevel);
// starts the challenge once (LimitRewardModel::TryStart, callable without the view)
// and opens this dialog when it did.
//
// Template "UI/LimitRewardDialog": the frame "Panel" with the standard "CloseButton"
// and "OkBtn" (both close it), "Content/TimeBg/TimeText" (a TimerText) and
// "Reward/icon_money/Text" (the prize).
#pragma once
#include <cstdint>

#include "framework/views/Dialog.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Tessera {

class TimerText;

class LimitRewardDialog : public Dialog {
 public:
  // Starts the challenge when it is due and opens the dialog; answers whether it started.
  static bool StartIfDue(bool cashMode, bool newCashUser, std::int32_t furthestLevel);

  // The countdown again from the clock: running from the seconds left, or the dialog
  // closes when none are left.
  void UpdateCountdown();

  void Init() override;
  void OnShow() override;
  void UpdateData(int code) override;
  void OnClose() override;
  void OnDestroy() override {}
  void Close() override;

 private:
  Engine::Ref<TimerText> m_timerText;
  Engine::Ref<Engine::Text> rewardText;
};

}  // namespace Tessera
