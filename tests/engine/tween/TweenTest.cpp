#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "TweenFixture.h"

namespace Engine {
namespace {

struct EasedRow {
  std::optional<Ease> ease;  // none: the default ease
  bool curve;                // use the triangle curve below instead
  float time;
  float expected;
};

TEST_F(TweenTest, ValueFollowsItsEaseAtFixedTimes) {
  // 10 -> 20 over 2 s.
  const EasedRow rows[] = {
      {std::nullopt, false, 1.f, 17.5f},  // default OutQuad
      {Ease::Linear, false, 0.5f, 12.5f},     {Ease::InOutQuad, false, 0.5f, 11.25f},
      {Ease::OutBack, false, 1.f, 20.87697f}, {Ease::InCirc, false, 1.5f, 13.38562f},
      {std::nullopt, true, 0.5f, 15.f},       {std::nullopt, true, 1.f, 20.f},
      {std::nullopt, true, 2.f, 10.f},
  };
  const EaseCurve triangle({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}, EaseCurve::Mode::Linear);
  for (const EasedRow& row : rows) {
    SCOPED_TRACE(row.time);
    float x = 10.f;
    Tween t = Tween::To(&x, 20.f, 2.f);
    if (row.ease) t.SetEase(*row.ease);
    if (row.curve) t.SetEase(triangle);
    Step(row.time / 2.f, 2);
    EXPECT_NEAR(x, row.expected, 1e-4f);
    t.Kill();
  }
}

TEST_F(TweenTest, DelayPassesBeforeOnStartAndTheStartValueIsReadThen) {
  float x = 0.f;
  int starts = 0;
  Tween t = Tween::To(&x, 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
    ++starts;
    x = 4.f;  // set up by OnStart, read as the start right after
  });
  Step(0.25f);
  EXPECT_EQ(starts, 0);
  EXPECT_FALSE(t.IsStarted());
  EXPECT_FLOAT_EQ(x, 0.f);
  x = 2.f;  // someone else moves it during the delay
  Step(0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(x, 4.f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 7.f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 10.f);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FromFixesTheStartValueOfItsOwnType) {
  float x = 100.f;
  Tween::To(&x, 10.f, 1.f).From(0.f).SetEase(Ease::Linear);
  float y = 100.f;
  Tween::To(&y, 10.f, 1.f).From(Vector2{1.f, 1.f}).SetEase(Ease::Linear);
  EXPECT_TRUE(Warned("value type differs"));
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 5.f);
  EXPECT_FLOAT_EQ(y, 55.f);
}

TEST_F(TweenTest, VectorsAndColoursMoveComponentByComponent) {
  Vector2 position{0.f, 10.f};
  Tween::To([&] { return position; }, [&](Vector2 v) { position = v; }, Vector2{10.f, 0.f}, 1.f)
      .SetEase(Ease::Linear);
  Vector3 scale{1.f, 1.f, 1.f};
  Tween::To(&scale, Vector3{3.f, 1.f, -1.f}, 1.f).SetEase(Ease::Linear);
  Color seen;
  Tween::Value(Color{1.f, 0.f, 0.f, 1.f}, Color{0.f, 0.f, 1.f, 0.f}, 1.f, [&](Color c) {
    seen = c;
  }).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(position, (Vector2{5.f, 5.f}));
  EXPECT_EQ(scale, (Vector3{2.f, 1.f, 0.f}));
  EXPECT_EQ(seen, (Color{0.5f, 0.f, 0.5f, 0.5f}));
}

struct LoopRow {
  int loops;
  LoopType type;
  Ease ease;
  float time;
  float expected;
  bool completed;
};

TEST_F(TweenTest, LoopsRestartOrMirrorTheirPasses) {
  // 0 -> 10 over 1 s per pass, stepped in quarters.
  const LoopRow rows[] = {
      {2, LoopType::Restart, Ease::Linear, 1.25f, 2.5f, false},
      {2, LoopType::Restart, Ease::Linear, 2.f, 10.f, true},
      {2, LoopType::Yoyo, Ease::Linear, 1.25f, 7.5f, false},
      {2, LoopType::Yoyo, Ease::OutQuad, 1.25f, 9.375f, false},  // back pass eases as a mirror
      {2, LoopType::Yoyo, Ease::Linear, 2.f, 0.f, true},
      {3, LoopType::Yoyo, Ease::Linear, 2.5f, 5.f, false},
      {INFINITE_LOOPS, LoopType::Restart, Ease::Linear, 10.25f, 2.5f, false},
      {INFINITE_LOOPS, LoopType::Yoyo, Ease::Linear, 11.25f, 7.5f, false},
  };
  for (const LoopRow& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.loops << " loops at " << row.time);
    float x = 0.f;
    int completions = 0;
    Tween t = Tween::To(&x, 10.f, 1.f).SetEase(row.ease).SetLoops(row.loops, row.type).OnComplete([&] {
      ++completions;
    });
    Step(0.25f, static_cast<int>(row.time / 0.25f));
    EXPECT_NEAR(x, row.expected, 1e-4f);
    EXPECT_EQ(completions, row.completed ? 1 : 0);
    EXPECT_EQ(t.IsActive(), !row.completed);
    t.Kill();
  }
}

TEST_F(TweenTest, CompletesOnTheStepThatReachesTheEndDespiteRounding) {
  float x = 0.f;
  int completions = 0;
  Tween t = Tween::To(&x, 1.f, 1.f).OnComplete([&] { ++completions; });
  Step(0.1f, 9);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completions, 0);
  Step(0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(x, 1.f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithoutCompleteFreezesTheValue) {
  float x = 0.f;
  int completions = 0;
  Tween t = Tween::To(&x, 10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Step(0.5f);
  t.Kill();
  Step(1.f);
  EXPECT_FLOAT_EQ(x, 5.f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteRunsToTheEndAtOnce) {
  float x = 0.f;
  std::vector<std::string> events;
  Tween t =
      Tween::To(&x, 10.f, 1.f).SetDelay(3.f).OnStart([&] { events.push_back("start"); }).OnComplete([&] {
        events.push_back("complete");
      });
  t.Kill(true);  // not even started yet
  EXPECT_FLOAT_EQ(x, 10.f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
  EXPECT_FALSE(t.IsActive());

  // An endless tween completes at the end of the pass it is in: here a back pass.
  float y = 0.f;
  int completions = 0;
  Tween endless =
      Tween::To(&y, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(INFINITE_LOOPS, LoopType::Yoyo).OnComplete([&] {
        ++completions;
      });
  Step(0.25f, 5);
  EXPECT_FLOAT_EQ(y, 7.5f);
  endless.Kill(true);
  EXPECT_FLOAT_EQ(y, 0.f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
  float game = 0.f;
  float real = 0.f;
  float realByEnum = 0.f;
  Tween::To(&game, 1.f, 1.f).SetEase(Ease::Linear);
  Tween::To(&real, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
  Tween::To(&realByEnum, 1.f, 1.f).SetEase(Ease::Linear).SetTimeMode(TimeMode::Real);
  Time::SetTimeScale(0.5f);
  Time::BeginFrame(0.2);
  TweenManager::Update();
  EXPECT_FLOAT_EQ(game, 0.1f);
  EXPECT_FLOAT_EQ(real, 0.2f);
  EXPECT_FLOAT_EQ(realByEnum, 0.2f);
  TweenManager::Update(0.f, 0.25f);  // game paused (time scale 0)
  EXPECT_FLOAT_EQ(game, 0.1f);
  EXPECT_FLOAT_EQ(real, 0.45f);
}

TEST_F(TweenTest, LinkedTweenIsANoOpOnceItsObjectIsGone) {
  auto widget = std::make_unique<Widget>();
  int updates = 0;
  int completions = 0;
  Tween t =
      Tween::To(&widget->alpha, 1.f, 1.f).SetLink(widget->Id()).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
      });
  Step(0.25f);
  EXPECT_EQ(updates, 1);
  widget.reset();  // the tween's target memory is gone now; touching it would be caught by ASan
  Step(0.25f);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(TweenManager::ActiveCount(), 0u);
  t.Kill(true);
  t.SetEase(Ease::InBack).OnComplete([&] { ++completions; });
  Step(1.f);
  EXPECT_EQ(completions, 0);

  // Found dead by a handle call, or by a completing kill of its target: still nothing runs.
  auto third = std::make_unique<Widget>();
  Tween byHandle = Tween::To(&third->alpha, 1.f, 1.f).SetLink(third->Id()).OnComplete([&] { ++completions; });
  third.reset();
  byHandle.Kill(true);
  EXPECT_FALSE(byHandle.IsActive());
  auto other = std::make_unique<Widget>();
  Tween::To(&other->alpha, 1.f, 1.f).SetLink(other->Id()).OnComplete([&] { ++completions; });
  ObjectId gone = other->Id();
  other.reset();
  EXPECT_EQ(TweenManager::KillTarget(gone, true), 1);
  Step(1.f);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillTargetStopsOnlyThatObjectsTweens) {
  Widget a;
  Widget b;
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  Tween::To(&x, 10.f, 1.f).SetLink(a.Id());
  Tween::To(&y, 10.f, 1.f).SetLink(a.Id());
  Tween onB = Tween::To(&z, 10.f, 1.f).SetEase(Ease::Linear).SetLink(b.Id());
  Step(0.5f);
  EXPECT_EQ(TweenManager::KillTarget(a.Id()), 2);
  EXPECT_EQ(TweenManager::KillTarget(ObjectId{}), 0);
  const float xAtKill = x;
  Step(0.25f);
  EXPECT_FLOAT_EQ(x, xAtKill);
  EXPECT_FLOAT_EQ(z, 7.5f);
  EXPECT_EQ(TweenManager::KillTarget(b.Id(), true), 1);
  EXPECT_FLOAT_EQ(z, 10.f);
  EXPECT_FALSE(onB.IsActive());
}

TEST_F(TweenTest, CallbackMayKillOrCompleteItsOwnTween) {
  float x = 0.f;
  int updates = 0;
  int completions = 0;
  Tween self;
  self = Tween::To(&x, 10.f, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
    ++updates;
    self.Kill();
  });
  self.OnComplete([&] { ++completions; });
  Step(0.25f, 4);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(x, 2.5f);

  float y = 0.f;
  Tween finisher;
  finisher =
      Tween::To(&y, 10.f, 1.f).OnUpdate([&] { finisher.Kill(true); }).OnComplete([&] { ++completions; });
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(y, 10.f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksStartAndKillOtherTweensSafelyDuringAnUpdate) {
  float a = 0.f;
  float b = 0.f;
  float c = 0.f;
  float chained = 0.f;
  Tween later;
  Tween created;
  Tween::To(&a, 10.f, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
    if (later.IsActive()) later.Kill();  // created after this one: must not move this frame
    if (!created.IsActive()) created = Tween::To(&c, 10.f, 1.f).SetEase(Ease::Linear);
  });
  later = Tween::To(&b, 10.f, 1.f);
  // When the first pass ends, a second one takes over the same value.
  Tween::To(&chained, 10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] {
    Tween::To(&chained, 0.f, 1.f).SetEase(Ease::Linear);
  });
  Step(0.5f);
  EXPECT_FLOAT_EQ(b, 0.f);
  EXPECT_FLOAT_EQ(c, 0.f);  // starts with the next update
  Step(0.5f);
  EXPECT_FLOAT_EQ(c, 5.f);
  EXPECT_FLOAT_EQ(chained, 10.f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(chained, 5.f);
}

TEST_F(TweenTest, ResetFromACallbackStopsEverythingSafely) {
  float a = 0.f;
  float b = 0.f;
  Tween::To(&a, 10.f, 1.f).OnUpdate([] { TweenManager::Reset(); });
  Tween::To(&b, 10.f, 1.f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(b, 0.f);
  EXPECT_EQ(TweenManager::ActiveCount(), 0u);
  Tween::To(&b, 10.f, 1.f).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_FLOAT_EQ(b, 5.f);
}

TEST_F(TweenTest, StaleHandlesAreSafeNoOpsEvenAfterTheSlotIsReused) {
  float x = 0.f;
  Tween old = Tween::To(&x, 1.f, 0.5f);
  Step(0.5f);
  ASSERT_FALSE(old.IsActive());
  const std::size_t pool = TweenManager::PoolSize();

  float y = 0.f;
  Tween fresh = Tween::To(&y, 10.f, 1.f).SetEase(Ease::Linear);
  EXPECT_EQ(TweenManager::PoolSize(), pool);  // the finished tween's slot is reused
  EXPECT_FALSE(old == fresh);
  old.Kill();
  old.SetDelay(5.f).SetEase(Ease::InBack).SetLoops(3).Pause().OnComplete([] { FAIL(); });
  EXPECT_FALSE(old.IsActive());
  EXPECT_FLOAT_EQ(old.Duration(), 0.f);
  Step(0.5f);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FLOAT_EQ(y, 5.f);

  Tween empty;
  empty.Kill(true);
  EXPECT_FALSE(empty.SetEase(Ease::Linear).IsActive());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(TweenTest, FinishedTweensGoBackToThePool) {
  std::vector<float> values(64, 0.f);
  std::size_t pool = 0;
  for (int round = 0; round < 3; ++round) {
    for (float& v : values) Tween::To(&v, 1.f, 0.25f);
    Step(0.25f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    if (round == 0) pool = TweenManager::PoolSize();
  }
  EXPECT_GE(pool, values.size());
  EXPECT_EQ(TweenManager::PoolSize(), pool);
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
  float x = 0.f;
  Tween t = Tween::To(&x, 10.f, 1.f).SetEase(Ease::Linear);
  Step(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 2.5f);
  t.Play();
  Step(0.25f);
  EXPECT_FLOAT_EQ(x, 5.f);
}

TEST_F(TweenTest, TimingChangesAfterTheStartAreRefused) {
  float x = 0.f;
  Tween t = Tween::To(&x, 10.f, 1.f).SetEase(Ease::Linear);
  Step(0.5f);
  t.SetDelay(2.f).SetLoops(3);
  EXPECT_TRUE(Warned("SetDelay ignored"));
  EXPECT_TRUE(Warned("SetLoops ignored"));
  Step(0.5f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(x, 10.f);

  EXPECT_FALSE(Tween::To(static_cast<float*>(nullptr), 1.f, 1.f).IsActive());
  EXPECT_FALSE(Tween::To(
                   std::function<float()>(), [](float) {}, 1.f, 1.f)
                   .IsActive());
  EXPECT_TRUE(Warned("getter and a setter"));
}

}  // namespace
}  // namespace Engine
