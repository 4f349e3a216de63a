/*
 * Moves the simulated account between its public fields and a JSON file, and derives server time
 * from it. Load sets the path that writing uses, so it comes before Save or Flush; it fills the
 * fields from the settings first and then overlays the file, if there is one. Save writes at once
 * or, when deferred, leaves a mark that Flush acts on.
 */
#include "Account.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "Config.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/util/Number.h"

using nlohmann::json;

namespace DevHost {

std::string Account::FormatCents(std::int64_t cents) {
  const bool negative = cents < 0;
  // Negating in unsigned arithmetic stays defined even for the lowest int64 value. The sign is
  // added separately because -5 cents has 0 whole units and must still read "-0.05".
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  // Pads to two digits: 1205 leaves a remainder of 5, which becomes "05" and gives "12.05".
  std::string frac = std::to_string(magnitude % 100);
  if (frac.size() < 2) frac.insert(0, "0");
  return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + frac;
}

std::optional<std::int64_t> Account::ParseCash(const std::string& text) {
  auto v = Engine::Number::ParseDouble(text, 0.0, 9e15);
  if (!v) return std::nullopt;
  // The 9e15 limit times 100 is 9e17, below the int64 maximum of about 9.2e18, so the rounded
  // result fits.
  return static_cast<std::int64_t>(std::llround(*v * 100.0));
}

void Account::Load(const std::string& dataDir, const Config& config) {
  m_path = Engine::Files::Join(dataDir, ACCOUNT_FILE);
  currency = config.String("account.currency");
  rate = config.String("account.rate");
  cashCents = ParseCash(config.String("account.cash")).value_or(0);
  point = static_cast<std::int32_t>(config.Int("account.point"));
  clockMovedSeconds = 0;
  groups.clear();
  m_changed = false;
  if (!Engine::Files::Exists(m_path)) return;

  std::string error;
  auto text = Engine::Files::ReadAll(m_path, &error);
  try {
    // Thrown so that an unreadable file takes the same path as bad JSON; at() and get() also throw
    // on a missing key or wrong type.
    if (!text) throw std::runtime_error(error);
    const json doc = json::parse(*text);
    const auto cash = ParseCash(doc.at("cash").get<std::string>());
    if (!cash) throw std::runtime_error("\"cash\" is not an amount");
    auto rateText = doc.at("rate").get<std::string>();
    if (!Engine::Number::ParseDouble(rateText)) throw std::runtime_error("\"rate\" is not a number");
    // Read as 64 bits so the range check sees the value before it is narrowed: 5000000000 is
    // rejected, not wrapped.
    const auto pointValue = doc.at("point").get<std::int64_t>();
    if (pointValue < INT32_MIN || pointValue > INT32_MAX)
      throw std::runtime_error("\"point\" is out of range");
    // Collected apart and moved into groups last, so a bad entry leaves groups empty rather than
    // half filled.
    std::map<std::int32_t, GroupDraws> counts;
    for (const auto& [key, entry] : doc.at("groups").items()) {
      auto group = Engine::Number::ParseInt<std::int32_t>(key);
      if (!group) throw std::runtime_error("group \"" + key + "\" is not a number");
      counts[*group] = GroupDraws{entry.at("day").get<std::int64_t>(), entry.at("today").get<std::int32_t>(),
                                  entry.at("total").get<std::int32_t>()};
    }
    currency = doc.at("currency").get<std::string>();
    rate = std::move(rateText);
    cashCents = *cash;
    point = static_cast<std::int32_t>(pointValue);
    clockMovedSeconds = doc.at("clock_moved_s").get<std::int64_t>();
    groups = std::move(counts);
  } catch (const std::exception& e) {
    // Later writes go to m_path and would replace the damaged text, hence the rename.
    const std::string bad = m_path + ".bad";
    Engine::Files::Rename(m_path, bad);
    Engine::Log::Error("[DevHost] the account " + m_path + " cannot be read (" + e.what() + "); kept as " +
                       bad + ", a fresh account starts");
  }
}

// In deferred mode true means only that the change is noted; a disk error shows up in Flush.
bool Account::Save() const {
  if (m_deferred) {
    m_changed = true;
    return true;
  }
  return Write();
}

void Account::SetDeferredWrites(bool deferred) {
  if (m_deferred && !deferred) Flush();
  m_deferred = deferred;
}

bool Account::Flush() const {
  if (!m_changed) return true;
  if (!Write()) return false;
  // Cleared only after a successful write, so a failed flush can be tried again.
  m_changed = false;
  return true;
}

bool Account::Write() const {
  json doc = {{"currency", currency},
              {"rate", rate},
              {"cash", CashText()},
              {"point", point},
              {"clock_moved_s", clockMovedSeconds},
              {"groups", json::object()}};
  for (const auto& [group, d] : groups) {
    // JSON object keys are strings, so the group number is turned into text here and parsed back
    // in Load.
    doc["groups"][std::to_string(group)] = {{"day", d.day}, {"today", d.today}, {"total", d.total}};
  }
  std::string error;
  if (!Engine::Files::WriteAtomic(m_path, doc.dump(2) + "\n", &error)) {
    Engine::Log::Error("[DevHost] cannot write the account " + m_path + ": " + error);
    return false;
  }
  return true;
}

std::int64_t ServerNowMs(const Config& config, const Account& account) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  // Both shifts are in seconds and are scaled together: 60 configured plus 30 moved adds 90000 ms.
  return now + (config.Int("clock_offset_s") + account.clockMovedSeconds) * 1000;
}

std::int64_t ServerDay(std::int64_t serverMs) {
  const std::time_t seconds = static_cast<std::time_t>(serverMs / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 100, 0 and 9 give 20000109. Later days always
  // compare greater.
  return (local.tm_year + 1900) * 10000LL + (local.tm_mon + 1) * 100LL + local.tm_mday;
}

}  // namespace DevHost
