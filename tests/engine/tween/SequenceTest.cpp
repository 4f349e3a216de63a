#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace Engine {
namespace {

class SequenceTest : public TweenTest {
 protected:
  // A linear 0 -> 1 tween that logs its start and end.
  Tween Logged(float* value, float duration, const std::string& name) {
    return Tween::To(value, 1.f, duration)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { log.push_back(name + " start"); })
        .OnComplete([this, name] { log.push_back(name + " end"); });
  }
  std::function<void()> Note(const std::string& text) {
    return [this, text] { log.push_back(text); };
  }

  std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceItemsOnOneTimeline) {
  // A 0..1, B 0..0.5 (joined), interval to 1.5, callback at 1.5, C 1.5..2.5,
  // D inserted at 0.25..0.75, callback inserted at 0.75.
  const std::vector<std::string> expected = {"A start", "B start", "D start", "B end", "D end", "cb 0.75",
                                             "A end",   "cb 1.5",  "C start", "C end", "done"};
  struct Values {
    float a = 0.f, b = 0.f, c = 0.f, d = 0.f;
  };
  auto build = [&](Values& v) {
    return Tween::Sequence()
        .Append(Logged(&v.a, 1.f, "A"))
        .Join(Logged(&v.b, 0.5f, "B"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("cb 1.5"))
        .Append(Logged(&v.c, 1.f, "C"))
        .Insert(0.25f, Logged(&v.d, 0.5f, "D"))
        .InsertCallback(0.75f, Note("cb 0.75"))
        .OnComplete(Note("done"));
  };

  Values v;
  Sequence s = build(v);
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(v.a, 0.25f);
  EXPECT_FLOAT_EQ(v.b, 0.5f);
  EXPECT_FLOAT_EQ(v.d, 0.f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(v.b, 1.f);
  EXPECT_FLOAT_EQ(v.d, 0.5f);
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(v.a, 1.f);
  EXPECT_FLOAT_EQ(v.d, 1.f);
  EXPECT_FLOAT_EQ(v.c, 0.f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(v.c, 0.f);
  Step(0.25f, 2);
  EXPECT_FLOAT_EQ(v.c, 0.5f);
  EXPECT_TRUE(s.IsActive());
  Step(0.25f, 2);
  EXPECT_FLOAT_EQ(v.c, 1.f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(log, expected);

  // One long frame crossing everything fires the same events in the same order.
  log.clear();
  Values once;
  build(once);
  Step(3.f);
  EXPECT_EQ(log, expected);
  EXPECT_FLOAT_EQ(once.a, 1.f);
  EXPECT_FLOAT_EQ(once.c, 1.f);
}

TEST_F(SequenceTest, PrependIntervalAndDelayShiftTheTimeline) {
  float a = 0.f;
  float b = 0.f;
  int starts = 0;
  Tween::Sequence()
      .Append(Tween::To(&a, 1.f, 1.f).SetEase(Ease::Linear))
      .PrependInterval(0.5f)
      .Join(Tween::To(&b, 1.f, 1.f).SetEase(Ease::Linear))  // joins A where A now is
      .SetDelay(0.25f)
      .OnStart([&] { ++starts; });
  Step(0.25f);
  EXPECT_EQ(starts, 1);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, EaseOfASequenceShapesItsWholeTimeline) {
  // A dialog frame: to 1.1 in 0.2 s, then to 1 in 0.05 s, quadratic ease-out overall.
  float scale = 0.f;
  Sequence s = Tween::Sequence()
                   .Append(Tween::To(&scale, 1.1f, 0.2f).SetEase(Ease::Linear))
                   .Append(Tween::To(&scale, 1.f, 0.05f).SetEase(Ease::Linear))
                   .SetEase(Ease::OutQuad);
  Step(0.0625f);  // 1/4 of the time -> 7/16 of the timeline = 0.109375 s
  EXPECT_NEAR(scale, 1.1f * 0.546875f, 1e-5f);
  Step(0.0625f);  // 1/2 -> 3/4 of the timeline = 0.1875 s
  EXPECT_NEAR(scale, 1.1f * 0.9375f, 1e-5f);
  Step(0.0625f);  // 3/4 -> 15/16 = 0.234375 s: the second tween, from 1.1, is 0.6875 along
  EXPECT_NEAR(scale, 1.1f - 0.1f * 0.6875f, 1e-5f);
  Step(0.0625f);
  EXPECT_FLOAT_EQ(scale, 1.f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwardsWithoutRefiringCallbacks) {
  float x = 0.f;
  float y = 0.f;
  int completions = 0;
  Tween::Sequence()
      .Append(Tween::To(&x, 10.f, 1.f).SetEase(Ease::Linear))
      .AppendCallback(Note("end of x"))
      .Append(Tween::To(&y, 10.f, 1.f).SetEase(Ease::Linear))
      .InsertCallback(0.5f, Note("middle of x"))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completions; });
  Step(0.25f, 6);
  EXPECT_FLOAT_EQ(x, 10.f);
  EXPECT_FLOAT_EQ(y, 5.f);
  Step(0.25f, 4);  // 2.5 s: back pass at 1.5
  EXPECT_FLOAT_EQ(y, 5.f);
  EXPECT_FLOAT_EQ(x, 10.f);
  Step(0.25f, 4);  // 3.5 s: back pass at 0.5, y has gone back to its start
  EXPECT_FLOAT_EQ(y, 0.f);
  EXPECT_FLOAT_EQ(x, 5.f);
  Step(0.25f, 2);
  EXPECT_FLOAT_EQ(x, 0.f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"middle of x", "end of x"}));
}

TEST_F(SequenceTest, RestartLoopsRewindEveryItemAndRunCallbacksEachPass) {
  float x = 0.f;
  float y = 0.f;
  int callbacks = 0;
  int completions = 0;
  Tween::Sequence()
      .Append(Logged(&x, 1.f, "x"))
      .Insert(0.5f, Tween::To(&y, 1.f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++callbacks; })
      .SetLoops(3)
      .OnComplete([&] { ++completions; });
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(y, 0.5f);
  Step(0.25f, 2);  // second pass at 0.25: y is back at its start, waiting for 0.5
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_FLOAT_EQ(y, 0.f);
  EXPECT_EQ(callbacks, 1);
  Step(0.25f, 7);
  EXPECT_EQ(callbacks, 3);
  EXPECT_FLOAT_EQ(y, 1.f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(x, 1.f);
  // The nested tween starts once; it ends once per pass.
  EXPECT_EQ(log, (std::vector<std::string>{"x start", "x end", "x end", "x end"}));
}

TEST_F(SequenceTest, EndlessSequenceFiresEveryPassCrossedInOneUpdate) {
  int ticks = 0;
  Sequence s =
      Tween::Sequence().AppendInterval(0.25f).AppendCallback([&] { ++ticks; }).SetLoops(INFINITE_LOOPS);
  Step(1.f);
  EXPECT_EQ(ticks, 4);
  Step(0.125f);
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(s.IsActive());
  EXPECT_FLOAT_EQ(s.Duration(), -1.f);
}

TEST_F(SequenceTest, JoinedDelayedTweensStartOneAfterAnother) {
  // The reward fly: item i leaves after i * 0.1 s, all joined in one sequence.
  float pos[3] = {0.f, 0.f, 0.f};
  int started = 0;
  int completions = 0;
  Sequence s = Tween::Sequence();
  for (int i = 0; i < 3; ++i) {
    s.Join(Tween::To(&pos[i], 1.f, 1.f).SetEase(Ease::Linear).SetDelay(0.1f * i).OnStart([&] { ++started; }));
  }
  s.OnComplete([&] { ++completions; });
  EXPECT_NEAR(s.Duration(), 1.2f, 1e-6f);
  Step(0.05f);
  EXPECT_EQ(started, 1);
  Step(0.05f, 2);
  EXPECT_EQ(started, 2);
  EXPECT_NEAR(pos[0], 0.15f, 1e-5f);
  EXPECT_NEAR(pos[1], 0.05f, 1e-5f);
  EXPECT_FLOAT_EQ(pos[2], 0.f);
  Step(0.05f, 21);
  EXPECT_EQ(started, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(pos[2], 1.f);
}

TEST_F(SequenceTest, SequenceInsideASequence) {
  float x = 0.f;
  float y = 0.f;
  Sequence inner = Tween::Sequence()
                       .Append(Tween::To(&x, 1.f, 1.f).SetEase(Ease::Linear))
                       .AppendCallback(Note("inner end"));
  Sequence outer = Tween::Sequence().AppendInterval(0.5f).Append(inner).Append(
      Tween::To(&y, 1.f, 1.f).SetEase(Ease::Linear));
  inner.AppendInterval(5.f);  // locked once nested
  EXPECT_TRUE(Warned("inside another sequence"));
  EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
  Step(0.5f, 2);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 1.f);
  EXPECT_EQ(log, (std::vector<std::string>{"inner end"}));
  Step(0.5f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  outer.Kill();
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, LoopingSequenceInsideAYoyoPlaysBackPassByPass) {
  float x = 0.f;
  int completions = 0;
  Sequence inner = Tween::Sequence().Append(Tween::To(&x, 1.f, 1.f).SetEase(Ease::Linear)).SetLoops(2);
  Tween::Sequence().Append(inner).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
  Step(0.25f, 6);  // forward, inner pass 1 at 0.5
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(0.25f, 4);  // back pass at 1.5: inner pass 1 at 0.5 again
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(0.25f, 3);  // back at 0.75: inner pass 0 at 0.75
  EXPECT_FLOAT_EQ(x, 0.75f);
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(x, 0.f);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KillingAChildDropsItAndKillingTheSequenceKillsAll) {
  float x = 0.f;
  float y = 0.f;
  int completions = 0;
  Tween b = Tween::To(&y, 1.f, 1.f);
  Sequence s =
      Tween::Sequence().Append(Tween::To(&x, 1.f, 1.f).SetEase(Ease::Linear)).Append(b).OnComplete([&] {
        ++completions;
      });
  Step(0.5f);
  b.Kill(true);  // inside a sequence: only drops out
  EXPECT_FALSE(b.IsActive());
  EXPECT_FLOAT_EQ(y, 0.f);
  Step(1.f);
  EXPECT_FLOAT_EQ(x, 1.f);
  EXPECT_FLOAT_EQ(y, 0.f);
  EXPECT_TRUE(s.IsActive());  // keeps its length
  Step(0.5f);
  EXPECT_EQ(completions, 1);

  Tween child = Tween::To(&x, 0.f, 1.f);
  Sequence other = Tween::Sequence().Append(child);
  other.Kill();
  EXPECT_FALSE(child.IsActive());
  EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(SequenceTest, CompletingASequenceRunsWhatIsLeftOnce) {
  float x = 0.f;
  float y = 0.f;
  Sequence s = Tween::Sequence()
                   .Append(Logged(&x, 1.f, "x"))
                   .AppendCallback(Note("between"))
                   .Append(Logged(&y, 1.f, "y"))
                   .OnComplete(Note("done"));
  Step(0.25f);
  s.Kill(true);
  EXPECT_FLOAT_EQ(x, 1.f);
  EXPECT_FLOAT_EQ(y, 1.f);
  EXPECT_EQ(log, (std::vector<std::string>{"x start", "x end", "between", "y start", "y end", "done"}));

  // A callback completing its own sequence: the rest still fires exactly once.
  log.clear();
  Sequence self;
  self = Tween::Sequence()
             .AppendInterval(1.f)
             .InsertCallback(0.5f,
                             [&] {
                               log.push_back("killer");
                               self.Kill(true);
                             })
             .InsertCallback(0.5f, Note("same time"))
             .AppendCallback(Note("end"))
             .OnComplete(Note("done"));
  Step(0.75f);
  Step(1.f);
  EXPECT_EQ(log, (std::vector<std::string>{"killer", "same time", "end", "done"}));
  EXPECT_FALSE(self.IsActive());
}

TEST_F(SequenceTest, LinkedChildDropsOutAndLinkedSequenceStops) {
  auto widget = std::make_unique<Widget>();
  float x = 0.f;
  int completions = 0;
  Tween::Sequence()
      .Append(Tween::To(&widget->alpha, 1.f, 1.f).SetLink(widget->Id()))
      .Join(Tween::To(&x, 1.f, 1.f).SetEase(Ease::Linear))
      .OnComplete([&] { ++completions; });
  Step(0.25f);
  widget.reset();
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(x, 1.f);
  EXPECT_EQ(completions, 1);

  auto dialog = std::make_unique<Widget>();
  float y = 0.f;
  Tween inner = Tween::To(&y, 1.f, 1.f);
  Sequence s = Tween::Sequence().Append(inner).AppendCallback([&] { ++completions; }).SetLink(dialog->Id());
  Step(0.25f);
  dialog.reset();
  const float yAtDeath = y;
  Step(1.f);
  EXPECT_FLOAT_EQ(y, yAtDeath);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(inner.IsActive());
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, BuildingMistakesAreRefusedWithAWarning) {
  float x = 0.f;
  Tween started = Tween::To(&x, 1.f, 1.f);
  Step(0.1f);
  Sequence s = Tween::Sequence().Append(started);
  EXPECT_TRUE(Warned("the tween has already started"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.f);

  Tween shared = Tween::To(&x, 1.f, 1.f);
  Tween::Sequence().Append(shared);
  Tween::Sequence().Append(shared);
  EXPECT_TRUE(Warned("already in a sequence"));

  s.Append(s);
  EXPECT_TRUE(Warned("cannot contain itself"));

  Sequence endless = Tween::Sequence().Append(Tween::To(&x, 1.f, 0.5f).SetLoops(INFINITE_LOOPS));
  EXPECT_TRUE(Warned("plays once"));
  EXPECT_FLOAT_EQ(endless.Duration(), 0.5f);

  Tween finished = Tween::To(&x, 1.f, 0.f);
  Step(0.1f);
  Sequence late = Tween::Sequence();
  late.Append(finished);
  EXPECT_TRUE(Warned("the tween is not active"));
  Step(0.1f);  // an empty sequence completes at once
  EXPECT_FALSE(late.IsActive());
  EXPECT_TRUE(endless.IsActive());
  Step(0.3f);
  EXPECT_FALSE(endless.IsActive());
}

}  // namespace
}  // namespace Engine
