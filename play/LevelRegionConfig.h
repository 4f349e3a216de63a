// The level region tables. Integer arithmetic throughout; level numbers start at 1.
#pragma once
#include "play/ILevelRegionConfig.h"

namespace Tessera {

// Before the limited-time challenge is won: every other level pays up to 100, then one
// in five up to 1100, then one in ten.
class LevelRegionConfig final : public ILevelRegionConfig {
 public:
  std::int32_t GetCashCount(std::int32_t levelNumber) const override;
  void SetRewardHint(PlanRewardType& planReward, std::int32_t key) const override;
  LevelRegion GetRegion(std::int32_t levelNumber) const override;
};

// Once the challenge is won the cash levels thin out sooner: one in five up to 500,
// one in ten up to 1000, then one in twenty.
class LimitRegionConfig final : public ILevelRegionConfig {
 public:
  std::int32_t GetCashCount(std::int32_t levelNumber) const override;
  void SetRewardHint(PlanRewardType& planReward, std::int32_t key) const override;
  LevelRegion GetRegion(std::int32_t levelNumber) const override;
};

}  // namespace Tessera
