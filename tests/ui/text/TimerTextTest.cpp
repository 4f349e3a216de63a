/*
 * Checks a timer that writes to a text label, first as a pure formatter and then as a live
 * component. The formatter runs over a table of values and expected strings. The live tests share
 * a fixture that puts the label and the timer on one object. They set a direction and a value,
 * call Run, advance simulated frames and read back the value, the label and the running state.
 * Frame counts assume about 60 frames a second, usually with a few spare so a tick cannot fall
 * just outside the window.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"
#include "ui/text/TimerText.h"

namespace Tessera {
namespace {

struct FormatCase {
  float seconds;
  // The first three choose the parts to show; hms adds unit letters, as in "02m:05s".
  bool hour, minute, second, hms;
  const char* shown;
};

class TimerFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimerFormatTest, ShowsTheChosenParts) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(TimerText::Format(c.seconds, c.hour, c.minute, c.second, c.hms), c.shown);
}

// 25 hours, to pass the end of a day: with all three parts the hour stays 25, but 25:01:01 shown
// as hour and minute reads "01:01".
constexpr float H25 = 25 * 3600.f;
INSTANTIATE_TEST_SUITE_P(Formats, TimerFormatTest,
                         ::testing::Values(FormatCase{3725.f, true, true, true, false, "01:02:05"},
                                           FormatCase{3725.f, true, true, true, true, "01h:02m:05s"},
                                           FormatCase{3725.f, false, true, true, false, "02:05"},
                                           FormatCase{3725.f, false, true, true, true, "02m:05s"},
                                           FormatCase{3725.f, true, true, false, false, "01:02"},
                                           FormatCase{3725.f, true, true, false, true, "01h:02m"},
                                           FormatCase{H25, true, true, true, false, "25:00:00"},
                                           FormatCase{H25 + 61.f, true, true, false, false, "01:01"},
                                           FormatCase{3725.f, true, false, true, false, "3725"},
                                           FormatCase{3725.f, false, false, true, true, "3725S"},
                                           FormatCase{42.9f, false, false, false, false, "42"},
                                           FormatCase{0.4f, true, true, true, false, "00:00:00"},
                                           FormatCase{-7.f, true, true, true, false, "00:00:00"},
                                           FormatCase{-7.f, false, false, true, true, "0S"},
                                           FormatCase{59.9996f, false, true, true, false, "01:00"}),
                         [](const ::testing::TestParamInfo<FormatCase>& p) {
                           // The index keeps names unique: two cases show "00:00:00" and become
                           // Case11_000000 and Case12_000000. Colons are dropped because gtest
                           // rejects them in names.
                           std::string name = "Case" + std::to_string(p.index) + "_";
                           for (const char* c = p.param.shown; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

class TimerTextTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    Engine::Canvas* canvas = MakeCanvas("Canvas");
    Engine::SceneObject* o = MakeRect("Timer", canvas->Owner(), {600.f, 100.f});
    text = o->AddComponent<Engine::Text>();
    timer = o->AddComponent<TimerText>();
  }
  Engine::Text* text = nullptr;
  TimerText* timer = nullptr;
};

TEST_F(TimerTextTest, SmallCorrectionsLeaveARunningTimerAlone) {
  timer->countUp = false;
  timer->SetTime(100.f, TimerMethod::Second);
  timer->Run();
  // One second off is ignored while running, and so is two seconds below; three seconds is taken.
  // The method changes even when the value is kept.
  timer->SetTime(101.f, TimerMethod::Frame);
  EXPECT_FLOAT_EQ(timer->timeValue, 100.f);
  EXPECT_EQ(timer->Method(), TimerMethod::Frame);
  timer->SetTime(98.f, TimerMethod::Frame);
  EXPECT_FLOAT_EQ(timer->timeValue, 100.f);
  timer->SetTime(103.f, TimerMethod::Frame);
  EXPECT_FLOAT_EQ(timer->timeValue, 103.f);
  EXPECT_EQ(text->GetText(), "00:01:43");
  timer->SetTime(-5.f, TimerMethod::Second);
  EXPECT_FLOAT_EQ(timer->timeValue, 0.f);
}

TEST_F(TimerTextTest, CountdownTicksEverySecondAndCompletesOnce) {
  int completed = 0;
  timer->countUp = false;
  timer->setCountDownComplete([&] { ++completed; });
  timer->SetTime(3.f, TimerMethod::Second);
  timer->Run();
  // Run logs the state it found on entry, so the first call reports False and the second True.
  EXPECT_TRUE(Logged("I: 倒计时是否在计时:False"));
  timer->Run();
  EXPECT_TRUE(Logged("I: 倒计时是否在计时:True"));
  EXPECT_EQ(text->GetText(), "00:00:03");
  Frames(30);
  EXPECT_EQ(text->GetText(), "00:00:03");  // ticks once a second, not sooner
  Frames(35);
  EXPECT_EQ(text->GetText(), "00:00:02");  // one tick
  // 305 frames in all, about five seconds for a three-second countdown, so a repeated completion
  // would be counted.
  Frames(60 * 4);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_EQ(text->GetText(), "00:00:00");
}

TEST_F(TimerTextTest, AValueAtZeroCompletesAtTheFirstTick) {
  int completed = 0;
  timer->countUp = false;
  timer->onCountDownComplete = [&] { ++completed; };
  // Going below zero leaves the label at zero, yet Run still leads to a completion.
  timer->AddTime(-4);
  EXPECT_EQ(text->GetText(), "00:00:00");
  timer->Run();
  Frames(62);
  EXPECT_EQ(completed, 1);
}

TEST_F(TimerTextTest, CountingUpEveryFrameFollowsRealTime) {
  timer->showHour = false;
  timer->setShowHMS(true);
  timer->SetTime(10.f, TimerMethod::Frame);
  timer->Run();
  // 65 seconds on top of 10 gives 75, shown as one minute fifteen.
  Frames(60 * 65);
  EXPECT_NEAR(timer->timeValue, 75.f, 0.1f);
  EXPECT_EQ(text->GetText(), "01m:15s");
}

TEST_F(TimerTextTest, DisablingPausesAndEnablingResumesWithTheSameValue) {
  timer->countUp = false;
  timer->SetTime(10.f, TimerMethod::Second);
  timer->Run();
  // Just over two seconds, so two ticks: 10 becomes 8. The 300 inactive frames below must take
  // nothing off.
  Frames(125);
  const float before = timer->timeValue;
  EXPECT_NEAR(before, 8.f, 0.1f);
  timer->Owner()->SetActive(false);
  EXPECT_FALSE(timer->IsRunning());
  Frames(300);
  timer->Owner()->SetActive(true);
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_FLOAT_EQ(timer->timeValue, before);
  Frames(65);
  EXPECT_NEAR(timer->timeValue, before - 1.f, 0.1f);
}

// Reactivating the object resumes only a timer that was running when it was disabled, not one
// ended by Stop. AddTime still refreshes the label at once.
TEST_F(TimerTextTest, AStoppedTimerStaysStopped) {
  timer->countUp = false;
  timer->SetTime(10.f, TimerMethod::Second);
  timer->Run();
  timer->Stop();
  timer->Owner()->SetActive(false);
  timer->Owner()->SetActive(true);
  Frames(130);
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_FLOAT_EQ(timer->timeValue, 10.f);
  timer->AddTime(5);
  EXPECT_EQ(text->GetText(), "00:00:15");
}

}  // namespace
}  // namespace Tessera
