/*
 * Turns a JSON recipe into checked pack settings and makes levels from them by drawing random
 * boards until one fits. ParseRecipe comes first, since the generator relies on the ranges it
 * enforces. GenerateLevel then draws an outline, cuts its free cells into shapes, writes the level
 * text, parses that text back and solves it, and a failure at any stage moves on to the next try.
 * Randomness comes from one generator seeded per level, and the caller's set of puzzle keys is
 * what keeps levels from repeating.
 */
#include "tools/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/util/Number.h"
#include "puzzle/BoardGeometry.h"
#include "puzzle/LevelChecks.h"
#include "puzzle/Solver.h"
#include "tools/LevelDifficulty.h"
#include "tools/Random.h"

namespace Tools {
namespace {

using Tessera::CellPos;
using Tessera::Blocks::BoardGeometry;
using Tessera::Blocks::LevelData;
using CT = LevelData::CellType;
using LT = LevelData::LevelType;
using HO = LevelData::HexagonOrientation;

// ---- recipe ---------------------------------------------------------------------------

// Recipe numbers beyond this are mistakes; the bound keeps every sum and ramp in range.
constexpr int RECIPE_NUMBER_LIMIT = 1'000'000'000;

// A JSON whole number in [-RECIPE_NUMBER_LIMIT, RECIPE_NUMBER_LIMIT]; fractions, huge values
// and other types give nullopt (never a truncating cast).
std::optional<int> WholeNumber(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  // The range check runs on the double, before the cast to int, because casting a value outside
  // int would be undefined.
  const auto n = Engine::Number::ToInteger(v.get<double>(), -RECIPE_NUMBER_LIMIT, RECIPE_NUMBER_LIMIT);
  if (!n) return std::nullopt;
  return static_cast<int>(*n);
}

// A missing key leaves out untouched, so the defaults the caller set beforehand stand. A single
// number n becomes the range n to n. The order of the two ends is not checked here, because for
// some keys a falling range is meaningful.
bool ReadRange(const nlohmann::json& j, const char* key, IntRange& out, const std::string& where,
               std::string* error) {
  if (!j.contains(key)) return true;
  const auto& v = j.at(key);
  if (auto n = WholeNumber(v)) {
    out.first = out.last = *n;
    return true;
  }
  if (v.is_array() && v.size() == 2) {
    auto first = WholeNumber(v[0]), last = WholeNumber(v[1]);
    if (first && last) {
      out = {*first, *last};
      return true;
    }
  }
  if (error) *error = where + "." + key + ": expected a whole number or [first, last]";
  return false;
}

// An optional whole number (fallback when absent).
bool ReadWhole(const nlohmann::json& j, const char* key, int fallback, int& out, const std::string& where,
               std::string* error) {
  if (!j.contains(key)) {
    out = fallback;
    return true;
  }
  if (auto n = WholeNumber(j.at(key))) {
    out = *n;
    return true;
  }
  if (error) *error = where + "." + key + ": expected a whole number";
  return false;
}

// An optional string (fallback when absent).
bool ReadText(const nlohmann::json& j, const char* key, const std::string& fallback, std::string& out,
              const std::string& where, std::string* error) {
  if (!j.contains(key)) {
    out = fallback;
    return true;
  }
  if (j.at(key).is_string()) {
    out = j.at(key).get<std::string>();
    return true;
  }
  if (error) *error = where + "." + key + ": expected a string";
  return false;
}

// Fills p from one JSON object and stops at the first problem, with where naming the pack in the
// message. On false, p may be half filled and must not be used.
bool ReadPack(const nlohmann::json& j, const std::string& where, PackRecipe& p, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = where + ": " + what;
    return false;
  };
  if (!j.is_object()) return fail("expected an object");
  if (!j.contains("id") || !j["id"].is_string()) return fail("\"id\" (string) is missing");
  p.id = j["id"].get<std::string>();
  // The id becomes a folder name, which rules out '/', and a level's name joins pack id and index
  // with '_', as in p3_11.
  if (p.id.empty() || p.id.find('_') != std::string::npos || p.id.find('/') != std::string::npos) {
    return fail("\"id\" must be a non-empty name without '_' or '/'");
  }
  if (!ReadText(j, "name", p.id, p.name, where, error) ||
      !ReadText(j, "description", "", p.description, where, error)) {
    return false;
  }
  // Only a non-negative JSON integer passes. The seed is read as 64 bits and not through
  // WholeNumber, whose limit and detour over double would cut down the usable seeds.
  if (!j.contains("seed") || !j["seed"].is_number_unsigned())
    return fail("\"seed\" (whole number) is missing");
  p.seed = j["seed"].get<std::uint64_t>();
  // The fallback 0 lies outside the allowed range, so a missing count is refused by the same check
  // as a bad one.
  if (!ReadWhole(j, "count", 0, p.count, where, error)) return false;
  if (p.count < 1 || p.count > MAX_PACK_LEVELS) {
    return fail("\"count\" must be 1 to " + std::to_string(MAX_PACK_LEVELS));
  }
  std::string kind;
  if (!ReadText(j, "kind", "square", kind, where, error)) return false;
  if (kind == "square") {
    p.kind = LT::Square;
  } else if (kind == "triangle") {
    p.kind = LT::Triangle;
  } else if (kind == "hexagon-vertical") {
    p.kind = LT::Hexagon;
    p.orientation = HO::Vertical;
  } else if (kind == "hexagon-horizontal") {
    p.kind = LT::Hexagon;
    p.orientation = HO::Horizontal;
  } else {
    return fail("\"kind\" must be square, triangle, hexagon-vertical or hexagon-horizontal");
  }
  // These defaults must be set before the loop, since ReadRange writes only the keys that are
  // present. Solutions 1 to 1 asks for a unique solution.
  p.shapeSize = {2, 5};
  p.solutions = {1, 1};
  p.nodes = {0, 1'000'000};
  for (const char* key :
       {"width", "height", "holes", "blocks", "shapes", "shapeSize", "solutions", "nodes"}) {
    // Each key in the list above needs its own line here. Without one, r stays null and is
    // dereferenced below.
    IntRange* r = nullptr;
    const std::string k = key;
    if (k == "width") r = &p.width;
    if (k == "height") r = &p.height;
    if (k == "holes") r = &p.holes;
    if (k == "blocks") r = &p.blocks;
    if (k == "shapes") r = &p.shapes;
    if (k == "shapeSize") r = &p.shapeSize;
    if (k == "solutions") r = &p.solutions;
    if (k == "nodes") r = &p.nodes;
    if (!ReadRange(j, key, *r, where, error)) return false;
  }
  if (!ReadText(j, "holeStyle", "edge", p.holeStyle, where, error)) return false;
  if (p.holeStyle != "edge" && p.holeStyle != "scatter") return fail("\"holeStyle\" must be edge or scatter");
  if (!ReadWhole(j, "tries", 4000, p.tries, where, error)) return false;
  if (p.tries < 1) return fail("\"tries\" must be at least 1");
  // Both ends are tested because width, height, holes, blocks and shapes are ramps that may fall,
  // such as 9 to 5. shapeSize, solutions and nodes are a minimum and a maximum instead, so the
  // checks further down insist on their order.
  auto positive = [](const IntRange& r) { return r.first >= 1 && r.last >= 1; };
  if (!positive(p.width) || !positive(p.height)) return fail("\"width\" and \"height\" must be at least 1");
  if (std::max(p.width.first, p.width.last) > 40 || std::max(p.height.first, p.height.last) > 40) {
    return fail("boards are at most 40 x 40");
  }
  if (!positive(p.shapes)) return fail("\"shapes\" must be at least 1");
  if (p.shapeSize.first < 1 || p.shapeSize.last < p.shapeSize.first) return fail("bad \"shapeSize\"");
  if (p.solutions.first < 1 || p.solutions.last < p.solutions.first) return fail("bad \"solutions\"");
  if (p.nodes.last < p.nodes.first) return fail("bad \"nodes\"");
  if (p.holes.first < 0 || p.holes.last < 0 || p.blocks.first < 0 || p.blocks.last < 0) {
    return fail("\"holes\" and \"blocks\" cannot be negative");
  }
  return true;
}

// ---- boards ---------------------------------------------------------------------------

struct Board {
  BoardGeometry geo;
  std::vector<CT> cells;  // row-major

  // Index and Pos are inverses: on a board 5 cells wide, (2, 1) is index 7, and 7 gives (2, 1)
  // back. Index does no bounds check, so callers ask geo.Contains first.
  int Index(CellPos c) const { return c.y * geo.xCells + c.x; }
  CT At(CellPos c) const { return cells[static_cast<std::size_t>(Index(c))]; }
  CellPos Pos(int i) const { return CellPos(i % geo.xCells, i / geo.xCells); }
  int Size() const { return static_cast<int>(cells.size()); }
};

// Value of a ramped range at t in [0, 1], with a random jitter of up to +-jitter.
int Ramp(const IntRange& r, double t, double jitter, Random& rng) {
  // With the range 4 to 8 and t = 0.5 the middle is 6, and a jitter of 2 spreads it over 4 to 8.
  // The int difference cannot overflow, as RECIPE_NUMBER_LIMIT keeps it within 2,000,000,000.
  const double v = r.first + (r.last - r.first) * t + (rng.Unit() * 2 - 1) * jitter;
  // A falling range has first above last, and std::clamp needs its bounds in order.
  const int lo = std::min(r.first, r.last), hi = std::max(r.first, r.last);
  return std::clamp(static_cast<int>(std::lround(v)), lo, hi);
}

// Cells of the kind wanted that touch a missing cell or the board's edge.
bool IsExposed(const Board& b, CellPos c) {
  for (const CellPos& n : GetEdgeNeighbours(b.geo, c)) {
    // Contains has to come first, since a neighbour off the board has no valid index. A block next
    // door does not make a cell exposed.
    if (!b.geo.Contains(n) || b.At(n) == CT::Blank) return true;
  }
  return false;
}

// Free cells form one piece, and no row or column is left without a cell.
bool IsGoodOutline(const Board& b) {
  // Blocks count as cells in the row and column tests, while the connectivity test below walks
  // free cells only, so a line of blocks can split a board.
  for (int y = 0; y < b.geo.yCells; ++y) {
    bool any = false;
    for (int x = 0; x < b.geo.xCells; ++x) any |= b.At({x, y}) != CT::Blank;
    if (!any) return false;
  }
  for (int x = 0; x < b.geo.xCells; ++x) {
    bool any = false;
    for (int y = 0; y < b.geo.yCells; ++y) any |= b.At({x, y}) != CT::Blank;
    if (!any) return false;
  }
  int free = 0, start = -1;
  for (int i = 0; i < b.Size(); ++i) {
    if (b.cells[static_cast<std::size_t>(i)] == CT::Normal) {
      ++free;
      start = i;
    }
  }
  // With no free cell, start is still -1 and must not be used as an index.
  if (free == 0) return false;
  std::vector<bool> seen(static_cast<std::size_t>(b.Size()), false);
  std::vector<int> stack = {start};
  seen[static_cast<std::size_t>(start)] = true;
  int reached = 1;
  while (!stack.empty()) {
    const CellPos c = b.Pos(stack.back());
    stack.pop_back();
    for (const CellPos& n : GetEdgeNeighbours(b.geo, c)) {
      if (!b.geo.Contains(n) || b.At(n) != CT::Normal || seen[static_cast<std::size_t>(b.Index(n))]) continue;
      seen[static_cast<std::size_t>(b.Index(n))] = true;
      ++reached;
      stack.push_back(b.Index(n));
    }
  }
  return reached == free;
}

// Starts from a full board, then makes holes and after them blocks, one random cell at a time.
// False means this draw is unusable, and the caller tries another.
bool MakeOutline(Board& b, const PackRecipe& pack, int holes, int blocks, Random& rng) {
  b.cells.assign(static_cast<std::size_t>(b.geo.xCells * b.geo.yCells), CT::Normal);
  std::vector<int> pool;
  for (int h = 0; h < holes; ++h) {
    // The pool is rebuilt for each hole because the last hole exposed new cells. In the edge
    // style, holes can therefore eat their way inwards from the rim.
    pool.clear();
    for (int i = 0; i < b.Size(); ++i) {
      if (b.cells[static_cast<std::size_t>(i)] != CT::Normal) continue;
      if (pack.holeStyle == "edge" && !IsExposed(b, b.Pos(i))) continue;
      pool.push_back(i);
    }
    if (pool.empty()) return false;
    b.cells[static_cast<std::size_t>(
        pool[static_cast<std::size_t>(rng.Int(0, static_cast<int>(pool.size()) - 1))])] = CT::Blank;
  }
  for (int k = 0; k < blocks; ++k) {
    // Blocks sit inside the board, where they change the puzzle most.
    pool.clear();
    for (int i = 0; i < b.Size(); ++i) {
      if (b.cells[static_cast<std::size_t>(i)] == CT::Normal && !IsExposed(b, b.Pos(i))) pool.push_back(i);
    }
    // A board two cells wide has no inside cell, so any free cell will do then.
    if (pool.empty()) {
      for (int i = 0; i < b.Size(); ++i) {
        if (b.cells[static_cast<std::size_t>(i)] == CT::Normal) pool.push_back(i);
      }
    }
    if (pool.empty()) return false;
    b.cells[static_cast<std::size_t>(
        pool[static_cast<std::size_t>(rng.Int(0, static_cast<int>(pool.size()) - 1))])] = CT::Block;
  }
  // The picks above ignore connectivity, so the finished outline is judged as a whole here.
  return IsGoodOutline(b);
}

// ---- cutting the free cells into shapes -----------------------------------------------

// Pieces of the unassigned cells can still take `regions` shapes of the allowed sizes.
bool RestIsFillable(const Board& b, const std::vector<int>& owner, int regions, int minSize, int maxSize) {
  std::vector<bool> seen(owner.size(), false);
  int needMin = 0, canMax = 0, cells = 0;
  std::vector<int> stack;
  for (int i = 0; i < b.Size(); ++i) {
    if (owner[static_cast<std::size_t>(i)] != -1 || seen[static_cast<std::size_t>(i)]) continue;
    int size = 0;
    stack.assign(1, i);
    seen[static_cast<std::size_t>(i)] = true;
    while (!stack.empty()) {
      const CellPos c = b.Pos(stack.back());
      stack.pop_back();
      ++size;
      for (const CellPos& n : GetEdgeNeighbours(b.geo, c)) {
        if (!b.geo.Contains(n)) continue;
        const auto ni = static_cast<std::size_t>(b.Index(n));
        if (owner[ni] != -1 || seen[ni]) continue;
        seen[ni] = true;
        stack.push_back(b.Index(n));
      }
    }
    // A piece smaller than the smallest shape can never be covered, whatever the other pieces
    // allow.
    if (size < minSize) return false;
    // Each piece needs at least its size divided by maxSize, rounded up, and holds at most its
    // size divided by minSize, rounded down. With sizes 3 to 4, pieces of 7 and 4 cells need 2 + 1
    // and hold 2 + 1, so only 3 regions pass. The sums span all pieces, so this is a quick filter
    // and not a proof that a cut exists.
    needMin += (size + maxSize - 1) / maxSize;
    canMax += size / minSize;
    cells += size;
  }
  if (cells == 0) return regions == 0;
  return needMin <= regions && regions <= canMax;
}

// owner[i]: shape number of free cell i, -2 for holes and blocks.
bool Partition(const Board& b, int shapes, int minSize, int maxSize, Random& rng, std::vector<int>& owner) {
  // While cutting, -1 marks a free cell without a shape. Holes and blocks stay at -2, which
  // matches neither -1 nor a shape number, so the searches below pass over them.
  owner.assign(static_cast<std::size_t>(b.Size()), -2);
  int rest = 0;
  for (int i = 0; i < b.Size(); ++i) {
    if (b.cells[static_cast<std::size_t>(i)] == CT::Normal) {
      owner[static_cast<std::size_t>(i)] = -1;
      ++rest;
    }
  }
  auto freeNeighbours = [&](CellPos c, int who) {
    int n = 0;
    for (const CellPos& d : GetEdgeNeighbours(b.geo, c)) {
      if (b.geo.Contains(d) && owner[static_cast<std::size_t>(b.Index(d))] == who) ++n;
    }
    return n;
  };
  std::vector<int> region, frontier, candidates;
  std::vector<double> weights;
  for (int k = 0; k < shapes; ++k) {
    const int left = shapes - k - 1;
    // The cells left after this shape must suit the remaining shapes. With 18 cells, 4 shapes and
    // sizes 2 to 5, the other three take at most 15, so this one needs at least 3. Any target
    // between lo and hi keeps the next shape's bounds in order too.
    const int lo = std::max(minSize, rest - left * maxSize), hi = std::min(maxSize, rest - left * minSize);
    if (lo > hi) return false;
    bool placed = false;
    // A shape gets 12 attempts with a fresh size and start. Earlier shapes are never reopened:
    // when all attempts fail, the whole cut is given up.
    for (int attempt = 0; attempt < 12 && !placed; ++attempt) {
      const int target = left == 0 ? rest : rng.Int(lo, hi);
      // Start in the tightest spot, so no pocket of cells is left behind.
      candidates.clear();
      int fewest = 99;
      for (int i = 0; i < b.Size(); ++i) {
        if (owner[static_cast<std::size_t>(i)] != -1) continue;
        const int f = freeNeighbours(b.Pos(i), -1);
        if (f < fewest) {
          fewest = f;
          candidates.clear();
        }
        if (f == fewest) candidates.push_back(i);
      }
      if (candidates.empty()) return false;
      region.assign(
          1, candidates[static_cast<std::size_t>(rng.Int(0, static_cast<int>(candidates.size()) - 1))]);
      owner[static_cast<std::size_t>(region[0])] = k;
      while (static_cast<int>(region.size()) < target) {
        frontier.clear();
        weights.clear();
        double total = 0;
        for (int i = 0; i < b.Size(); ++i) {
          if (owner[static_cast<std::size_t>(i)] != -1) continue;
          // Taking only cells that touch shape k keeps it in one piece. Both counts change with
          // every cell added, so the frontier is worked out anew each time.
          const int touching = freeNeighbours(b.Pos(i), k);
          if (touching == 0) continue;
          // Cells that touch the shape on several sides keep shapes compact; cells with
          // few free neighbours are taken before they become stranded.
          const double w = touching * touching * (1.0 + 1.0 / (1 + freeNeighbours(b.Pos(i), -1)));
          // A cell touching on two sides with no free neighbour weighs 4 * 2 = 8. One touching on
          // one side with three free neighbours weighs 1 * 1.25 = 1.25. frontier and weights must
          // stay in step, as one index serves both.
          frontier.push_back(i);
          weights.push_back(w);
          total += w;
        }
        // The shape is walled in before reaching its size. The size test below then fails and the
        // attempt is undone.
        if (frontier.empty()) break;
        // Picks a cell with a chance proportional to its weight: with weights 8 and 1.25, a pick
        // below 8 takes the first. The loop stops at the last entry, so rounding in total cannot
        // carry it past the end.
        double pick = rng.Unit() * total;
        std::size_t chosen = 0;
        while (chosen + 1 < frontier.size() && pick >= weights[chosen]) pick -= weights[chosen++];
        owner[static_cast<std::size_t>(frontier[chosen])] = k;
        region.push_back(frontier[chosen]);
      }
      if (static_cast<int>(region.size()) == target && RestIsFillable(b, owner, left, minSize, maxSize)) {
        placed = true;
        rest -= target;
      } else {
        // The cells must be free again before the next attempt, which looks for its start among
        // those marked -1.
        for (int i : region) owner[static_cast<std::size_t>(i)] = -1;
      }
    }
    if (!placed) return false;
  }
  return rest == 0;
}

// 32-bit FNV-1a; the multiplication wraps by design, and unsigned char keeps bytes above 127 from
// being sign-extended. A change here alters every stamp, and level generate --check would then
// report the existing files as different.
std::uint32_t Fnv1a(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// The level file: a header line, then one line per row. The stamp is the recipe's prefix
// and a hash of the rest, so it changes exactly when the level does.
std::string FormatLevel(const std::string& stampPrefix, const Board& b, const std::vector<int>& owner) {
  // The body opens with a comma because the stamp goes in front of it at the end. The stamp is a
  // hash of the body, so the body has to be complete first.
  std::string body = "," + std::to_string(static_cast<int>(b.geo.type)) + "," +
                     (b.geo.IsHorzHexagons() ? "True" : "False") + "," + std::to_string(b.geo.yCells) + "," +
                     std::to_string(b.geo.xCells) + ",\n";
  for (int y = 0; y < b.geo.yCells; ++y) {
    for (int x = 0; x < b.geo.xCells; ++x) {
      const int i = b.Index({x, y});
      const CT c = b.cells[static_cast<std::size_t>(i)];
      // Shape codes start at 2 (0 and 1 are holes and blocks), numbered as they appear.
      body += c == CT::Blank   ? "0"
              : c == CT::Block ? "1"
                               : std::to_string(owner[static_cast<std::size_t>(i)] + 2);
      if (x + 1 < b.geo.xCells) body += ",";
    }
    body += y + 1 < b.geo.yCells ? ",\n" : "\n";
  }
  // Eight hex digits and the terminator fit with room to spare.
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%08x", Fnv1a(body));
  return stampPrefix + "-" + stamp + body;
}

// Renumbers shapes in order of first appearance, so codes read 2, 3, 4, ... down the file.
void NumberInScanOrder(std::vector<int>& owner) {
  // map takes an old number to its new one, with -1 for not met yet, and the count of numbers
  // already given is the next to give. Owners 3, 3, 0, 1 become 0, 0, 1, 2. Two cuts that differ
  // only in numbering thus give the same text.
  std::vector<int> map;
  for (int& o : owner) {
    if (o < 0) continue;
    if (static_cast<std::size_t>(o) >= map.size()) map.resize(static_cast<std::size_t>(o) + 1, -1);
    if (map[static_cast<std::size_t>(o)] < 0) {
      map[static_cast<std::size_t>(o)] =
          static_cast<int>(std::count_if(map.begin(), map.end(), [](int m) { return m >= 0; }));
    }
    o = map[static_cast<std::size_t>(o)];
  }
}

}  // namespace

std::optional<Recipe> ParseRecipe(const nlohmann::json& json, std::string* error) {
  Recipe recipe;
  if (!json.is_object() || !json.contains("stamp") || !json["stamp"].is_string()) {
    if (error) *error = "recipe: \"stamp\" (string) is missing";
    return std::nullopt;
  }
  recipe.stamp = json["stamp"].get<std::string>();
  // Commas separate the header fields in the level file, so one inside the stamp would shift the
  // fields after it.
  if (recipe.stamp.find(',') != std::string::npos || recipe.stamp.empty()) {
    if (error) *error = "recipe: \"stamp\" must be non-empty and hold no comma";
    return std::nullopt;
  }
  if (!json.contains("bundles") || !json["bundles"].is_array()) {
    if (error) *error = "recipe: \"bundles\" (array) is missing";
    return std::nullopt;
  }
  // Ids are unique across all bundles and not just within one, because --pack selects a pack by
  // its id alone.
  std::unordered_set<std::string> ids;
  for (std::size_t b = 0; b < json["bundles"].size(); ++b) {
    const auto& jb = json["bundles"][b];
    const std::string where = "bundles[" + std::to_string(b) + "]";
    BundleRecipe bundle;
    if (!jb.is_object() || !jb.contains("folder") || !jb["folder"].is_string() || !jb.contains("packs") ||
        !jb["packs"].is_array()) {
      if (error) *error = where + ": needs \"folder\" and \"packs\"";
      return std::nullopt;
    }
    bundle.folder = jb["folder"].get<std::string>();
    if (!ReadText(jb, "name", bundle.folder, bundle.name, where, error)) return std::nullopt;
    for (std::size_t p = 0; p < jb["packs"].size(); ++p) {
      PackRecipe pack;
      if (!ReadPack(jb["packs"][p], where + ".packs[" + std::to_string(p) + "]", pack, error))
        return std::nullopt;
      if (!ids.insert(pack.id).second) {
        if (error) *error = where + ": pack id \"" + pack.id + "\" is used twice";
        return std::nullopt;
      }
      bundle.packs.push_back(std::move(pack));
    }
    recipe.bundles.push_back(std::move(bundle));
  }
  return recipe;
}

// Expects a pack that passed ParseRecipe, whose checks guarantee non-zero divisors and ordered
// size bounds. index is the place within the pack, from 0, and drives the ramps; levelNumber
// counts across the recipe and drives the difficulty curve. seen changes only when a level is
// returned.
std::optional<GeneratedLevel> GenerateLevel(const Recipe& recipe, const PackRecipe& pack, int index,
                                            int levelNumber, std::unordered_set<std::string>& seen) {
  // Seeding by pack and index keeps a level independent of how many draws other levels used; they
  // affect it only through seen. Within a level the order of draws matters, so an added or moved
  // rng call changes what the same recipe makes.
  Random rng(MixSeed(pack.seed, static_cast<std::uint64_t>(index)));
  // Five levels get t = 0, 0.25, 0.5, 0.75 and 1. A pack of one stays at the start of its ramps,
  // which also avoids dividing by zero.
  const double t = pack.count > 1 ? static_cast<double>(index) / (pack.count - 1) : 0.0;
  Tessera::Blocks::SolverOptions options;
  // One solution above the allowed maximum is enough to tell that a board has too many, so there
  // is no need to count them all.
  options.solutionLimit = pack.solutions.last + 1;
  options.nodeLimit = pack.nodes.last;
  Board board;
  std::vector<int> owner;
  for (int attempt = 0; attempt < pack.tries; ++attempt) {
    // Stay close to the ramp first, then look further around it.
    const double jitter = 0.5 + 2.0 * attempt / pack.tries;
    // Braces evaluate their elements from left to right, so width is drawn before height. Plain
    // function arguments would leave that order open, and with it the levels made.
    board.geo = BoardGeometry{pack.kind, pack.orientation, Ramp(pack.width, t, jitter, rng),
                              Ramp(pack.height, t, jitter, rng)};
    const int holes = Ramp(pack.holes, t, jitter, rng), blocks = Ramp(pack.blocks, t, jitter, rng);
    if (!MakeOutline(board, pack, holes, blocks, rng)) continue;
    const int free = static_cast<int>(std::count(board.cells.begin(), board.cells.end(), CT::Normal));
    int shapes = Ramp(pack.shapes, t, jitter, rng);
    // The board decides how many shapes of the allowed sizes fit.
    // When no count fits (5 cells in shapes of 3 to 4) it takes `most` and the cut fails;
    // std::clamp must not see its bounds the wrong way round.
    const int fewest = (free + pack.shapeSize.last - 1) / pack.shapeSize.last;
    const int most = std::max(1, free / pack.shapeSize.first);
    // With 17 free cells and sizes 2 to 5, between 4 and 8 shapes fit, so a ramp value of 3 is
    // raised to 4.
    shapes = fewest > most ? most : std::clamp(shapes, fewest, most);
    if (!Partition(board, shapes, pack.shapeSize.first, pack.shapeSize.last, rng, owner)) continue;
    NumberInScanOrder(owner);

    const std::string text = FormatLevel(recipe.stamp, board, owner);
    // The text is parsed back so that the checks and the solver judge what the file will hold, not
    // the board in memory.
    LevelData level = LevelData::FromText(text, pack.id, index);
    if (!level.TryParse() || !Tessera::Blocks::LevelChecks::FindFaults(level).empty()) continue;
    const std::string key = Tessera::Blocks::LevelChecks::PuzzleKey(level);
    // Looking for a repeat before solving spares the search, which can run to many nodes.
    if (seen.count(key)) continue;
    const auto result = Tessera::Blocks::Solve(level, options);
    // complete is tested first because MeasureDifficulty requires a complete solve. For level 1
    // the target score is 4.48 - 2 = 2.48, so with a tolerance of 5 a score up to 7.48 passes.
    if (!result.complete || result.solutionCount < pack.solutions.first ||
        result.solutionCount > pack.solutions.last || result.searchNodes < pack.nodes.first ||
        FarOffCurve(MeasureDifficulty(level, result).score, levelNumber)) {
      continue;
    }
    // Rejected boards leave no key behind, so a board that missed this level's targets may still
    // serve a later one.
    seen.insert(key);
    return GeneratedLevel{text, result.solutionCount, result.searchNodes, attempt + 1};
  }
  // The tries ran out. Calling again with the same arguments repeats the same draws, so only a
  // changed recipe or a different seen can give another outcome.
  return std::nullopt;
}

}  // namespace Tools
