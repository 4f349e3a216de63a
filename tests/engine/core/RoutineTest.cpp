/*
 * Pins down when routines run relative to updates, clocks and their owner's life. The small
 * coroutines at file level leave evidence in a shared trace, a counter or a time slot; the fixture
 * starts them on a probe component, steps frames by hand and reads that evidence. Frame numbers
 * and tick counts are exact, so an added or removed Frames call shifts the expected values.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

namespace Engine {
namespace {

// Shared by the probes and recorder routines, so the order of entries shows who ran first. It
// outlives a test, which is why SetUp clears it.
std::vector<std::string> g_trace;

// Records its Update calls and runs the routines the tests give it.
class Probe : public Component {
 public:
  std::string label = "probe";
 protected:
  void Update() override { g_trace.push_back(label + ".Update@" + std::to_string(Time::FrameCount())); }
};

Routine EndOfFrameRecorder() {
  co_await EndOfFrame();
  g_trace.push_back("eof@" + std::to_string(Time::FrameCount()));
}

Routine NextFrameRecorder() {
  g_trace.push_back("begin@" + std::to_string(Time::FrameCount()));
  co_await NextFrame();
  g_trace.push_back("next@" + std::to_string(Time::FrameCount()));
}

Routine WaitGame(double s, double* resumedAt) {
  co_await Seconds(s);
  *resumedAt = Time::GameTime();
}

Routine WaitReal(double s, double* resumedAt) {
  co_await RealSeconds(s);
  *resumedAt = Time::RealtimeSinceStartup();
}

// Ticks once when started and once per frame after that, so three frames give 4. The counter must
// stay valid for as long as the routine can be resumed.
Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame();
  }
}

class RoutineTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_trace.clear();
    object = SceneObject::Create("Holder");
    probe = object->AddComponent<Probe>();
  }
  SceneObject* object = nullptr;
  Probe* probe = nullptr;
};

TEST_F(RoutineTest, EndOfFrameRunsAfterEveryUpdateOfThatFrame) {
  auto* other = SceneObject::Create("Other")->AddComponent<Probe>();
  other->label = "other";
  Frames(1);  // both started and updated once
  // Drops the entries of the first frame, leaving three to count: two updates and the routine's
  // own.
  g_trace.clear();
  probe->StartRoutine(EndOfFrameRecorder());
  Frames(1);
  ASSERT_EQ(g_trace.size(), 3u);
  EXPECT_EQ(g_trace[0], "probe.Update@2");
  EXPECT_EQ(g_trace[1], "other.Update@2");
  // Started between frames, it waits for the end of the next frame, after all updates.
  EXPECT_EQ(g_trace[2], "eof@2");
}

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitAndNeverResumesInTheSameFrame) {
  Frames(1);
  g_trace.clear();
  probe->StartRoutine(NextFrameRecorder());
  EXPECT_EQ(g_trace, (std::vector<std::string>{"begin@1"}));
  Frames(1);
  EXPECT_EQ(g_trace.back(), "next@2");
}

// Resume times start at -1, meaning still waiting. At half speed the 61st frame brings real time
// to 1.017 s but game time to 0.508 s; 60 more frames bring game time to 1.008 s, just past its
// wait.
TEST_F(RoutineTest, GameTimeWaitsFollowTimeScaleAndRealTimeWaitsDoNot) {
  double gameResumed = -1, realResumed = -1;
  Time::SetTimeScale(0.5f);
  probe->StartRoutine(WaitGame(1.0, &gameResumed));
  probe->StartRoutine(WaitReal(1.0, &realResumed));
  Frames(59, 1.0 / 60.0);  // 0.983 s real, 0.49 s game
  EXPECT_LT(realResumed, 0);
  Frames(2, 1.0 / 60.0);
  EXPECT_GE(realResumed, 1.0 - 1e-9);
  EXPECT_LT(gameResumed, 0);  // only about half a second of game time has passed
  Frames(60, 1.0 / 60.0);
  EXPECT_GE(gameResumed, 1.0 - 1e-9);
  EXPECT_LT(gameResumed, 1.0 + 2.0 / 60.0);
}

TEST_F(RoutineTest, StoppedByHandleAndByOwnerDestruction) {
  int a = 0, b = 0;
  RoutineHandle ha = probe->StartRoutine(Forever(&a));
  auto* other = SceneObject::Create("Other")->AddComponent<Probe>();
  other->StartRoutine(Forever(&b));
  Frames(3);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 4);
  probe->StopRoutine(ha);
  EXPECT_FALSE(RoutineScheduler::IsRunning(ha));
  // Destruction takes effect later than StopRoutine: b goes from 4 to 5 in the next frame and then
  // stays, while a is frozen at 4.
  SceneObject::Destroy(other->Owner());
  Frames(3);
  EXPECT_EQ(a, 4);
  // The destroyed owner's routine still ran in the frame of the Destroy call, then ended.
  EXPECT_EQ(b, 5);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

// The single tick comes from the start itself. Deactivation ends the routine at once, before
// another frame can run it.
TEST_F(RoutineTest, DeactivatingTheOwnerEndsItsRoutines) {
  int a = 0;
  RoutineHandle h = probe->StartRoutine(Forever(&a));
  object->SetActive(false);
  EXPECT_FALSE(RoutineScheduler::IsRunning(h));
  Frames(2);
  EXPECT_EQ(a, 1);
}

Routine Thrower(int* after) {
  co_await NextFrame();
  throw std::runtime_error("boom");
  ++*after;
}

// The exception is logged and the scheduler carries on: the other routine still reaches 4 ticks,
// one at the start and three from frames, and is the one left in the count.
TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  int ticks = 0, after = 0;
  probe->StartRoutine(Thrower(&after));
  probe->StartRoutine(Forever(&ticks));
  Frames(3);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(Logged("E: routine ended by an exception: boom"));
  EXPECT_EQ(RoutineScheduler::Count(), 1u);
}

Routine Child(std::vector<std::string>* log) {
  log->push_back("child start");
  co_await Seconds(0.1);
  log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
  log->push_back("parent start");
  co_await Child(log);
  log->push_back("parent resumed");
}

TEST_F(RoutineTest, AwaitingASubRoutineResumesWhenItEnds) {
  std::vector<std::string> log;
  probe->StartRoutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  // Ten frames make 0.2 s, twice the child's wait, so both the child's end and the parent's
  // resumption fit in.
  Frames(10, 0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent resumed"}));
}

TEST_F(RoutineTest, StoppingAParentStopsItsSubRoutine) {
  std::vector<std::string> log;
  RoutineHandle h = probe->StartRoutine(Parent(&log));
  // Parent and child are counted separately, though the test holds a handle to the parent alone.
  EXPECT_EQ(RoutineScheduler::Count(), 2u);
  probe->StopRoutine(h);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
  // Runs well past the child's 0.1 s to show that neither routine wakes up; the log keeps its two
  // start lines.
  Frames(10, 0.02);
  EXPECT_EQ(log.size(), 2u);
}

Routine WaitUntilFlag(const bool* flag, int* resumedFrame) {
  co_await Until([flag] { return *flag; });
  *resumedFrame = static_cast<int>(Time::FrameCount());
}

Routine SelfStopping(RoutineHandle* self, int* ticks) {
  for (;;) {
    ++*ticks;
    // The first tick runs inside StartRoutine, before its result is assigned to the caller's
    // handle. By the second tick the handle is filled in, so the routine can stop itself; it still
    // runs on to its next wait and is not resumed from there.
    if (*ticks == 2) RoutineScheduler::Stop(*self);
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, UntilAndSelfStop) {
  bool flag = false;
  int resumed = -1, ticks = 0;
  probe->StartRoutine(WaitUntilFlag(&flag, &resumed));
  RoutineHandle self;
  self = probe->StartRoutine(SelfStopping(&self, &ticks));
  Frames(3);
  EXPECT_EQ(resumed, -1);
  // Set between frames 3 and 4, so the condition is seen to hold in frame 4.
  flag = true;
  Frames(1);
  EXPECT_EQ(resumed, 4);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(RoutineScheduler::IsRunning(self));
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  int ticks = 0;
  object->SetActive(false);
  // The refused start gives an empty handle, and the body never begins, not even up to its first
  // wait.
  RoutineHandle h = probe->StartRoutine(Forever(&ticks));
  EXPECT_FALSE(h);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(Logged("is inactive"));
}

}  // namespace
}  // namespace Engine
