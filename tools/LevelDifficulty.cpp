#include "tools/LevelDifficulty.h"

#include <algorithm>
#include <cmath>

namespace Tools {

using Tessera::Blocks::LevelData;

std::string BoardKindName(const LevelData& level) {
  switch (level.Type()) {
    case LevelData::LevelType::Square:
      return "square";
    case LevelData::LevelType::Triangle:
      return "triangle";
    case LevelData::LevelType::Hexagon:
      return level.IsVertHexagons() ? "hexagon-vertical" : "hexagon-horizontal";
  }
  return "kind " + std::to_string(static_cast<int>(level.Type()));
}

DifficultyMeasure MeasureDifficulty(const LevelData& level, const Tessera::Blocks::SolveResult& result) {
  DifficultyMeasure m;
  m.searchNodes = static_cast<long long>(result.searchNodes);
  m.shapes = static_cast<int>(level.Shapes().size());
  for (const auto& shape : level.Shapes()) m.cells += static_cast<int>(shape.cellPositions.size());
  for (int placements : result.placementsPerShape) m.forcedMoves += placements == 1;
  m.kind = BoardKindName(level);
  const double kindWeight = level.Type() == LevelData::LevelType::Square     ? 0.0
                            : level.Type() == LevelData::LevelType::Triangle ? 1.0
                                                                             : 1.5;
  const double score = 1.5 * std::log2(1.0 + static_cast<double>(m.searchNodes)) + 0.8 * m.shapes +
                       0.05 * m.cells + kindWeight - 0.5 * m.forcedMoves;
  m.score = std::max(0.0, score);
  return m;
}

double TargetDifficulty(int levelNumber) {
  const double n = std::max(1, levelNumber);
  // The trend grows with the square root: quickly while the player learns, then more and
  // more gently, so the late game still rises without turning into a wall.
  const double trend = 4.0 + 0.48 * std::sqrt(n);
  // Each wave climbs by WAVE_CLIMB and the next one starts back at its bottom.
  constexpr double WAVE_CLIMB = 4.0;
  const double phase = static_cast<double>((levelNumber - 1) % CURVE_WAVE) / (CURVE_WAVE - 1);
  return trend + WAVE_CLIMB * (phase - 0.5);
}

bool FarOffCurve(double score, int levelNumber) {
  return std::abs(score - TargetDifficulty(levelNumber)) > CURVE_TOLERANCE;
}

}  // namespace Tools
