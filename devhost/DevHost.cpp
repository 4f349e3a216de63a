// Placeholder until the host's methods land: starting reports that no host is available,
// so the game takes its off-phone path.
#include "DevHost.h"

#include "engine/core/Log.h"

namespace DevHost {

bool Host::Start(const std::string&, const std::string&) {
  Engine::Log::Warning("[DevHost] not available in this build yet");
  return false;
}
void Host::Stop() {}
bool Host::IsRunning() { return false; }
bool Host::SetSetting(const std::string& key, const std::string&, std::string* error) {
  if (error) *error = "devhost is not running (setting " + key + ")";
  return false;
}
void Host::MoveClock(std::int64_t) {}

}  // namespace DevHost
