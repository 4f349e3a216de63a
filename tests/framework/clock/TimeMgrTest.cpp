#include "framework/clock/TimeMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "support/TempDir.h"

namespace {

// Runs the test in a given device time zone.
class TimeMgrTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    Engine::Log::SetStderr(false);
    setenv("TZ", GetParam(), 1);
    tzset();
    Engine::Time::Reset();
    Engine::PlayerPrefs::Open(dir.Path());
    PlayerPrefsMgr::ResetInstance();
    TimeMgr::ResetInstance();
  }
  void TearDown() override {
    TimeMgr::ResetInstance();
    PlayerPrefsMgr::ResetInstance();
    Engine::PlayerPrefs::Close();
    unsetenv("TZ");
    tzset();
  }
  // Real time passes (what the frame loop reports).
  static void Pass(double seconds) { Engine::Time::BeginFrame(seconds); }
  static DateTime Local(int y, int mo, int d, int h, int mi = 0) { return *DateTime::FromParts(y, mo, d, h, mi); }
  TempDir dir;
};

TEST_P(TimeMgrTest, NowFollowsRealTimeSinceTheSyncNotTheDeviceClock) {
  Pass(100.0);  // the game has been running for a while before the sync
  TimeMgr& clock = TimeMgr::Instance();
  clock.SyncTime(Local(2026, 3, 14, 9, 30));
  EXPECT_EQ(clock.NowTime(), Local(2026, 3, 14, 9, 30));
  Pass(90.5);
  EXPECT_EQ(clock.NowTime().ToString(), "2026-03-14 09:31:30");
  EXPECT_EQ(clock.NowTime().Millisecond(), 500);
  EXPECT_EQ(clock.LoginTime(), Local(2026, 3, 14, 9, 30));
}

TEST_P(TimeMgrTest, InstallDayLabelAcrossLocalMidnights) {
  TimeMgr& clock = TimeMgr::Instance();
  clock.SyncTime(Local(2026, 5, 1, 12, 0));
  EXPECT_EQ(PlayerPrefsMgr::Instance().InstallTime(), Local(2026, 5, 1, 12, 0).ToUnixSeconds());
  EXPECT_EQ(clock.GetDayAfterInstall(), "day 0");
  Pass(11 * 3600 + 59 * 60);  // 23:59 the same day
  EXPECT_EQ(clock.GetDayAfterInstall(), "day 0");
  Pass(120);  // 00:01 the next day
  EXPECT_EQ(clock.GetDayAfterInstall(), "day 1");
  Pass(6 * 86400.0);
  EXPECT_EQ(clock.GetDayAfterInstall(), "day 7");
  Pass(86400.0);
  EXPECT_EQ(clock.GetDayAfterInstall(), "day 8+");
}

TEST_P(TimeMgrTest, AnInstallJustAfterMidnightIsOfThatDay) {
  TimeMgr& clock = TimeMgr::Instance();
  clock.SyncTime(*DateTime::FromParts(2026, 12, 31, 0, 0, 30));
  EXPECT_EQ(clock.GetDayAfterInstall(), "day 0");
  // A store written before install times were kept to the second still reads.
  PlayerPrefsMgr::Instance().SetString("_InstallTime", "1.798675e+09");
  EXPECT_EQ(PlayerPrefsMgr::Instance().InstallTime(), 1798675000.0);
}

TEST_P(TimeMgrTest, LaterSyncMovesNowButNeverTheInstallTime) {
  TimeMgr& clock = TimeMgr::Instance();
  clock.SyncTime(Local(2026, 5, 1, 12, 0));
  const double install = PlayerPrefsMgr::Instance().InstallTime();
  Pass(30.0);
  clock.SyncTime(Local(2026, 5, 8, 20, 0));
  EXPECT_EQ(clock.NowTime(), Local(2026, 5, 8, 20, 0));
  EXPECT_EQ(PlayerPrefsMgr::Instance().InstallTime(), install);
  EXPECT_EQ(clock.DayAfterInstall(), 7);
}

TEST_P(TimeMgrTest, NoInstallTimeReadsAsDayEightPlus) {
  TimeMgr& clock = TimeMgr::Instance();
  clock.SyncTime(Local(2026, 5, 1, 12, 0));
  // A store that lost its install time reads the install date as 1970-01-01.
  PlayerPrefsMgr::Instance().SetInstallTime(0.0);
  EXPECT_EQ(clock.GetDayAfterInstall(), "day 8+");
}

// The loading screen reports itself before the server time is in: its label counts on
// the device's date (never from the year 1), and the sync then takes over.
TEST_P(TimeMgrTest, BeforeTheFirstSyncTheLabelCountsOnTheDeviceDate) {
  const DateTime deviceNoon = DateTime::Now().Date().AddSeconds(12 * 3600.0);
  struct Case {
    bool fresh;          // no install time yet
    int installDaysAgo;  // below 0: a device clock set before the install date
    const char* label;
  } cases[] = {{true, 0, "day 0"}, {false, 0, "day 0"}, {false, 3, "day 3"}, {false, 9, "day 8+"}, {false, -5, "day 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installDaysAgo);
    TimeMgr::ResetInstance();
    const double install = c.fresh ? 0.0 : deviceNoon.AddDays(-c.installDaysAgo).ToUnixSeconds();
    PlayerPrefsMgr::Instance().SetInstallTime(install);
    EXPECT_EQ(TimeMgr::Instance().GetDayAfterInstall(), c.label);
  }
  // A fresh install synchronised a year after the device's date: the server decides.
  PlayerPrefsMgr::Instance().SetInstallTime(deviceNoon.AddDays(-2).ToUnixSeconds());
  TimeMgr::Instance().SyncTime(deviceNoon.AddDays(365));
  EXPECT_EQ(TimeMgr::Instance().GetDayAfterInstall(), "day 8+");
}

INSTANTIATE_TEST_SUITE_P(Zones, TimeMgrTest, ::testing::Values("Asia/Tokyo", "America/New_York", "UTC"),
                         [](const auto& param) {
                           std::string name = param.param;
                           for (char& c : name) {
                             if (c == '/') c = '_';
                           }
                           return name;
                         });

}  // namespace
