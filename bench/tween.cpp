// Frame cost of the tween system with 1,000 running tweens, and proof that steady
// state allocates nothing (allocs_per_frame must read 0).
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "support/AllocCounter.h"

namespace {

using namespace Engine;

constexpr int COUNT = 1000;
constexpr float FRAME = 1.f / 60.f;
constexpr Ease EASES[] = {Ease::Linear, Ease::OutQuad, Ease::InOutCubic, Ease::OutBack, Ease::InCirc};

void WarmUp() {
  for (int i = 0; i < 120; ++i) TweenManager::Update(FRAME, FRAME);
}

// Runs the timed loop: one iteration is one frame.
void RunFrames(benchmark::State& state) {
  const std::uint64_t before = Bench::AllocationCount();
  for (auto _ : state) TweenManager::Update(FRAME, FRAME);
  const std::uint64_t allocations = Bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["tweens"] = static_cast<double>(TweenManager::ActiveCount());
}

// Endless yoyo tweens writing straight into floats, vectors and colours.
void BM_TweenPointers(benchmark::State& state) {
  TweenManager::Reset();
  std::vector<float> floats(COUNT / 2);
  std::vector<Vector2> positions(COUNT / 4);
  std::vector<Color> colours(COUNT / 4);
  int n = 0;
  auto setUp = [&n](Tween t) {
    t.SetEase(EASES[n % 5]).SetLoops(INFINITE_LOOPS, LoopType::Yoyo).SetDelay(0.01f * (n % 7));
    ++n;
  };
  for (float& f : floats) setUp(Tween::To(&f, 1.f, 0.5f + 0.001f * n));
  for (Vector2& p : positions) setUp(Tween::To(&p, Vector2{100.f, 50.f}, 0.7f));
  for (Color& c : colours) setUp(Tween::To(&c, Color{0.f, 0.5f, 1.f, 0.f}, 0.3f));
  WarmUp();
  RunFrames(state);
  benchmark::DoNotOptimize(floats.data());
  TweenManager::Reset();
}
BENCHMARK(BM_TweenPointers);

// Getter/setter pairs and an OnUpdate per tween, the form views use.
void BM_TweenAccessors(benchmark::State& state) {
  TweenManager::Reset();
  std::vector<float> values(COUNT);
  int updates = 0;
  for (int i = 0; i < COUNT; ++i) {
    float* v = &values[i];
    Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.4f + 0.0005f * i)
        .SetEase(EASES[i % 5])
        .SetLoops(INFINITE_LOOPS, LoopType::Restart)
        .OnUpdate([&updates] { ++updates; });
  }
  WarmUp();
  RunFrames(state);
  benchmark::DoNotOptimize(updates);
  TweenManager::Reset();
}
BENCHMARK(BM_TweenAccessors);

// 100 endless sequences of 10 tweens and a callback each.
void BM_TweenSequences(benchmark::State& state) {
  TweenManager::Reset();
  std::vector<float> values(COUNT);
  int callbacks = 0;
  for (int s = 0; s < COUNT / 10; ++s) {
    Sequence seq = Tween::Sequence();
    for (int i = 0; i < 10; ++i) {
      Tween t = Tween::To(&values[s * 10 + i], 1.f, 0.1f + 0.01f * i).SetEase(EASES[i % 5]);
      if (i % 3 == 0) {
        seq.Join(t);
      } else {
        seq.Append(t);
      }
    }
    seq.AppendCallback([&callbacks] { ++callbacks; })
        .SetLoops(INFINITE_LOOPS, s % 2 ? LoopType::Yoyo : LoopType::Restart);
  }
  WarmUp();
  RunFrames(state);
  benchmark::DoNotOptimize(callbacks);
  TweenManager::Reset();
}
BENCHMARK(BM_TweenSequences);

// Short tweens that complete and start their successor: the pool recycles the slots.
void Relaunch(float* v) {
  Tween::To(v, *v > 0.5f ? 0.f : 1.f, 0.25f).OnComplete([v] { Relaunch(v); });
}

void BM_TweenChurn(benchmark::State& state) {
  TweenManager::Reset();
  std::vector<float> values(COUNT);
  for (float& v : values) Relaunch(&v);
  WarmUp();
  RunFrames(state);
  benchmark::DoNotOptimize(values.data());
  TweenManager::Reset();
}
BENCHMARK(BM_TweenChurn);

}  // namespace

BENCHMARK_MAIN();
