// Level files: the parser, the content checks the validator runs, and a short solve.
#include "FuzzSupport.h"
#include "puzzle/LevelChecks.h"
#include "puzzle/LevelData.h"
#include "puzzle/Solver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Tessera::Blocks;
  Fuzz::QuietEngine();
  const LevelData level = LevelData::FromText(std::string(Fuzz::Text(data, size)), "fuzz", 1);
  std::string error;
  if (!level.TryParse(&error)) return 0;
  if (!LevelChecks::FindFaults(level).empty()) return 0;
  (void)LevelChecks::PuzzleKey(level);
  SolverOptions options;
  options.nodeLimit = 2000;  // enough to walk the search code, cheap per input
  (void)Solve(level, options);
  return 0;
}
