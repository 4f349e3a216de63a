/*
 * Fills two registries with the reward types, so that the view and scene systems can work with
 * them without including their headers. This is the one place that includes them all, and a new
 * reward view or component needs its line here.
 */
#include "rewards/RewardCatalog.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/ViewRegistry.h"
#include "rewards/daily/DailyTaskItem.h"
#include "rewards/daily/DailyTaskView.h"
#include "rewards/daily/lab/DailyLab.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/invite/InviteDialog.h"
#include "rewards/invite/InviteRewardDialog.h"
#include "rewards/invite/InviteToastDialog.h"
#include "rewards/limit/LimitRetrieveDialog.h"
#include "rewards/limit/LimitRewardDialog.h"
#include "rewards/settlement/BonusRewardView.h"
#include "rewards/settlement/CoinRewardDialog.h"
#include "rewards/settlement/SettlementView.h"
#include "rewards/settlement/lab/SettlementLab.h"
#include "rewards/treasure/TreasureItem.h"
#include "rewards/treasure/TreasureView.h"
#include "rewards/treasure/lab/RewardChainLab.h"

namespace Tessera {

void RegisterRewardTypes() {
  // Views are registered by type alone, with no name given here.
  ViewRegistry::Register<BonusRewardView>();
  ViewRegistry::Register<CashRewardView>();
  ViewRegistry::Register<CoinRewardDialog>();
  ViewRegistry::Register<DailyTaskView>();
  ViewRegistry::Register<InviteDialog>();
  ViewRegistry::Register<InviteRewardDialog>();
  ViewRegistry::Register<InviteToastDialog>();
  ViewRegistry::Register<LimitRetrieveDialog>();
  ViewRegistry::Register<LimitRewardDialog>();
  ViewRegistry::Register<SettlementView>();
  ViewRegistry::Register<TreasureView>();
  // Components are registered under a string, which is how a scene's "type" field refers to them.
  // Changing the string breaks scenes that use it, while renaming the class alone does not.
  Engine::ComponentRegistry::Register<DailyTaskItem>("DailyTaskItem");
  Engine::ComponentRegistry::Register<DailyLab>("DailyLab");
  Engine::ComponentRegistry::Register<SettlementLab>("SettlementLab");
  Engine::ComponentRegistry::Register<TreasureItem>("TreasureItem");
  Engine::ComponentRegistry::Register<RewardChainLab>("RewardChainLab");
}

}  // namespace Tessera
