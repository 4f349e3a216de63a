// DevHost: the desktop stand-in for the native Android host. It registers itself as the
// host class the game looks for, answers every host method the bridge calls from a
// configuration file and a simulated server account kept in the data folder, and sends
// its replies back through the engine's message queue after the configured latency,
// never inside the call, as the phone does. It talks to the game only through the
// engine (host-object primitive, message queue, scene objects it draws itself).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace DevHost {

// The class name the game's bridge asks for.
inline constexpr const char* HOST_CLASS_NAME = "com.block.vornix.quillet.stageevent.StageEventHandler";

class Host {
 public:
  // Reads the configuration (empty path: content "Host/devhost.json") and the account in
  // dataDir (empty: the persistent data folder), then registers the host class. A bad
  // file or key is logged and its defaults apply; false when there was any such fault.
  // Call after Engine::App::Init; a running devhost is stopped first.
  static bool Start(const std::string& configPath, const std::string& dataDir);
  // Unregisters the class, drops pending replies and removes the overlay; the account and draw
  // lines still deferred are written first.
  static void Stop();
  static bool IsRunning();

  // QA and scripts: changes one setting at run time (the same keys as the configuration
  // file). False with a reason in `error` for an unknown key or a bad value.
  static bool SetSetting(const std::string& key, const std::string& value, std::string* error);
  // QA and scripts: moves the server clock by this many seconds (negative moves back).
  static void MoveClock(std::int64_t seconds);

  // Tools that drive the game in the same process (the economy simulator): replies still
  // waiting to be posted, and the server time now in milliseconds (0 when not running).
  static std::size_t PendingReplies();
  static std::int64_t ServerTimeMs();
  // The economy simulator changes the account and records draws thousands of times a
  // second: deferred, account changes stay in memory and draw lines in the record's
  // buffer until FlushWrites and Stop. Off (the default) every change is written at once,
  // so a killed program loses nothing.
  static void SetDeferredWrites(bool deferred);
  // Writes the account file if it changed and the waiting draw lines; false when a write
  // failed (logged).
  static bool FlushWrites();
};

}  // namespace DevHost
