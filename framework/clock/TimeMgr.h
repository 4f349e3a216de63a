// TimeMgr: the game's clock. Every rule that pays out or changes with the day reads
// "now" from here: the server time given at the last synchronisation plus the real
// time that has passed since (the engine's time since start, which the player cannot
// change), never the device clock. Also records the install moment once and gives the
// install-day label analytics events carry. A process-wide singleton made on first use.
#pragma once
#include <string>

#include "framework/clock/DateTime.h"

class TimeMgr {
 public:
  static TimeMgr& Instance();
  static void ResetInstance();

  // True from construction: synchronise from the server time given. False would use
  // the device clock instead.
  bool isUseNetTime = true;

  // m_NetTime plus the real seconds since the last synchronisation.
  DateTime NowTime() const;
  DateTime LoginTime() const { return m_NetTime; }

  // Moves the reference to dt (local time); records the install time on the first call.
  void SyncTime(const DateTime& dt);

  // Whole calendar days from the install date to today's date, in local time.
  int DayAfterInstall() const;
  // "day 0" .. "day 7", then "day 8+". Events sent before the first synchronisation (the
  // loading screen's own) have no "now" yet: they count on the device's date, and a
  // fresh install, whose install time the first synchronisation records, is on day 0.
  std::string GetDayAfterInstall() const;

 private:
  DateTime m_NetTime = DateTime::MinValue();
  double m_LastSyncTime = 0.0;
  bool m_synced = false;
};

class TimeUtil {
 public:
  // 1970-01-01 00:00 universal time plus seconds, in the device's local time.
  static DateTime GetTimeByStamp(double seconds) { return DateTime::FromUnixSeconds(seconds); }
};
