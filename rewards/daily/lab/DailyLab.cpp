/*
 * Runs the daily tasks without the rest of the game around them. Start sets the clock, lets the go
 * handlers report straight to the task proxy, loads the proxy's mode and then does the sign-in and
 * launch steps in that order. After that Update only keeps the coin text in step with the balance.
 */
#include "rewards/daily/lab/DailyLab.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/daily/DailyCustomControl.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/daily/DailyTaskView.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void DailyLab::Start() {
  Engine::SceneObject* root = Owner();
  if (Engine::SceneObject* o = root->Find("Bar/Coins")) m_coins = o->GetComponent<Engine::Text>();
  if (Engine::SceneObject* o = root->Find("Bar/Daily")) {
    if (auto* button = o->GetComponent<UIButton>()) {
      button->OnClick([](UIButton&) {
        if (DailyTaskView* view = UIMgr::GetView<DailyTaskView>()) view->Open();
      });
    }
  }

  // Start-up syncs the clock with the host's server time; the bench uses the device's.
  TimeMgr::Instance().SyncTime(DateTime::Now());
  DailyCustomControl& control = DailyCustomControl::Instance();
  control.Init();
  control.goLevel = [] { DailyTaskProxy::Instance().FinishTask(TaskType::LEVEL_FINISH); };
  control.goCoinVideo = [] { DailyTaskProxy::Instance().FinishTask(TaskType::GET_COIN_BY_VIDEO); };
  DailyTaskProxy& proxy = DailyTaskProxy::Instance();
  proxy.OnInit();
  // Either switch is enough for cash mode. Without it the local control is set up as well, after
  // the proxy has been told the mode.
  const bool cash = SwitchModel::Instance().PreCheck() || SwitchModel::Instance().bShowCash();
  proxy.OnLoadAB(cash);
  if (!cash) LocalDailyControl::Init();
  // The day's first sign-in, as the main scene does it.
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  const int today = TimeMgr::Instance().NowTime().DayNumber();
  // The test is for a different day, not a later one, so a clock set back also counts as a new
  // day. It needs the clock synced above.
  if (prefs.LastOpenGameDay() != today) {
    prefs.SetLastOpenGameDay(today);
    proxy.OnFirstSignInToday();
  }
  proxy.OnGameLaunch();
  Engine::Log::Info(std::string("[DailyLab] Start | cash mode ") + (cash ? "on" : "off"));
}

void DailyLab::Update() {
  const int coins = CurrencyModel::Instance().Coin();
  // The shown value starts at -1, so a balance of 0 is still drawn on the first frame; later the
  // text is rebuilt only on a change.
  if (coins == m_shownCoins) return;
  m_shownCoins = coins;
  if (Engine::Text* text = m_coins.Get()) text->SetText("Coins: " + std::to_string(coins));
}

}  // namespace Tessera
