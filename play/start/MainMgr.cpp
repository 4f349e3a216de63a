/*
 * Enters the main scene and decides whether a new day has begun. Start marks the run and calls
 * OnGameEnter, which sets up the daily systems, signs in and then opens the views. That order
 * matters, because a new day's sign-in calls into DailyTaskProxy and resets counters before the
 * map is shown. Later returns to the foreground go through OnResume, which refreshes values
 * without signing in.
 */
#include "play/start/MainMgr.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/clock/DateTime.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/IView.h"
#include "framework/views/UIMgr.h"
#include "host/BannerSwitch.h"
#include "host/prompts/UpdateDialog.h"
#include "host/prompts/VersionModel.h"
#include "play/GameModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/daily/DailyCustomControl.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/limit/LimitRewardModel.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/lottery/LotteryModel.h"
#include "rewards/settlement/BonusModel.h"
#include "rewards/treasure/TreasureModel.h"
#include "screens/help/HelpView.h"

namespace Tessera {
namespace {

// The level map is reached by name: the main scene runs (and logs the gap) while it is
// missing.
void OpenByName(const char* name) {
  if (IView* view = UIMgr::GetView(name)) view->Open();
}

}  // namespace

void MainMgr::Start() {
  GameModel& game = GameModel::Instance();
  // LoadingView reads this flag: once set, the next loading bar takes 1 second instead of 7.
  game.InGame = true;
  game.UpdateNewCashUser();
  OnGameEnter();
}

void MainMgr::OnGameEnter() {
  BannerSwitch::ShowBanner(true);
  const bool cash = SwitchModel::Instance().bShowCash();
  DailyCustomControl::Instance().Init();
  DailyTaskProxy& daily = DailyTaskProxy::Instance();
  daily.OnInit();
  daily.OnLoadAB(cash);
  if (!cash) LocalDailyControl::Init();
  const bool firstEver = SignIn();
  OpenByName("LevelView");
  // Opened after the map, and just when SignIn found no stored day at all.
  if (firstEver && cash) {
    if (HelpView* help = UIMgr::GetView<HelpView>()) help->Open(true);
  }
  daily.OnGameLaunch();
  if (VersionModel::Instance().NeedUpdate()) {
    if (UpdateDialog* dialog = UIMgr::GetView<UpdateDialog>()) dialog->Open();
  }
}

bool MainMgr::SignIn() { return SignIn(TimeMgr::Instance().NowTime()); }

// Days are compared as whole numbers built from year, month and day, so a later date is a larger
// number. If the clock has been set back, last is above today and nothing is reset or stored.
bool MainMgr::SignIn(const DateTime& now) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  const int today = now.DayNumber();
  const int last = prefs.LastOpenGameDay();
  if (last == -1) {
    prefs.SetLastOpenGameDay(today);
    FirstSignInToday();
    return true;
  }
  if (last >= today) return false;
  // Takes the number apart again: a last four digits of 1231 give month 12 and day 31.
  const std::optional<DateTime> lastDay = DateTime::FromParts(last / 10000, last % 10000 / 100, last % 100);
  if (lastDay) {
    // For the log alone: 172800 seconds between the two dates give 2 days.
    const long days = std::lround(now.Date().SecondsSince(*lastDay) / 86400.0);
    Engine::Log::Info("隔了" + std::to_string(days) + "天登陆!");
  } else {
    // A stored day that is no date (a damaged store): today starts afresh all the same.
    Engine::Log::Error("[MainMgr] SignIn | the stored day " + std::to_string(last) + " is not a date");
  }
  // From here a second sign-in on the same day stops at the comparison above, so the counters are
  // not cleared twice.
  prefs.SetLastOpenGameDay(today);
  FirstSignInToday();
  return false;
}

// Reached from both the very first sign-in and a later day's. It clears the counters without
// checking the date, so a direct call resets them at once.
void MainMgr::FirstSignInToday() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  prefs.SetHasGetRewardInChallengeToday(0);
  prefs.SetTimesForChallengeFailedToday(0);
  prefs.SetTreasureViewShowTimesToday(0);
  LotteryModel::Instance().CleanTimesInTodayTimes();
  TreasureModel::Instance().CleanTimesInTodayTimes();
  DailyTaskProxy::Instance().OnFirstSignInToday();
  BonusModel::Instance().RefillDailyLimit();
}

void MainMgr::OnApplicationPause(bool paused) {
  // The pause itself needs no work; false means the app is back.
  if (!paused) OnResume();
}

void MainMgr::OnResume() {
  LotteryControl::Instance().GetCredits();
  GameModel::Instance().UpdateNewHandLimit();
  LimitRewardModel::Instance().UpdateNewHandLimit();
}

}  // namespace Tessera
