/*
 * Turns the progress on one level into a JSON object and back. Save flattens the optional
 * positions into one comma-separated string in which -1,-1 stands for none; FromJson splits that
 * string and pairs the numbers up again, so both sides must agree on this marker and on the key
 * names. FromJson fills a local record and hands it out only once the fields present have passed,
 * so a refused object yields no half-read progress.
 */
#include "puzzle/LevelSaveData.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/util/Crypto.h"
#include "engine/util/Number.h"
#include "engine/util/Utf16.h"
#include "framework/save/SavedNumbers.h"

namespace Tessera::Blocks {
namespace {

// Key of the stamp's exact bytes, written only for a stamp that is not UTF-8 (JSON text
// cannot hold it; "timestamp" then holds a readable stand-in).
constexpr const char* STAMP_BYTES_KEY = "timestamp_bytes";

// A number too large for int is kept apart from text that is no number, because FromJson tolerates
// the first and refuses the whole record for the second.
enum class Piece { Number, OutOfRange, Bad };

// One number of "placed_cell_positions"; blanks around it are allowed.
Piece ParsePiece(std::string_view s, int& out) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  Engine::Number::Error why = Engine::Number::Error::None;
  const auto v = Engine::Number::ParseInt<int>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &why);
  if (v) {
    out = *v;
    return Piece::Number;
  }
  return why == Engine::Number::Error::OutOfRange ? Piece::OutOfRange : Piece::Bad;
}

}  // namespace

LevelSaveData::LevelSaveData(const LevelData& level)
    : timestamp(level.Timestamp()), placedCellPositions(level.Shapes().size()) {}

nlohmann::ordered_json LevelSaveData::Save() const {
  std::string placed;
  for (std::size_t i = 0; i < placedCellPositions.size(); ++i) {
    if (i > 0) placed += ',';
    const auto& p = placedCellPositions[i];
    placed += p ? std::to_string(p->x) + "," + std::to_string(p->y) : std::string("-1,-1");
  }
  // Made as an array explicitly: a default JSON value is null, and FromJson would refuse a null
  // list when no hint was bought.
  nlohmann::ordered_json hints = nlohmann::ordered_json::array();
  for (int h : hintsPlaced) hints.push_back(h);
  nlohmann::ordered_json saved = {{"timestamp", timestamp}};
  if (!Engine::Crypto::IsValidUtf8(timestamp)) {
    // The writer would replace the bad bytes and the stamp would never match its level
    // again; the exact bytes go beside it.
    saved["timestamp"] = Engine::Utf16::ToUtf8(
        *Engine::Utf16::FromUtf8(timestamp, Engine::Utf16::OnMalformed::Replace, /*allowLoneSurrogates=*/false));
    saved[STAMP_BYTES_KEY] = Engine::Crypto::Base64Encode(timestamp);
  }
  saved["placed_cell_positions"] = std::move(placed);
  saved["hints_placed"] = std::move(hints);
  return saved;
}

// Absent keys keep their defaults. The length of placedCellPositions comes from the text alone,
// since no level is at hand here to compare it with.
std::optional<LevelSaveData> LevelSaveData::FromJson(const nlohmann::ordered_json& j, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<LevelSaveData> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!j.is_object()) return fail("the level record is not an object");
  LevelSaveData data;
  if (auto t = j.find("timestamp"); t != j.end()) {
    if (!t->is_string()) return fail("\"timestamp\" is not a string");
    data.timestamp = t->get<std::string>();
  }
  // Read after the plain stamp so that the exact bytes overwrite the readable text.
  if (auto b = j.find(STAMP_BYTES_KEY); b != j.end()) {
    std::optional<std::string> bytes = b->is_string() ? Engine::Crypto::Base64Decode(b->get<std::string>()) : std::nullopt;
    if (!bytes) return fail("\"timestamp_bytes\" is not Base64 text");
    data.timestamp = std::move(*bytes);
  }
  if (auto p = j.find("placed_cell_positions"); p != j.end()) {
    if (!p->is_string()) return fail("\"placed_cell_positions\" is not a string");
    const std::string& text = p->get_ref<const std::string&>();
    // A record without shapes is saved as an empty string; splitting it would give one empty piece
    // instead of none.
    if (!text.empty()) {
      std::vector<int> numbers;
      std::size_t start = 0;
      while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece(text.data() + start,
                                     (comma == std::string::npos ? text.size() : comma) - start);
        int v = 0;
        switch (ParsePiece(piece, v)) {
          case Piece::Number: break;
          // The -1 must still be pushed, or later numbers would slip into the wrong pairs. From
          // 99999999999,2,4,5 come -1,2,4,5: the first shape has no position and the second keeps
          // (4,5).
          case Piece::OutOfRange: v = -1; break;  // reads as missing: that shape lies in the tray
          case Piece::Bad: return fail("\"placed_cell_positions\" holds a piece that is not a number");
        }
        numbers.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      // An even count is what lets the loop below read numbers[i + 1] without passing the end.
      if (numbers.size() % 2 != 0) return fail("\"placed_cell_positions\" holds an odd count of numbers");
      for (std::size_t i = 0; i < numbers.size(); i += 2) {
        // A single -1 drops the pair; other values are kept as written, with no check against a
        // board.
        if (numbers[i] == -1 || numbers[i + 1] == -1) {
          data.placedCellPositions.emplace_back(std::nullopt);
        } else {
          data.placedCellPositions.emplace_back(CellPos(numbers[i], numbers[i + 1]));
        }
      }
    }
  }
  if (auto h = j.find("hints_placed"); h != j.end()) {
    if (!h->is_array()) return fail("\"hints_placed\" is not a list");
    for (const auto& v : *h) {
      Engine::Number::Error why = Engine::Number::Error::None;
      if (auto index = SavedInteger<int>(v, &why)) {
        data.hintsPlaced.push_back(*index);
      } else if (why != Engine::Number::Error::OutOfRange) {
        return fail("\"hints_placed\" holds an entry that is not an integer");
      }  // an index beyond any level reads as missing
    }
  }
  return data;
}

}  // namespace Tessera::Blocks
