/*
 * Turns the stored task and progress states into JSON text and back. Writing appends straight to
 * one string, list by list and state by state; reading parses a tree and checks it field by field.
 * The read helpers throw on bad input, and FromJson turns that into nullopt plus a message. Both
 * directions spell out the field names, so a new field has to be added to ReadState and
 * AppendState alike.
 */
#include "rewards/daily/DailyStore.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tessera {
namespace {

std::int32_t Int32(const nlohmann::json& obj, const char* name, std::int32_t fallback) {
  auto it = obj.find(name);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_number_integer()) throw std::runtime_error(std::string(name) + " is not a whole number");
  // Read as 64 bits first, so that 2147483648 is reported as out of range instead of wrapping in
  // the cast below.
  const auto v = it->get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    throw std::runtime_error(std::string(name) + " is out of range");
  return static_cast<std::int32_t>(v);
}

TaskState ReadState(const nlohmann::json& obj) {
  if (!obj.is_object()) throw std::runtime_error("a state is not an object");
  TaskState s;
  s.taskId = Int32(obj, "taskId", 0);
  // Checked before the cast to the enum, because the switches on the state have no default branch.
  // The test takes Normal as the lowest value and Claimed as the highest.
  const std::int32_t state = Int32(obj, "state", 0);
  if (state < ToInt(TaskStateEnum::Normal) || state > ToInt(TaskStateEnum::Claimed))
    throw std::runtime_error("state " + std::to_string(state) + " is not a task state");
  s.state = static_cast<TaskStateEnum>(state);
  s.stateType = Int32(obj, "stateType", TaskState::TASK);
  s.rewardType = Int32(obj, "rewardType", 0);
  s.completed = Int32(obj, "completed", 0);
  s.lotteryId = Int32(obj, "lotteryId", 0);
  // A missing or null claimTime keeps the default DateTime; any other value must be text that
  // parses.
  auto time = obj.find("claimTime");
  if (time != obj.end() && !time->is_null()) {
    if (!time->is_string()) throw std::runtime_error("claimTime is not text");
    auto parsed = DateTime::Parse(time->get<std::string>());
    if (!parsed) throw std::runtime_error("claimTime \"" + time->get<std::string>() + "\" is not a date");
    s.claimTime = *parsed;
  }
  return s;
}

// Unlike a missing field, a missing array is an error. An empty array is accepted, and one bad
// state rejects the whole list.
std::vector<TaskState> ReadList(const nlohmann::json& root, const char* name) {
  auto it = root.find(name);
  if (it == root.end() || !it->is_array()) throw std::runtime_error(std::string(name) + " is not an array");
  std::vector<TaskState> out;
  out.reserve(it->size());
  for (const auto& item : *it) out.push_back(ReadState(item));
  return out;
}

// Written by hand: the game saves the store at every counted task, and building it as a
// JSON tree took longer than the rest of the count. The text is what the JSON library
// writes: members in sorted order, no spaces. The date text is digits and separators only,
// so nothing needs escaping.
void AppendNumber(std::string& out, std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so the buffer cannot run out and ec needs
  // no check.
  char buffer[16];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

void AppendState(std::string& out, const TaskState& s) {
  out += "{\"claimTime\":\"";
  out += s.claimTime.ToString();
  out += "\",\"completed\":";
  AppendNumber(out, s.completed);
  out += ",\"lotteryId\":";
  AppendNumber(out, s.lotteryId);
  out += ",\"rewardType\":";
  AppendNumber(out, s.rewardType);
  out += ",\"state\":";
  AppendNumber(out, ToInt(s.state));
  out += ",\"stateType\":";
  AppendNumber(out, s.stateType);
  out += ",\"taskId\":";
  AppendNumber(out, s.taskId);
  out += '}';
}

void AppendList(std::string& out, const std::vector<TaskState>& list) {
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i != 0) out += ',';
    AppendState(out, list[i]);
  }
  out += ']';
}

}  // namespace

std::string DailyStore::ToJson() const {
  std::string out;
  // An estimate that saves regrowth: 10 tasks and 2 nodes reserve 32 + 150 * 12 = 1832 characters.
  // A longer text still fits, as the string grows.
  out.reserve(32 + 150 * (task.size() + progress.size()));
  out += "{\"progress\":";
  AppendList(out, progress);
  out += ",\"task\":";
  AppendList(out, task);
  out += '}';
  return out;
}

std::optional<DailyStore> DailyStore::FromJson(const std::string& text, std::string* error) {
  try {
    const nlohmann::json root = nlohmann::json::parse(text);
    if (!root.is_object()) throw std::runtime_error("not a JSON object");
    // Filled locally and returned once both lists are read, so a failure in the second list does
    // not hand out half a store.
    DailyStore store;
    store.task = ReadList(root, "task");
    store.progress = ReadList(root, "progress");
    return store;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace Tessera
