// LevelDifficulty: one number for how hard a level plays, and the curve the shipped
// levels should follow over the level numbers as the player meets them.
//
// The measure comes from the solver and the board: how much search a systematic solver
// needs (on a log scale, since twice the nodes is not twice as hard for a person), how
// many shapes and free cells there are, the board kind (triangles and hexagons are harder
// to read than squares), minus the shapes that fit in one place only (forced moves give
// the player a free start).
#pragma once
#include <string>

#include "puzzle/LevelData.h"
#include "puzzle/Solver.h"

namespace Tools {

struct DifficultyMeasure {
  long long searchNodes = 0;
  int forcedMoves = 0;  // shapes with a single placement on the empty board
  int shapes = 0;
  int cells = 0;  // free cells the shapes cover
  std::string kind;
  double score = 0.0;
};

// The board kind as the tools name it: square, triangle, hexagon-vertical, hexagon-horizontal.
std::string BoardKindName(const Tessera::Blocks::LevelData& level);

// result must be a complete solve of level.
DifficultyMeasure MeasureDifficulty(const Tessera::Blocks::LevelData& level,
                                    const Tessera::Blocks::SolveResult& result);

// The target score of the level the player meets as number `levelNumber` (1-based). It
// rises quickly over the first few hundred levels and then ever more slowly, in waves of
// CURVE_WAVE levels: each wave climbs, and the next starts lower again, a breather after
// the hard stretch. Two neighbouring levels never differ by more than one wave's climb.
double TargetDifficulty(int levelNumber);

constexpr int CURVE_WAVE = 30;
// A level is far off the curve when its score lies more than this above or below it.
constexpr double CURVE_TOLERANCE = 5.0;

bool FarOffCurve(double score, int levelNumber);

}  // namespace Tools
