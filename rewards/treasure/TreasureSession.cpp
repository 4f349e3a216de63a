/*
 * Deals out the plan's entries by opening number and keeps the key, opened and closed counts in
 * step. Begin has to come first, because a new session has no keys and no closed chests, so Open
 * refuses every tap.
 */
#include "rewards/treasure/TreasureSession.h"

#include "rewards/lottery/LotteryControl.h"

namespace Tessera {

void TreasureSession::Begin(const TreasureModel::Plan& plan) {
  m_plan = plan;
  m_opened.fill(false);
  m_openCount = 0;
  m_keyCount = KEYS_PER_VISIT;
  m_closed = TreasureModel::CHEST_COUNT;
}

std::optional<TreasureSession::Opening> TreasureSession::Open(int chest) {
  // The range test stands before the array lookup, so a bad index never reaches m_opened.
  if (chest < 0 || chest >= TreasureModel::CHEST_COUNT || m_opened[static_cast<std::size_t>(chest)]) return std::nullopt;
  if (m_closed <= 0 || m_keyCount <= 0 || m_openCount >= TreasureModel::CHEST_COUNT) return std::nullopt;

  Opening opening;
  opening.planIndex = m_openCount;
  opening.row = TreasureModel::Instance().RowForChest(m_plan[static_cast<std::size_t>(m_openCount)].realType);
  // A Cash chest whose rows are used up falls back to a point prize and shows it as one.
  opening.rewardType = opening.row ? opening.row->RewardType() : TaskRewardType::Point;
  // The draw is counted only here, past both refusals, so a refused tap uses up no row.
  if (opening.row) LotteryControl::Instance().DrawAndCount(*opening.row);
  m_opened[static_cast<std::size_t>(chest)] = true;
  ++m_openCount;
  --m_keyCount;
  --m_closed;
  return opening;
}

TreasureSession::Buttons TreasureSession::ShownButtons() const {
  // After three openings there are 0 keys and 6 closed chests, which gives VideoAndNoThanks; after
  // nine, NextOnly.
  if (m_keyCount > 0 && m_closed > 0) return Buttons::Keys;
  return m_closed > 0 ? Buttons::VideoAndNoThanks : Buttons::NextOnly;
}

int TreasureSession::CashCount() const {
  int c = 0;
  for (const PlanRewardType& entry : m_plan) c += entry.realType == TaskRewardType::Cash;
  return c;
}

}  // namespace Tessera
