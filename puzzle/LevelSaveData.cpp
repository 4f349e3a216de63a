#include "puzzle/LevelSaveData.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Tessera::Blocks {
namespace {

bool ParseInt(std::string_view s, int& out) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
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
  nlohmann::ordered_json hints = nlohmann::ordered_json::array();
  for (int h : hintsPlaced) hints.push_back(h);
  return {{"timestamp", timestamp}, {"placed_cell_positions", placed}, {"hints_placed", std::move(hints)}};
}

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
  if (auto p = j.find("placed_cell_positions"); p != j.end()) {
    if (!p->is_string()) return fail("\"placed_cell_positions\" is not a string");
    const std::string& text = p->get_ref<const std::string&>();
    if (!text.empty()) {
      std::vector<int> numbers;
      std::size_t start = 0;
      while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece(text.data() + start,
                                     (comma == std::string::npos ? text.size() : comma) - start);
        int v = 0;
        if (!ParseInt(piece, v)) return fail("\"placed_cell_positions\" holds a piece that is not a number");
        numbers.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      if (numbers.size() % 2 != 0) return fail("\"placed_cell_positions\" holds an odd count of numbers");
      for (std::size_t i = 0; i < numbers.size(); i += 2) {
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
      if (!v.is_number_integer()) return fail("\"hints_placed\" holds an entry that is not an integer");
      data.hintsPlaced.push_back(v.get<int>());
    }
  }
  return data;
}

}  // namespace Tessera::Blocks
