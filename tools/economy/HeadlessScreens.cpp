#include "tools/economy/HeadlessScreens.h"

#include <array>
#include <optional>

#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyModel.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/limit/LimitRewardModel.h"
#include "rewards/settlement/BonusRewardView.h"
#include "rewards/settlement/CoinVideo.h"
#include "rewards/settlement/SettlementView.h"
#include "rewards/treasure/TreasureModel.h"
#include "rewards/treasure/TreasureSession.h"

namespace Tools::Economy {

using namespace Tessera;

void HeadlessScreens::OpenNetTip(Next retry, Next giveUp) {
  // The simulated device is always online; a tip would only come from a fault.
  (void)giveUp;
  if (retry) retry();
}

void HeadlessScreens::OpenSettlement(std::int32_t levelNumber) {
  (void)levelNumber;
  // The screen offers coins for a video each time it shows; the player takes it at most
  // once a level.
  if (!m_tally.coinVideo && Chance(m_profile.coinVideo) && Chance(m_profile.watchVideo)) {
    m_tally.coinVideo = true;
    CoinVideo::Pay(SettlementView::coinReward, {}, false);
  }
  m_settlementOpen = true;
  m_settlementClosed = false;
}

void HeadlessScreens::CloseSettlement() {
  if (!m_settlementOpen) return;
  m_settlementOpen = false;
  m_settlementClosed = true;
}

void HeadlessScreens::OpenReward(const LotteryCfg& cfg, Next next) {
  (void)cfg;  // the draw was made before the display; it only shows the answer
  if (next) next();
}

void HeadlessScreens::OpenLimitPrize(Next next) {
  m_tally.limitPrize = LimitRewardModel::Instance().PayPrize();
  if (next) next();
}

void HeadlessScreens::OpenBonus(std::int32_t levelNumber, const LotteryCfg& bonusCfg, Next next) {
  (void)levelNumber;
  m_tally.bonusOffered = true;
  if (Chance(m_profile.takeBonus) && Chance(m_profile.watchVideo)) {
    m_tally.bonusTaken = true;
    BonusRewardView::ClaimBonus(bonusCfg);
  }
  if (next) next();
}

void HeadlessScreens::OpenTreasure(std::int32_t levelNumber, Next next) {
  (void)levelNumber;
  if (Chance(m_profile.openChests)) {
    TreasureSession session;
    session.Begin(TreasureModel::Instance().MakePlan());
    // Each opening draws the next plan entry's row, whichever chest is tapped.
    for (int chest = 0; chest < TreasureModel::CHEST_COUNT;) {
      if (session.KeyCount() == 0) {
        // Out of keys: the screen offers a video for three more, or "no thanks".
        if (session.ShownButtons() != TreasureSession::Buttons::VideoAndNoThanks ||
            !Chance(m_profile.keyVideo) || !Chance(m_profile.watchVideo))
          break;
        session.AddVideoKeys();
      }
      if (session.Open(chest++)) ++m_tally.chestsOpened;
    }
  }
  if (next) next();
}

void HeadlessScreens::OfferDailyTasks() {
  DailyModel& model = DailyModel::Instance();
  if (!model.HasTaskToClaim()) return;
  // The screen plans its nodes' prizes as it shows, then its list; a claim keeps both.
  IDailyProgressPlan& plan = DailyTaskProxy::Instance().DailyProgress();
  std::array<std::optional<LotteryCfg>, DailyModel::ProgressNum> nodePrize;
  for (int j = 0; j < DailyModel::ProgressNum; ++j)
    nodePrize[static_cast<std::size_t>(j)] = plan.PrepareProgressReward(j);
  const auto count = [this](bool claimed) { m_tally.tasksClaimed += claimed; };
  for (const DailyListRow& row : DailyClaim::PlanList()) {
    const TaskState* state = model.GetStateByTaskCfg(row.cfg);
    if (!state || state->state != TaskStateEnum::ToClaim || !row.prize) continue;
    if (Chance(m_profile.claimTasks)) DailyClaim::ClaimTask(row.cfg, *row.prize, count);
  }
  auto& nodes = model.ProgressStateList();
  for (int j = 0; j < DailyModel::ProgressNum && j < static_cast<int>(nodes.size()); ++j) {
    const auto& prize = nodePrize[static_cast<std::size_t>(j)];
    if (nodes[static_cast<std::size_t>(j)].state != TaskStateEnum::ToClaim || !prize) continue;
    if (Chance(m_profile.claimTasks)) DailyClaim::ClaimNode(j, *prize, count);
  }
}

}  // namespace Tools::Economy
