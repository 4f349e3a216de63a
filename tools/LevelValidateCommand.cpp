// tessera-tool level validate PATH...: checks level files (folders are searched below).
// Every file must parse and pass the content checks, have a solution, and be a puzzle no
// other file shows; the files of a pack folder must be named 1..N. Prints a summary per
// pack on stdout and every fault as "FILE: fault" on stderr; exits 1 on any fault.
// Warnings ("FILE: warning: ...") point at content that works but is risky (an odd
// stamp, a board too large to start quickly). With
// --curve SCENE the levels that scene ships are also measured against the difficulty
// curve in the order the player meets them; a level far off it is a warning.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/util/Crypto.h"
#include "puzzle/LevelChecks.h"
#include "puzzle/Solver.h"
#include "tools/LevelDifficulty.h"
#include "tools/LevelFiles.h"
#include "tools/PlayOrder.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;
using namespace Tessera::Blocks;

// Solutions are counted up to this many; more are summarised as "10+".
constexpr int SOLUTION_LIMIT = 10;
// A level whose search needs more nodes than this is too hard to check and to play.
constexpr std::int64_t NODE_LIMIT = 5'000'000;
// Starting a level costs about a microsecond per board cell on a desktop core, several
// times that on a modest phone; past 32 x 32 cells the start no longer fits in a frame
// or two there, and the game has not been measured on such boards.
constexpr int SLOW_START_CELLS = 32 * 32;

struct Range {
  long long lo = 0, hi = 0;
  bool any = false;
  void Add(long long v) {
    lo = any ? std::min(lo, v) : v;
    hi = any ? std::max(hi, v) : v;
    any = true;
  }
  std::string Text() const {
    if (!any) return "-";
    return lo == hi ? std::to_string(lo) : std::to_string(lo) + "-" + std::to_string(hi);
  }
};

struct PackSummary {
  int levels = 0;
  std::set<std::string> kinds;
  std::map<std::string, int> boards;  // "WxH" -> levels
  Range shapes, shapeSize, holes, blocks;
  int unique = 0, several = 0, many = 0;
  std::vector<long long> nodes;
};

std::string KindName(const LevelData& level) { return BoardKindName(level); }

// One spelling per file, so the scene's folders and the paths given meet.
std::string CanonicalPath(const std::string& file) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(file, ec);
  return ec ? file : p.string();
}

// Valid UTF-8 without control characters (C0, DEL, C1): a stamp the save file, the log
// and a terminal all show as it is.
bool IsPrintableUtf8(const std::string& text) {
  if (!Engine::Crypto::IsValidUtf8(text)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    // U+0080..U+009F are C2 80..C2 9F.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;
  }
  return true;
}

// The stamp as printable text: bytes that are not are shown as \xHH.
std::string ShowBytes(const std::string& text) {
  std::string shown;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    }
  }
  return shown;
}

// One run of the validator: what it has found so far.
class Validation {
 public:
  Validation() {
    m_options.solutionLimit = SOLUTION_LIMIT;
    m_options.nodeLimit = NODE_LIMIT;
  }

  // Checks one file and adds it to its pack's summary.
  void CheckFile(const std::string& file) {
    const fs::path p(file);
    const std::string folder = p.parent_path().string();
    if (p.extension() != ".txt") {
      Fault(file, "not a level file (level files end in .txt)");
      return;
    }
    m_folderStems[folder].push_back(p.stem().string());
    auto level = LoadLevelOrReport(file);
    if (!level) {
      ++m_faults;
      return;
    }
    if (!IsPrintableUtf8(level->Timestamp())) {
      Warn(file, "the stamp \"" + ShowBytes(level->Timestamp()) +
                     "\" is not printable UTF-8 (other bytes may not survive editors, logs and saves)");
    }
    const auto levelFaults = LevelChecks::FindFaults(*level);
    for (const auto& f : levelFaults) Fault(file, f);
    if (!levelFaults.empty()) return;

    if (const int cells = level->XCells() * level->YCells(); cells > SLOW_START_CELLS) {
      Warn(file, "the board has " + std::to_string(cells) + " cells, more than " +
                     std::to_string(SLOW_START_CELLS) + " (32 x 32): it may start slowly on a phone");
    }

    const std::string key = LevelChecks::PuzzleKey(*level);
    auto [it, added] = m_seen.try_emplace(key, file);
    if (!added) Fault(file, "the same puzzle as " + it->second);

    const SolveResult r = Solve(*level, m_options);
    if (!r.complete) {
      Fault(file, "the solver gave up after " + std::to_string(r.searchNodes) + " search nodes");
    } else if (r.solutionCount == 0) {
      Fault(file, "no solution");
    }
    AddToSummary(m_packs[folder], *level, r);
    if (r.complete && r.solutionCount > 0) m_scores[CanonicalPath(file)] = MeasureDifficulty(*level, r).score;
  }

  // Warns about every validated level the scene ships that lies far off the curve.
  bool CheckCurve(const std::string& sceneFile) {
    std::string error;
    const auto order = ReadPlayOrder(sceneFile, &error);
    if (!order) {
      std::fprintf(stderr, "%s\n", error.c_str());  // already "FILE: reason"
      ++m_faults;
      return false;
    }
    for (const auto& entry : *order) {
      auto it = m_scores.find(CanonicalPath(entry.file));
      if (it == m_scores.end() || !FarOffCurve(it->second, entry.number)) continue;
      char text[160];
      std::snprintf(text, sizeof text, "difficulty %.1f of level number %d is far off the curve (target %.1f)",
                    it->second, entry.number, TargetDifficulty(entry.number));
      Warn(entry.file, text);
    }
    return true;
  }

  // A pack is a folder of files 1..N: the game lists a pack's files in that order.
  void CheckPackNumbering() {
    for (auto& [folder, stems] : m_folderStems) {
      std::vector<int> numbers;
      for (const auto& stem : stems) {
        if (auto n = LevelNumberOfStem(stem)) {
          numbers.push_back(*n);
        } else {
          Fault(JoinPath(folder, stem + ".txt"), "the file name is not a level number 1..N");
        }
      }
      std::sort(numbers.begin(), numbers.end());
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != static_cast<int>(i) + 1) {
          Fault(folder, "level " + std::to_string(i + 1) + " is missing (the pack's files must be 1..N)");
          break;
        }
      }
    }
  }

  // One line per pack on stdout, then the totals; returns the exit code.
  int PrintSummary() {
    int levels = 0;
    for (auto& [folder, s] : m_packs) {
      levels += s.levels;
      PrintPack(folder, s);
    }
    std::printf("%d levels in %zu packs, %d faults, %d warnings\n", levels, m_packs.size(), m_faults,
                m_warnings);
    return m_faults == 0 ? 0 : 1;
  }

 private:
  void Fault(const std::string& file, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), text.c_str());
    ++m_faults;
  }
  void Warn(const std::string& file, const std::string& text) {
    std::fprintf(stderr, "%s: warning: %s\n", file.c_str(), text.c_str());
    ++m_warnings;
  }

  static void AddToSummary(PackSummary& s, const LevelData& level, const SolveResult& r) {
    ++s.levels;
    s.kinds.insert(KindName(level));
    ++s.boards[std::to_string(level.XCells()) + "x" + std::to_string(level.YCells())];
    s.shapes.Add(static_cast<long long>(level.Shapes().size()));
    for (const auto& shape : level.Shapes())
      s.shapeSize.Add(static_cast<long long>(shape.cellPositions.size()));
    int holes = 0, blocks = 0;
    for (const auto& row : level.GridCellTypes()) {
      for (auto c : row) {
        holes += c == LevelData::CellType::Blank;
        blocks += c == LevelData::CellType::Block;
      }
    }
    s.holes.Add(holes);
    s.blocks.Add(blocks);
    if (r.solutionCount == 1)
      ++s.unique;
    else if (r.solutionCount >= SOLUTION_LIMIT)
      ++s.many;
    else
      ++s.several;
    s.nodes.push_back(r.searchNodes);
  }

  static void PrintPack(const std::string& folder, PackSummary& s) {
    std::string kinds, boards;
    for (const auto& k : s.kinds) kinds += (kinds.empty() ? "" : ",") + k;
    for (const auto& [b, n] : s.boards)
      boards += (boards.empty() ? "" : " ") + b + "(" + std::to_string(n) + ")";
    std::sort(s.nodes.begin(), s.nodes.end());
    const long long median = s.nodes.empty() ? 0 : s.nodes[s.nodes.size() / 2];
    std::printf(
        "%s: %d levels | %s | boards %s | shapes %s of %s cells | holes %s | blocks %s | solutions 1:%d "
        "2-%d:%d %d+:%d | search nodes %lld-%lld median %lld\n",
        folder.c_str(), s.levels, kinds.c_str(), boards.c_str(), s.shapes.Text().c_str(),
        s.shapeSize.Text().c_str(), s.holes.Text().c_str(), s.blocks.Text().c_str(), s.unique,
        SOLUTION_LIMIT - 1, s.several, SOLUTION_LIMIT, s.many, s.nodes.empty() ? 0LL : s.nodes.front(),
        s.nodes.empty() ? 0LL : s.nodes.back(), median);
  }

  SolverOptions m_options;
  int m_faults = 0, m_warnings = 0;
  std::map<std::string, PackSummary, decltype(&NaturalLess)> m_packs{&NaturalLess};
  std::map<std::string, std::vector<std::string>> m_folderStems;
  std::unordered_map<std::string, std::string> m_seen;  // puzzle key -> first file
  std::unordered_map<std::string, double> m_scores;    // canonical file -> difficulty
};

}  // namespace

int RunLevelValidate(const Args& args) {
  const Args paths = Positionals(args, {"--curve"});
  if (paths.empty() || (HasFlag(args, "--curve") && FlagValue(args, "--curve").empty())) {
    std::fprintf(stderr, "usage: tessera-tool level validate PATH... [--curve SCENE]\n");
    return 2;
  }
  std::string error;
  const std::vector<std::string> files = CollectLevelFiles(paths, &error);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Validation validation;
  for (const auto& file : files) validation.CheckFile(file);
  validation.CheckPackNumbering();
  if (HasFlag(args, "--curve")) validation.CheckCurve(FlagValue(args, "--curve"));
  return validation.PrintSummary();
}

}  // namespace Tools
