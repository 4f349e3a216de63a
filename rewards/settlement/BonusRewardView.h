// BonusRewardView: the level bonus, an extra cash prize offered for a rewarded video
// after every few cash level rewards (BonusModel decides when). "GiveUp" closes it; a
// watched video asks the host to pay the prize and sends cash icons flying along the
// template's fly paths to the cash counter; the view closes when the last one lands.
// Whatever way it closes, the caller's callback runs then.
//
// Entry points for the level-completion chain:
//   BonusRewardView::TryOpen(level, cfg, bonusCfg, next): the bonus step: when the bonus
//     is due (one of today's bonuses is then used up) the settlement screen closes and
//     the bonus opens with next as its callback; otherwise next runs at once.
//   BonusRewardView::OpenFor(level, bonusCfg, callback): opens it unconditionally.
// Without a view (tools): BonusModel::TryTakeBonus is the decision, and ClaimBonus(cfg)
// what a watched video does.
//
// Template "UI/BonusRewardView": the frame "Panel" with "Reward/icon_money" (the prize
// image) and its "Text", the buttons "GiveUp" and "VideoBtn", "CashBar/Text" (the
// balance the icons fly to) and "Collect prizes", whose PathAnim children are the fly
// paths (at least one: after a video the view closes only through them).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/views/Dialog.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessera {

class ObjectPool;
class UIButton;

class BonusRewardView : public Dialog {
 public:
  static constexpr int SORTING_RAISE = 40;
  static constexpr const char* FLY_TEMPLATE = "Prefabs/FlyCash";
  static constexpr const char* POOL_CONTAINER = "pool_container";
  static constexpr float HIDE_REWARD_AFTER = 1.f;  // seconds after the icons start

  BonusRewardView();
  ~BonusRewardView() override;

  EViewType ViewType() const override { return EViewType::Guide; }

  using Dialog::Open;
  void Open(std::int32_t levelNumber, const LotteryCfg& cfg, std::function<void()> callback);
  static BonusRewardView* OpenFor(std::int32_t levelNumber, const LotteryCfg& cfg,
                                  std::function<void()> callback);
  // The bonus step; true when the bonus opened.
  static bool TryOpen(std::int32_t levelNumber, const std::optional<LotteryCfg>& cfg,
                      const std::optional<LotteryCfg>& bonusCfg, std::function<void()> next);
  // A watched bonus video: the host draws the row and credits it; the answer is not
  // needed here (the next refresh of the user information shows the cash).
  static void ClaimBonus(const LotteryCfg& cfg);

  // The host's answer to the video: watched claims the prize and starts the icons;
  // anything else shows "Video_failure" and leaves the view as it is.
  void OnVideoAnswer(const std::string& answer);
  // Icons still in the air.
  int Flying() const { return m_flying; }
  const LotteryCfg& Cfg() const { return m_cfg; }

  void Init() override;
  void OnShow() override;
  void OnClose() override;
  void OnDestroy() override;
  // The opening animation ended: the video button takes taps from now on.
  void AfterOpenTween() override;

 private:
  void StartFly();
  void SetButtonsVisible(bool visible);
  void ShowBalance();

  LotteryCfg m_cfg;
  std::function<void()> m_callback;
  std::int32_t m_levelNumber = 0;
  int m_flying = 0;
  std::unique_ptr<ObjectPool> m_pool;
  Engine::Ref<Engine::SceneObject> m_container;
  Engine::Ref<Engine::SceneObject> m_reward;
  Engine::Ref<Engine::SceneObject> m_icon;
  Engine::Ref<Engine::SceneObject> m_flyLayer;
  Engine::Ref<Engine::Image> m_iconImage;
  Engine::Ref<Engine::Text> m_text;
  Engine::Ref<Engine::Text> m_balance;
  Engine::Ref<UIButton> m_giveUp;
  Engine::Ref<UIButton> m_video;
  Engine::RoutineHandle m_hideReward;
};

}  // namespace Tessera
