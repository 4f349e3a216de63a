// LevelChecks: content checks of a parsed level that go beyond the file format, for the
// validator and the generator: a sane board, shapes that are one connected piece, the
// parse invariants, and a key that is equal for two levels that are the same puzzle.
#pragma once
#include <string>
#include <vector>

#include "puzzle/BoardGeometry.h"
#include "puzzle/LevelData.h"

namespace Tessera::Blocks::LevelChecks {

// Number of comma-separated tokens of a level text.
int TokenCount(const std::string& text);

// True when every cell of the shape can be reached from its anchor through edge
// neighbours that belong to the shape.
bool IsShapeConnected(const BoardGeometry& board, const LevelData::Shape& shape);

// Every fault of a parsed level, in words, empty when there is none: an unknown board
// kind, an empty board, no shapes, a token count other than 5 + rows x columns,
// disconnected shapes, broken parse invariants. The level must have parsed.
std::vector<std::string> FindFaults(const LevelData& level);

// Equal for two levels that show the player the same puzzle: the same board (kind,
// hexagon layout for hexagon boards, size, holes, blocks) and the same set of shape
// forms, wherever the file happens to put them. The version stamp plays no part.
std::string PuzzleKey(const LevelData& level);

}  // namespace Tessera::Blocks::LevelChecks
