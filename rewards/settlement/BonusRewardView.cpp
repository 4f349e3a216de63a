#include "rewards/settlement/BonusRewardView.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "rewards/currency/CurrencyFormat.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/settlement/BonusModel.h"
#include "rewards/settlement/CoinVideo.h"
#include "rewards/settlement/SettlementView.h"
#include "ui/buttons/UIButton.h"
#include "ui/fly/PathAnim.h"
#include "ui/pools/ObjectPool.h"

namespace Tessera {

using Engine::SceneObject;

BonusRewardView::BonusRewardView() = default;
BonusRewardView::~BonusRewardView() = default;

void BonusRewardView::Open(std::int32_t levelNumber, const LotteryCfg& cfg, std::function<void()> callback) {
  m_levelNumber = levelNumber;
  m_cfg = cfg;
  m_callback = std::move(callback);
  Open();
}

BonusRewardView* BonusRewardView::OpenFor(std::int32_t levelNumber, const LotteryCfg& cfg,
                                          std::function<void()> callback) {
  BonusRewardView* view = UIMgr::GetView<BonusRewardView>();
  if (view) view->Open(levelNumber, cfg, std::move(callback));
  return view;
}

bool BonusRewardView::TryOpen(std::int32_t levelNumber, const std::optional<LotteryCfg>& cfg,
                              const std::optional<LotteryCfg>& bonusCfg, std::function<void()> next) {
  if (!BonusModel::Instance().TryTakeBonus(cfg, bonusCfg)) {
    if (next) next();
    return false;
  }
  if (UIMgr::GetState<SettlementView>() == EViewState::Open) UIMgr::GetView<SettlementView>()->Close();
  OpenFor(levelNumber, *bonusCfg, std::move(next));
  return true;
}

void BonusRewardView::ClaimBonus(const LotteryCfg& cfg) {
  // Counted here as the chests and the challenge prize count theirs: the bonus row is a
  // level row, and a draw the host counts but we do not lets our day count fall behind,
  // until the host refuses at its day limit and the refusal marks the row used up for good.
  LotteryControl::Instance().DrawAndCount(cfg);
}

void BonusRewardView::Init() {
  // Above the screen that opened it, its own flying icons included.
  std::vector<Engine::Canvas*> canvases;
  GetSceneObject()->GetComponentsInChildren<Engine::Canvas>(canvases, true);
  for (Engine::Canvas* c : canvases) c->SetSortingOrder(c->SortingOrder() + SORTING_RAISE);

  m_reward = Find("Panel/Reward");
  m_icon = Find("Panel/Reward/icon_money");
  m_iconImage = Find<Engine::Image>("Panel/Reward/icon_money");
  m_text = Find<Engine::Text>("Panel/Reward/icon_money/Text");
  m_balance = Find<Engine::Text>("Panel/CashBar/Text");
  m_flyLayer = Find("Panel/Collect prizes");
  m_giveUp = Find<UIButton>("Panel/GiveUp");
  m_video = Find<UIButton>("Panel/VideoBtn");
  if (UIButton* giveUp = m_giveUp.Get()) {
    giveUp->OnClick([this](UIButton&) {
      Analytics::UploadWithDate("puzzle_bonus_click", "giveup");
      Close();
    });
  }
  if (UIButton* video = m_video.Get()) {
    video->OnClick([this](UIButton&) {
      Analytics::UploadWithDate("puzzle_bonus_click", "video");
      Engine::Ref<SceneObject> alive = GetSceneObject();
      StageToPlatform::WatchVideo([this, alive](const std::string& answer) {
        if (alive) OnVideoAnswer(answer);  // the view may be gone when the host answers
      });
    });
  }

  // The flying icons are parked outside the view, under the view manager, and reused
  // for every path of every opening.
  UIMgr* mgr = UIMgr::Instance();
  SceneObject* home = mgr ? mgr->Owner() : nullptr;
  if (!home) return;
  m_container = ObjectPool::CreatePoolContainer(home, POOL_CONTAINER);
  SceneObject* flyTemplate = Engine::NodeTree::Instantiate(FLY_TEMPLATE, m_container.Get());
  if (!flyTemplate) return;  // logged by the loader; a video then closes the view at once
  m_pool =
      std::make_unique<ObjectPool>(flyTemplate, 1, m_container.Get(), ObjectPool::PoolBehaviour::CanvasGroup);
}

void BonusRewardView::OnShow() {
  StopCoroutine(m_hideReward);
  if (Engine::Image* icon = m_iconImage.Get()) icon->SetSprite("Settlement/cash");
  const LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  if (Engine::Text* text = m_text.Get())
    text->SetText(FormatCashReward(lucky.Currency(), m_cfg.GetRealCash()));
  ShowBalance();
  if (UIButton* video = m_video.Get()) video->SetInteractable(false);
  SetButtonsVisible(true);
  if (SceneObject* reward = m_reward.Get()) reward->SetActive(true);
  m_flying = 0;
  Analytics::UploadWithDate("puzzle_bonus_show", "", std::to_string(m_levelNumber));
}

void BonusRewardView::ShowBalance() {
  const LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  if (Engine::Text* balance = m_balance.Get())
    balance->SetText(FormatCashBalance(lucky.Currency(), lucky.Cash()));
}

void BonusRewardView::AfterOpenTween() {
  if (UIButton* video = m_video.Get()) video->SetInteractable(true);
}

void BonusRewardView::OnVideoAnswer(const std::string& answer) {
  if (!CoinVideo::Watched(answer)) {
    CoinVideo::ShowFailure();
    return;
  }
  ClaimBonus(m_cfg);
  SetButtonsVisible(false);
  StartFly();
}

void BonusRewardView::SetButtonsVisible(bool visible) {
  if (UIButton* b = m_giveUp.Get()) b->Owner()->SetActive(visible);
  if (UIButton* b = m_video.Get()) b->Owner()->SetActive(visible);
}

void BonusRewardView::StartFly() {
  std::vector<PathAnim*> paths;
  if (SceneObject* layer = m_flyLayer.Get()) layer->GetComponentsInChildren<PathAnim>(paths);
  SceneObject* from = m_icon.Get();
  Engine::Ref<SceneObject> alive = GetSceneObject();
  for (PathAnim* path : paths) {
    SceneObject* item = m_pool ? m_pool->GetObject(m_flyLayer.Get()) : nullptr;
    if (!item) break;
    item->Rect().SetLocalScale(1.f);
    std::shared_ptr<PathOption> option = path->Play(item, from);
    if (!option) {
      ObjectPool::ReturnObjectToPool(item);
      continue;
    }
    ++m_flying;
    Engine::Ref<SceneObject> flying(item);
    option->onComplete = [this, alive, flying] {
      if (SceneObject* o = flying.Get()) ObjectPool::ReturnObjectToPool(o);
      if (!alive) return;
      ShowBalance();  // the host's credit shows as soon as it has arrived
      if (--m_flying == 0) Close();
    };
  }
  if (m_flying == 0) {
    // No path could play (a broken template): nothing would ever close the view.
    Engine::Log::Error("[BonusRewardView] StartFly | no fly path played; closing");
    Close();
    return;
  }
  m_hideReward = WaitForSeconds(HIDE_REWARD_AFTER, [this, alive] {
    if (!alive) return;
    if (SceneObject* reward = m_reward.Get()) reward->SetActive(false);
  });
}

void BonusRewardView::OnClose() {
  StopCoroutine(m_hideReward);
  // Runs once per opening, whichever way the view closed; it may open the next screen.
  auto callback = std::move(m_callback);
  m_callback = nullptr;
  if (callback) callback();
}

void BonusRewardView::OnDestroy() {
  if (m_pool) m_pool->DestroyAllObjects();
  m_pool.reset();
  if (SceneObject* container = m_container.Get()) SceneObject::Destroy(container);
}

}  // namespace Tessera
