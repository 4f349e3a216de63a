// LimitRetrieveDialog: the prize of a won limited-time challenge, offered once, after
// the level's reward display. "ClaimBtn" and the "CloseButton" both take the prize: the
// host is asked to draw it and the draw is counted, then the dialog closes. With no
// prize row left the dialog closes and a toast says "No reward!". Closing runs the
// caller's callback, once.
//
// For the level-completion chain:
//   LimitRetrieveDialog::TryOpen([] { /* the next step */ });
// opens the dialog when the prize is due (LimitRewardModel::TryOfferPrize, which marks
// it offered) and runs next when it closes, or runs next at once. Without the view:
// LimitRewardModel::TryOfferPrize, then PayPrize.
//
// Template "UI/LimitRewardGetDialog": the frame "Panel" with the standard
// "CloseButton", "ClaimBtn" and "Reward/icon_money/Text" (the prize).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "framework/views/Dialog.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Tessera {

class LimitRetrieveDialog : public Dialog {
 public:
  static constexpr const char* NO_REWARD = "No reward!";

  std::string Path() const override { return "UI/LimitRewardGetDialog"; }

  // The prize step: opens the dialog when the won prize has not been offered yet and
  // answers true (next runs when it closes); otherwise runs next at once.
  static bool TryOpen(std::function<void()> next);

  using Dialog::Open;
  void Open(std::function<void()> callback);

  const std::optional<LotteryCfg>& Prize() const { return m_lotteryCfg; }

  void Init() override;
  void OnShow() override;
  void OnClose() override {}
  // Back pays the prize as the close button does.
  void OnBack() override { TakePrize("close"); }
  void OnDestroy() override {}
  void Close() override;
  void AfterClose() override;

 private:
  void TakePrize(const char* entrance);

  Engine::Ref<Engine::Text> rewardText;
  std::optional<LotteryCfg> m_lotteryCfg;
  std::function<void()> m_callback;
};

}  // namespace Tessera
