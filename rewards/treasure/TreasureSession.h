// TreasureSession: one visit of the chest screen without the screen: nine chests, the
// keys on the screen and the plan, used in order of opening whichever chest is tapped.
// The screen draws what this answers; the economy tools play visits through it.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "rewards/lottery/LotteryCfg.h"
#include "rewards/treasure/TreasureModel.h"

namespace Tessera {

class TreasureSession {
 public:
  static constexpr int KEYS_PER_VISIT = 3;

  // What the screen shows after an opening or a video.
  enum class Buttons { Keys, VideoAndNoThanks, NextOnly };

  struct Opening {
    int planIndex = 0;                          // the plan entry this opening used
    TaskRewardType rewardType = TaskRewardType::Point;  // what the chest shows
    std::optional<LotteryCfg> row;              // the row drawn; none: the chest is empty
  };

  // A new visit: every chest closed, three keys and a fresh plan.
  void Begin(const TreasureModel::Plan& plan);
  // Opens chest i with the next plan entry. None, and nothing changes, when the chest is
  // open already, no key or no plan entry is left.
  std::optional<Opening> Open(int chest);
  // A watched video: three more keys.
  void AddVideoKeys() { m_keyCount += KEYS_PER_VISIT; }

  Buttons ShownButtons() const;
  // Cash entries of the plan that really pay cash (the header's "x{0}").
  int CashCount() const;
  int KeyCount() const { return m_keyCount; }
  int OpenCount() const { return m_openCount; }
  int ClosedCount() const { return m_closed; }
  bool IsOpen(int chest) const { return m_opened[static_cast<std::size_t>(chest)]; }
  const TreasureModel::Plan& Plan() const { return m_plan; }

 private:
  TreasureModel::Plan m_plan{};
  std::array<bool, TreasureModel::CHEST_COUNT> m_opened{};
  int m_openCount = 0;
  int m_keyCount = 0;
  int m_closed = 0;
};

}  // namespace Tessera
