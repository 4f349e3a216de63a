#include "framework/clock/TimeMgr.h"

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

void TimeMgr::ResetInstance() { Slot().reset(); }

DateTime TimeMgr::NowTime() const {
  return m_NetTime.AddSeconds(Engine::Time::RealtimeSinceStartup() - m_LastSyncTime);
}

void TimeMgr::SyncTime(const DateTime& dt) {
  const DateTime t = isUseNetTime ? dt : DateTime::Now();
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (prefs.InstallTime() == 0.0) prefs.SetInstallTime(t.ToUnixSeconds());
  m_NetTime = t;
  m_LastSyncTime = Engine::Time::RealtimeSinceStartup();
}

int TimeMgr::DayAfterInstall() const {
  const DateTime today = NowTime().Date();
  const DateTime installDay = TimeUtil::GetTimeByStamp(PlayerPrefsMgr::Instance().InstallTime()).Date();
  // Both are local midnights of a zone-free wall clock, so the difference is whole days.
  return static_cast<int>((today.Ticks() - installDay.Ticks()) / 86400000);
}

std::string TimeMgr::GetDayAfterInstall() const {
  const int days = DayAfterInstall();
  if (days > 7) return "day 8+";
  return "day " + std::to_string(days);
}
