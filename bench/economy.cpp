// The economy simulator: levels played per second through level play's finish, its chain
// and devhost's draws, for the default player profile and the shipped host settings. The
// run starts fresh and goes on across iterations, so most levels are past the cash rows
// (as in a long simulation). The log goes to a file, as the simulate command's does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tools/economy/EconomySim.h"

namespace {

void BM_SimulateLevel(benchmark::State& state) {
  Engine::Log::SetStderr(false);
  std::error_code ec;
  const std::filesystem::path logFile = std::filesystem::temp_directory_path(ec) / "bench-economy-simulate.log";
  Engine::Log::SetFile(logFile.string());
  Tools::Economy::EconomySim sim;
  Tools::Economy::SimOptions options;
  std::string error;
  if (!sim.Start(options, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    auto record = sim.PlayNext();
    if (!record) {
      state.SkipWithError("the host's replies did not settle");
      break;
    }
    benchmark::DoNotOptimize(record->cashCents);
  }
  state.counters["levels_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  sim.Stop();
  Engine::Log::SetFile("");
  std::filesystem::remove(logFile, ec);
}
BENCHMARK(BM_SimulateLevel)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
