// Solver speed on the largest shipped levels of each board kind, and on the hardest of
// each kind by search nodes (the largest board is not always the hardest search): the
// time to prove a level's solution unique (solution limit 2, as the validator and
// generator ask), per level, plus allocations.
#include "puzzle/Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "support/AllocCounter.h"

namespace {

namespace fs = std::filesystem;
using Tessera::Blocks::LevelData;

struct Candidate {
  std::string path;
  std::string text;
  long long cells = 0;
  long long nodes = 0;  // search nodes to prove it unique
};

Tessera::Blocks::SolverOptions UniquenessOptions() {
  Tessera::Blocks::SolverOptions options;
  options.solutionLimit = 2;
  return options;
}

// Per board kind: the perKind largest levels (by cells), then the one whose search needs
// the most nodes when it is not among them already. Every shipped level is solved once
// to find it (about a second).
std::vector<Candidate> ChosenLevels(std::size_t perKind) {
  std::vector<std::vector<Candidate>> byKind(4);
  const fs::path root = fs::path(Engine::Resources::ContentRoot()) / "Levels";
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".txt") continue;
    auto text = Engine::Files::ReadAll(it->path().string());
    if (!text) continue;
    LevelData level = LevelData::FromText(*text, "bench", 0);
    if (!level.TryParse()) continue;
    const int kind = level.Type() == LevelData::LevelType::Hexagon && !level.IsVertHexagons()
                         ? 3
                         : std::clamp(static_cast<int>(level.Type()), 0, 2);
    const long long nodes = Tessera::Blocks::Solve(level, UniquenessOptions()).searchNodes;
    byKind[static_cast<std::size_t>(kind)].push_back(
        {fs::relative(it->path(), root).string(), *text,
         static_cast<long long>(level.XCells()) * level.YCells(), nodes});
  }
  std::vector<Candidate> out;
  for (auto& list : byKind) {
    if (list.empty()) continue;
    std::sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
      return a.cells != b.cells ? a.cells > b.cells : a.path < b.path;
    });
    const std::size_t largest = std::min(perKind, list.size());
    out.insert(out.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(largest));
    auto hardest = std::max_element(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
      return a.nodes != b.nodes ? a.nodes < b.nodes : a.path > b.path;
    });
    if (hardest - list.begin() >= static_cast<std::ptrdiff_t>(largest)) out.push_back(*hardest);
  }
  return out;
}

void SolveLevel(benchmark::State& state, const std::string& text) {
  LevelData level = LevelData::FromText(text, "bench", 0);
  level.ParseLevelFile();
  const Tessera::Blocks::SolverOptions options = UniquenessOptions();
  long long nodes = 0;
  const auto allocationsBefore = Bench::AllocationCount();
  for (auto _ : state) {
    auto result = Tessera::Blocks::Solve(level, options);
    nodes = result.searchNodes;
    benchmark::DoNotOptimize(result);
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["allocs/solve"] = benchmark::Counter(
      static_cast<double>(Bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto levels = ChosenLevels(3);
  if (levels.empty()) {
    std::fprintf(stderr, "no level files under %s/Levels\n", Engine::Resources::ContentRoot().c_str());
    return 1;
  }
  for (const auto& c : levels) {
    benchmark::RegisterBenchmark(("Solve/" + c.path).c_str(), SolveLevel, c.text)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
