// The bare frame loop under load: 1,000 live routines (waiting frames and seconds)
// and 1,000 running tweens. Reports the time per frame and heap allocations per frame,
// which must be zero in steady state.
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "support/AllocCounter.h"

namespace {
using namespace Engine;

class Ticker : public Component {
 public:
  int ticks = 0;
  float value = 0.f;
};

Routine EveryFrame(Ticker* t) {
  for (;;) {
    ++t->ticks;
    co_await NextFrame();
  }
}

Routine EveryFewSeconds(Ticker* t) {
  for (;;) {
    ++t->ticks;
    co_await Seconds(0.05);
    co_await Until([t] { return t->ticks >= 0; });
  }
}

void BM_FrameLoop(benchmark::State& state) {
  Log::SetStderr(false);
  AppConfig config;
  config.headless = true;
  App::Init(config);
  for (int i = 0; i < 1000; ++i) {
    auto* t = SceneObject::Create("ticker")->AddComponent<Ticker>();
    if (i % 2 == 0) {
      t->StartRoutine(EveryFrame(t));
    } else {
      t->StartRoutine(EveryFewSeconds(t));
    }
    // An endless yoyo tween per object, linked to it.
    Tween::To(&t->value, 1.f, 0.5f + 0.001f * static_cast<float>(i))
        .SetLoops(INFINITE_LOOPS, LoopType::Yoyo)
        .SetLink(t->Id());
  }
  // Warm-up: every list and pool reaches its steady size.
  for (int i = 0; i < 120; ++i) App::StepFrame();

  std::uint64_t before = Bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    App::StepFrame();
    ++frames;
  }
  std::uint64_t allocs = Bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0);
  state.counters["routines"] = static_cast<double>(RoutineScheduler::Count());
  state.counters["tweens"] = static_cast<double>(TweenManager::ActiveCount());
  App::Shutdown();
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
