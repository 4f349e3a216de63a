/*
 * Runs the game's clock from a reference pair, m_NetTime and m_LastSyncTime, that SyncTime sets
 * and NowTime extends by the elapsed engine time. The install moment lives in PlayerPrefsMgr as a
 * Unix timestamp and is turned back into a local date for counting days.
 */
#include "framework/clock/TimeMgr.h"

#include <algorithm>
#include <memory>

#include "engine/core/Time.h"
#include "framework/prefs/PlayerPrefsMgr.h"

namespace {
std::unique_ptr<TimeMgr>& Slot() {
  static std::unique_ptr<TimeMgr> instance;
  return instance;
}
}  // namespace

TimeMgr& TimeMgr::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<TimeMgr>();
  return *slot;
}

// References taken from Instance() earlier dangle after this; the next Instance() call makes a
// new, unsynchronised clock.
void TimeMgr::ResetInstance() { Slot().reset(); }

DateTime TimeMgr::NowTime() const {
  // Before the first SyncTime this is MinValue plus the time since start, a date in year 1.
  return m_NetTime.AddSeconds(Engine::Time::RealtimeSinceStartup() - m_LastSyncTime);
}

void TimeMgr::SyncTime(const DateTime& dt) {
  const DateTime t = isUseNetTime ? dt : DateTime::Now();
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // A stored 0.0 means not recorded yet, so later synchronisations leave the install time alone.
  if (prefs.InstallTime() == 0.0) prefs.SetInstallTime(t.ToUnixSeconds());
  m_NetTime = t;
  m_LastSyncTime = Engine::Time::RealtimeSinceStartup();
  m_synced = true;
}

namespace {
// Counts midnights passed, not 24-hour spans: installed at 23:59 and asked at 00:01 gives 1. The
// result is negative when now lies on an earlier date.
int DaysFromInstall(const DateTime& now, double installTime) {
  const DateTime today = now.Date();
  const DateTime installDay = TimeUtil::GetTimeByStamp(installTime).Date();
  // Both are local midnights of a zone-free wall clock, so the difference is whole days.
  return static_cast<int>((today.Ticks() - installDay.Ticks()) / 86400000);
}
}  // namespace

int TimeMgr::DayAfterInstall() const {
  return DaysFromInstall(NowTime(), PlayerPrefsMgr::Instance().InstallTime());
}

std::string TimeMgr::GetDayAfterInstall() const {
  int days = 0;
  if (m_synced) {
    days = DayAfterInstall();
  } else if (const double install = PlayerPrefsMgr::Instance().InstallTime(); install != 0.0) {
    // A device clock set before the install date still reads as the install day.
    days = std::max(0, DaysFromInstall(DateTime::Now(), install));
  }
  if (days > 7) return "day 8+";
  return "day " + std::to_string(days);
}
