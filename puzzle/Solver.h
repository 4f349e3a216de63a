// Solver: counts the solutions of a level by exact cover over the placements its board
// really allows, the same rules the player's drops follow (PlacementRules): no rotation,
// triangle anchors only on cells of their orientation, hexagon shapes move with the
// parity step, holes and blocks never covered. A solution places every shape; since the
// shapes' cells are exactly the level's free cells, that covers every free cell once.
//
// Shapes of the same form are interchangeable: swapping two of them gives the same
// picture, so it is counted once (a level with two equal dominoes and one way to lay
// them has one solution, not two).
//
// The search is Knuth's dancing links, always branching on the shape or cell with the
// fewest remaining placements (first in order on ties), so the node count is a stable
// difficulty figure: how much trying a strict, systematic solver needs.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/CellPos.h"
#include "puzzle/LevelData.h"

namespace Tessera::Blocks {

struct SolverOptions {
  // Stop counting at this many solutions (2 answers "is it unique?").
  int solutionLimit = 2;
  // Give up after this many search nodes; the result then says incomplete.
  std::int64_t nodeLimit = 20'000'000;
  // Keep every solution found (up to the limit), not only the first.
  bool keepAllSolutions = false;
};

struct SolveResult {
  int solutionCount = 0;         // distinct solutions found, at most solutionLimit
  bool complete = true;          // false when the node limit stopped the search early
  std::int64_t searchNodes = 0;  // placements tried by the search
  // Placements the board allows for each shape, by shape index.
  std::vector<int> placementsPerShape;
  // Anchor cell of every shape in the first solution found (by shape index).
  std::optional<std::vector<CellPos>> solution;
  // With keepAllSolutions: the anchors of each solution found, in the order found.
  std::vector<std::vector<CellPos>> solutions;

  bool IsUnique() const { return complete && solutionCount == 1; }
  // At least this many solutions exist (the count stopped at the limit).
  bool ReachedLimit(const SolverOptions& o) const { return solutionCount >= o.solutionLimit; }
  double AveragePlacements() const;
};

// Board cells where the shape's anchor may lie with the whole shape on free cells of the
// empty board, in row-major order.
std::vector<CellPos> ListPlacements(const LevelData& level, const LevelData::Shape& shape);

// The level must parse (LevelFormatError otherwise).
SolveResult Solve(const LevelData& level, const SolverOptions& options = {});

}  // namespace Tessera::Blocks
