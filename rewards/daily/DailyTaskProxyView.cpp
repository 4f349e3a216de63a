// The proxy's steps that open the daily tasks screen.
#include "framework/views/UIMgr.h"
#include "rewards/daily/DailyModel.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/daily/DailyTaskView.h"

namespace Tessera {

void DailyTaskProxy::OnGameLaunch() {
  DailyModel::Instance().CheckToResetTask();
  TryToShowDailyTaskView();
}

void DailyTaskProxy::TryToShowDailyTaskView() {
  if (!DailyModel::Instance().HasTaskToClaim()) return;
  if (DailyTaskView* view = UIMgr::GetView<DailyTaskView>()) view->Open();
}

}  // namespace Tessera
