// Account: the simulated server account of the player: currency text, rate, cash (kept in
// hundredths, so sums never drift), points, the draw counters of each lottery group and
// how far QA has moved the server clock. Kept in devhost-account.json in the data folder,
// written atomically after every change, so a killed program loses nothing; a tool that
// drives thousands of changes a second defers the writes to Flush instead.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace DevHost {

class Config;

inline constexpr const char* ACCOUNT_FILE = "devhost-account.json";

struct GroupDraws {
  std::int64_t day = 0;  // server day (yyyymmdd) that `today` counts
  std::int32_t today = 0;
  std::int32_t total = 0;
};

class Account {
 public:
  // Reads the file in dataDir; without one, a fresh account from the "account.*"
  // settings. A damaged file is kept beside as .bad and a fresh account starts.
  void Load(const std::string& dataDir, const Config& config);
  // Writes the file (deferred: only marks the account changed).
  bool Save() const;
  // Deferred writes: Save only marks the account changed, Flush writes it. Switching off
  // flushes.
  void SetDeferredWrites(bool deferred);
  // Writes the file if a deferred change waits; true when nothing failed.
  bool Flush() const;

  std::string currency = "$";
  std::string rate = "1";
  std::int64_t cashCents = 0;
  std::int32_t point = 0;
  std::int64_t clockMovedSeconds = 0;
  std::map<std::int32_t, GroupDraws> groups;

  // "12.34"
  std::string CashText() const { return FormatCents(cashCents); }
  static std::string FormatCents(std::int64_t cents);
  // "12.345" -> 1235 (to the nearest hundredth); nullopt for text that is no number >= 0.
  static std::optional<std::int64_t> ParseCash(const std::string& text);

 private:
  bool Write() const;

  std::string m_path;
  bool m_deferred = false;
  mutable bool m_changed = false;  // a deferred change not yet written
};

// Server time: the system clock plus the configured offset plus what QA moved it by.
std::int64_t ServerNowMs(const Config& config, const Account& account);
// The local calendar day of a server time, as yyyymmdd.
std::int64_t ServerDay(std::int64_t serverMs);

}  // namespace DevHost
