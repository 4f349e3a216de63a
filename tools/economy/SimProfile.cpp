/*
 * Turns a SimProfile into JSON text and back. ParseProfile walks the keys of the text and hands
 * numbers to ReadWhole or ReadChance, which check kind and range before they store a value. The
 * values gather in a local copy, so the caller's profile changes only when the whole text has
 * passed. The key names stand in both ProfileJson and ParseProfile, and a new field must be added
 * to both to survive the round trip.
 */
#include "tools/economy/SimProfile.h"

#include <nlohmann/json.hpp>

namespace Tools::Economy {
namespace {

using nlohmann::json;

bool ReadChance(const json& value, const std::string& key, double& out, std::string* error) {
  // is_number takes integers as well as fractions, so a plain 1 or 0 is a valid chance.
  if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 1.0) {
    if (error) *error = "\"" + key + "\" wants a chance from 0 to 1";
    return false;
  }
  out = value.get<double>();
  return true;
}

bool ReadWhole(const json& value, const std::string& key, int min, int max, int& out, std::string* error) {
  // 40.0 is refused, as a number with a fraction is read as floating point. The range is tested in
  // long long, before the value is narrowed to int below.
  if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max) {
    if (error) *error = "\"" + key + "\" wants a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    return false;
  }
  out = value.get<int>();
  return true;
}

}  // namespace

std::string ProfileJson(const SimProfile& p) {
  return json{{"levels_per_day", p.levelsPerDay}, {"watch_video", p.watchVideo},   {"coin_video", p.coinVideo},
              {"take_bonus", p.takeBonus},        {"key_video", p.keyVideo},
              {"open_chests", p.openChests},      {"claim_tasks", p.claimTasks},   {"replay", p.replay},
              {"cash_mode", p.cashMode},          {"seconds_per_level", p.secondsPerLevel}}
      .dump(2);
}

bool ParseProfile(const std::string& text, SimProfile& out, std::string* error) {
  // With exceptions off, broken text gives a discarded value; that is no object, so the test below
  // catches it too.
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    if (error) *error = "the profile is not a JSON object";
    return false;
  }
  // Starting from the caller's values lets {"replay": 0.2} change replay and keep the other nine.
  SimProfile p = out;
  for (const auto& [key, value] : doc.items()) {
    bool ok = true;
    if (key == "levels_per_day") ok = ReadWhole(value, key, 1, 100000, p.levelsPerDay, error);
    else if (key == "seconds_per_level") ok = ReadWhole(value, key, 1, 86400, p.secondsPerLevel, error);
    else if (key == "watch_video") ok = ReadChance(value, key, p.watchVideo, error);
    else if (key == "coin_video") ok = ReadChance(value, key, p.coinVideo, error);
    else if (key == "take_bonus") ok = ReadChance(value, key, p.takeBonus, error);
    else if (key == "key_video") ok = ReadChance(value, key, p.keyVideo, error);
    else if (key == "open_chests") ok = ReadChance(value, key, p.openChests, error);
    else if (key == "claim_tasks") ok = ReadChance(value, key, p.claimTasks, error);
    else if (key == "replay") ok = ReadChance(value, key, p.replay, error);
    else if (key == "cash_mode") {
      ok = value.is_boolean();
      if (ok) p.cashMode = value.get<bool>();
      else if (error) *error = "\"cash_mode\" wants true or false";
    } else {
      if (error) *error = "unknown key \"" + key + "\"";
      ok = false;
    }
    if (!ok) return false;
  }
  out = p;
  return true;
}

}  // namespace Tools::Economy
