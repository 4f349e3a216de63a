// LevelGenerator: makes level files from a pack recipe. For each level it draws a board
// outline (holes and fixed blocks where asked), cuts the free cells into connected shapes
// of the asked sizes, and keeps the level only when its solution count and search effort
// fit the pack's targets and no earlier level is the same puzzle. Everything follows from
// the pack's seed, so the same recipe always gives the same files.
//
// Numeric recipe values are ranges [first, last] that ramp from the pack's first level to
// its last, so every pack starts easier than it ends.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "puzzle/LevelData.h"

namespace Tools {

// Levels a pack may hold (its files are 1.txt ... N.txt).
constexpr int MAX_PACK_LEVELS = 100'000;

struct IntRange {
  int first = 0;
  int last = 0;
};

struct PackRecipe {
  std::string id;           // pack id (part of every level id: no underscore)
  std::string name;         // display name, for the pack list
  std::string description;  // display text, for the pack list
  std::uint64_t seed = 1;
  int count = 0;  // levels in the pack
  Tessera::Blocks::LevelData::LevelType kind = Tessera::Blocks::LevelData::LevelType::Square;
  Tessera::Blocks::LevelData::HexagonOrientation orientation =
      Tessera::Blocks::LevelData::HexagonOrientation::Vertical;
  IntRange width, height;          // columns and rows
  IntRange holes, blocks;          // missing cells and fixed blocks
  std::string holeStyle = "edge";  // "edge": holes nibble the outline; "scatter": anywhere
  IntRange shapes;                 // shape count
  IntRange shapeSize;              // smallest and largest shape (cells), not ramped
  IntRange solutions;              // accepted solution counts, not ramped
  IntRange nodes;                  // accepted search nodes, not ramped
  int tries = 4000;                // candidates per level before giving up
};

struct BundleRecipe {
  std::string folder;  // folder under the output root
  std::string name;    // display name ("{name} puzzle" once lower-cased)
  std::vector<PackRecipe> packs;
};

struct Recipe {
  std::string stamp;  // version prefix of every level's stamp
  std::vector<BundleRecipe> bundles;
};

// Reads a recipe; on failure returns nullopt with a reason naming the place.
std::optional<Recipe> ParseRecipe(const nlohmann::json& json, std::string* error);

struct GeneratedLevel {
  std::string text;
  int solutions = 0;
  long long searchNodes = 0;
  int candidates = 0;  // boards drawn until this one fitted
};

// The level of 0-based position `index` in the pack, or nullopt when no candidate fitted
// in pack.tries. The player meets it as level `levelNumber`: its difficulty must lie near
// the curve there (LevelDifficulty.h). `seen` holds the puzzle keys of every level made so
// far and gains this one.
std::optional<GeneratedLevel> GenerateLevel(const Recipe& recipe, const PackRecipe& pack, int index,
                                            int levelNumber, std::unordered_set<std::string>& seen);

}  // namespace Tools
