/*
 * Shows a single prize that the caller hands over and continues the caller's chain when it is
 * dismissed. Open stores the prize and the callback, OnShow picks the image and text from the
 * stored prize, and the mask button closes the view and then runs the callback. RewardText needs
 * no open view, so other screens can format a prize the same way.
 */
#include "rewards/display/CashRewardView.h"

#include <cstdio>
#include <vector>

#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/config/ConfigMgr.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

// The row is copied, so the caller's own may go away while the view is up. Both fields are set
// before opening because OnShow reads the prize.
void CashRewardView::Open(const LotteryCfg& cfg, std::function<void()> callback) {
  m_cfg = cfg;
  m_callback = std::move(callback);
  Open();
}

std::string CashRewardView::RewardText(const LotteryCfg& cfg) {
  if (cfg.RewardType() == TaskRewardType::Cash) {
    DailyTaskProxy& proxy = DailyTaskProxy::Instance();
    char amount[64];
    // Two decimals are always written, so 1.5 becomes "1.50" after the currency and a blank.
    std::snprintf(amount, sizeof amount, "%.2f", static_cast<double>(proxy.GetRealCash(cfg)));
    return proxy.DailyOption().Currency + " " + amount;
  }
  return std::to_string(cfg.cash);
}

void CashRewardView::Init() {
  // Above whatever screen opened it, the flying icons of that screen included.
  std::vector<Engine::Canvas*> canvases;
  GetSceneObject()->GetComponentsInChildren<Engine::Canvas>(canvases, true);
  // The same raise for each canvas keeps their order among themselves: 0 and 5 become 40 and 45.
  // It adds to the current order, so running it twice would raise them twice.
  for (Engine::Canvas* c : canvases) c->SetSortingOrder(c->SortingOrder() + SORTING_RAISE);
  if (auto* mask = Find<UIButton>("Panel/Mask")) {
    mask->OnClick([this](UIButton&) {
      Close();
      // The callback may open the next screen of a chain; it runs once per display.
      auto callback = std::move(m_callback);
      // Emptied before the call, so a callback that opens this view again does not lose the new
      // callback it stores.
      m_callback = nullptr;
      if (callback) callback();
    });
  }
  const ConfigMgr& config = ConfigMgr::Instance();
  if (auto* title = Find<Engine::Text>("Panel/Title")) title->SetText(config.GetMessage("REWARD_TITLE"));
  if (auto* hint = Find<Engine::Text>("Panel/Hint")) hint->SetText(config.GetMessage("TAP_TO_CONTINUE"));
  rewardIcon = Find<Engine::Image>("Panel/Reward/icon_money");
  rewardText = Find<Engine::Text>("Panel/Reward/icon_money/Text");
}

void CashRewardView::OnShow() {
  const char* sprite = nullptr;
  switch (m_cfg.RewardType()) {
    case TaskRewardType::Cash:
      sprite = "Settlement/cash";
      break;
    case TaskRewardType::Point:
      sprite = "Settlement/integration";
      break;
    case TaskRewardType::Coin:
      sprite = "Settlement/coin";
      break;
    // Another reward type leaves the sprite null: the icon keeps its present image, and the text
    // is the plain whole amount.
    default:
      break;
  }
  if (Engine::Image* icon = rewardIcon.Get()) {
    if (sprite) icon->SetSprite(sprite);
    icon->SetNativeSize();
  }
  if (Engine::Text* text = rewardText.Get()) text->SetText(RewardText(m_cfg));
}

}  // namespace Tessera
