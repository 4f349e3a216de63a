// DailyClaim: the daily tasks screen's decisions without the screen: the list as it shows
// it (order and planned prizes) and the claim of a task row or a prize node, paid through
// the proxy. The screen and the economy simulator both call these, so a claim follows one
// set of rules.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "rewards/daily/DailyTaskCfg.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

struct DailyListRow {
  DailyTaskCfg cfg;
  std::optional<LotteryCfg> prize;  // none: nothing can be claimed for this row
};

namespace DailyClaim {

// The tasks in the order the list shows them (not claimed, then claimed, each in table
// order), each with the prize the day's plan promises it.
std::vector<DailyListRow> PlanList();

// Runs when the payer has answered: claimed is false when it refused or the prize no
// longer waited.
using Done = std::function<void(bool claimed)>;

// Pays prize for the task of cfg. Once paid, and only while the task waits: the task is
// claimed with the prize's type and group and the claim counts toward the bar; then
// `done` (the screen redraws), then analytics.
void ClaimTask(const DailyTaskCfg& cfg, const LotteryCfg& prize, Done done);

// The same for prize node j (0 or 1); a node's claim does not count toward the bar.
void ClaimNode(int j, const LotteryCfg& prize, Done done);

}  // namespace DailyClaim
}  // namespace Tessera
