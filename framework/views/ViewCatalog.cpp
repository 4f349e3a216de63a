#include "framework/views/ViewCatalog.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/Banner.h"
#include "framework/views/DontDestroyBehaviour.h"
#include "framework/views/MainView.h"
#include "framework/views/Spinner.h"
#include "framework/views/UIBlank.h"
#include "framework/views/UIMgr.h"
#include "framework/views/ViewRegistry.h"
#include "framework/views/WaitingView.h"
#include "rewards/daily/DailyTaskItem.h"
#include "rewards/daily/DailyTaskView.h"
#include "rewards/display/CashRewardView.h"
#include "ui/buttons/EventTriggerListener.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/LinkText.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/TimerText.h"
#include "ui/text/Toast.h"

namespace Tessera {

// The views of the game. A class joins this list when it is built; the ones still to
// come, with the screen they belong to:
//   SettlementView, CoinRewardDialog, BonusRewardView    level bonus and settlement
//   TreasureView                                          treasure chests
//   InviteDialog, InviteRewardDialog, InviteToastDialog   invite codes
//   LimitRewardDialog, LimitRetrieveDialog                limited-time reward
//   NetTipDialog, RateDialog, ThanksDialog, UpdateDialog  host prompts
//   SettingView, HelpView                                 settings and help
//   LoadingView                                           start-up
//   LevelView                                             level map
//   GameView                                              game screen
//   InGameView, ShopView                                  with the game model (gems)
void RegisterViews() {
  ViewRegistry::Register<Banner>();
  ViewRegistry::Register<MainView>();
  ViewRegistry::Register<Toast>();
  ViewRegistry::Register<WaitingView>();
  ViewRegistry::Register<CashRewardView>();
  ViewRegistry::Register<DailyTaskView>();
}

void RegisterViewComponents() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register<UIMgr>("UIMgr");
  ComponentRegistry::Register<UIBlank>("UIBlank");
  ComponentRegistry::Register<DontDestroyBehaviour>("DontDestroyBehaviour");
  ComponentRegistry::Register<Spinner>("Spinner");
  ComponentRegistry::Register<TimerText>("TimerText");
  ComponentRegistry::Register<LinkText>("LinkText");
  ComponentRegistry::Register<LinkImageText>("LinkImageText");
  ComponentRegistry::Register<TextSpacing>("TextSpacing");
  ComponentRegistry::Register<UIButton>("UIButton");
  ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
  ComponentRegistry::Register<DailyTaskItem>("DailyTaskItem");
}

}  // namespace Tessera
