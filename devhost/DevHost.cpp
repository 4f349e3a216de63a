// Start-up and the public face of devhost: settings, account, hook into the frame loop,
// and the host class the game looks up by name.
#include "DevHost.h"

#include "HostState.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace DevHost {
namespace {

// The one running host, or null when stopped. The callbacks and public functions below test it,
// since they can be called in either state.
std::unique_ptr<HostState> g_state;

// The instance the game holds on to. It reaches whichever devhost is running, so a
// handle kept across a restart of devhost stays good; with none running it fails like
// a host that has gone away.
class Instance : public Engine::HostInstance {
 public:
  Engine::HostValue Call(const std::string& method, const Engine::HostArgs& args,
                         Engine::HostResultType result) override {
    if (!g_state) throw Engine::HostError("the desktop host is not running");
    // A HostImpl is made for each call around the current state, so nothing here keeps a reference
    // to a HostState that Stop has destroyed.
    return HostImpl(*g_state).Call(method, args, result);
  }
};

class Binding : public Engine::HostClassBinding {
 public:
  std::shared_ptr<Engine::HostInstance> CallStaticObject(const std::string& method) override {
    if (method != "getInstance")
      throw Engine::HostError("no static method " + method + " in " + HOST_CLASS_NAME);
    // One shared instance serves every caller and every restart, which works because Instance has
    // no data of its own.
    static const auto instance = std::make_shared<Instance>();
    return instance;
  }
};

// Reads the setting at each query, so a change of "network" through SetSetting shows at the next
// one.
bool Reachable(void*) {
  return g_state && g_state->config.Bool("network");
}

void OnFrame() {
  if (!g_state) return;
  // The time is read once, so overlays and replies are measured against the same moment in a
  // frame.
  const double now = g_state->Now();
  g_state->overlays.Update(now);
  g_state->replies.Update(now);
}

}  // namespace

// Builds the state locally and publishes it near the end. A false result reports a settings or
// data folder fault, but the host is running all the same.
bool Host::Start(const std::string& configPath, const std::string& dataDir) {
  Stop();
  auto state = std::make_unique<HostState>();
  bool ok = true;
  const std::string path = configPath.empty() ? Engine::Resources::Resolve("Host/devhost") : configPath;
  if (path.empty()) {
    // A missing default file is normal and leaves the result true; a path that was found or given
    // but cannot be loaded makes it false.
    Engine::Log::Warning("[DevHost] no Host/devhost.json in the content folder; using the built-in settings");
  } else {
    ok = state->config.LoadFile(path);
  }
  state->dataDir = dataDir.empty() ? Engine::Resources::PersistentDataPath() : dataDir;
  std::string error;
  if (!Engine::Files::IsDirectory(state->dataDir) &&
      !Engine::Files::CreateDirectories(state->dataDir, &error)) {
    Engine::Log::Error("[DevHost] cannot create the data folder " + state->dataDir + ": " + error);
    ok = false;
  }
  // Must come after LoadFile, because the account is given the settings to load with.
  state->account.Load(state->dataDir, state->config);
  state->analytics.Open(state->dataDir);
  state->draws.Open(state->dataDir);
  const auto seed = state->config.Int("seed");
  // A seed other than 0 makes the random sequence repeat from run to run; 0 takes a new one from
  // the system.
  state->random.seed(seed ? static_cast<std::uint64_t>(seed) : std::random_device{}());
  state->hook = Engine::App::AddHook(Engine::FramePhase::Input, OnFrame);
  // The host never outlives the app: its overlay and hooks belong to this run.
  state->quitListener = Engine::App::AddQuitListener([] { Host::Stop(); });
  // Published before the class is registered, so that a game call finds a running host. `state` is
  // empty from here on, which is why the log line reads g_state.
  g_state = std::move(state);
  Engine::HostObject::RegisterClass(HOST_CLASS_NAME, std::make_shared<Binding>());
  Engine::Network::SetReachabilityProvider(Reachable, nullptr);
  Engine::Log::Info("[DevHost] started: settings " + (path.empty() ? std::string("built in") : path) +
                    ", data " + g_state->dataDir);
  return ok;
}

// Waiting data is written while the files are still open, then the class and callbacks are
// withdrawn, and the state goes last because it holds the handles needed to remove them. A second
// call does nothing, so Start and the quit listener can both call it.
void Host::Stop() {
  if (!g_state) return;
  g_state->account.Flush();
  g_state->draws.Flush();
  Engine::HostObject::RegisterClass(HOST_CLASS_NAME, nullptr);
  Engine::Network::SetReachabilityProvider(nullptr, nullptr);
  Engine::App::RemoveHook(g_state->hook);
  Engine::App::RemoveListener(g_state->quitListener);
  g_state->overlays.Reset();
  g_state->analytics.Close();
  g_state->draws.Close();
  g_state.reset();
}

bool Host::IsRunning() {
  return g_state != nullptr;
}

// The setting is stored first; the blocks after that carry it over to live objects that hold their
// own copy.
bool Host::SetSetting(const std::string& key, const std::string& value, std::string* error) {
  if (!g_state) {
    if (error) *error = "the desktop host is not running";
    return false;
  }
  HostState& s = *g_state;
  std::string why;
  if (!s.config.SetText(key, value, &why)) {
    if (error) *error = "host setting \"" + key + "\": " + why;
    Engine::Log::Error("[DevHost] host setting \"" + key + "\" refused: " + why);
    return false;
  }
  // The account lives on the server: its keys change the live account, not only the
  // start values of a new one.
  if (key.rfind("account.", 0) == 0) {
    if (key == "account.currency") s.account.currency = s.config.String(key);
    if (key == "account.rate") s.account.rate = s.config.String(key);
    if (key == "account.cash") s.account.cashCents = Account::ParseCash(s.config.String(key)).value_or(0);
    // The cast loses nothing, because the check for this key has already limited it to 32 bits.
    if (key == "account.point") s.account.point = static_cast<std::int32_t>(s.config.Int(key));
    s.account.Save();
  }
  if (key == "banner_height" && s.overlays.BannerShowing()) {
    s.overlays.SetBanner(true, static_cast<float>(s.config.Int(key)));
  }
  // Setting 0 leaves the present generator running; only Start turns 0 into a fresh random seed.
  if (key == "seed" && s.config.Int(key) != 0) s.random.seed(static_cast<std::uint64_t>(s.config.Int(key)));
  Engine::Log::Info("[DevHost] host setting " + key + " = " + value);
  return true;
}

// Moves add up: 3600 and then -600 leave the clock 3000 seconds ahead. The sum is kept in the
// account and saved with it.
void Host::MoveClock(std::int64_t seconds) {
  if (!g_state) {
    Engine::Log::Warning("[DevHost] the clock cannot move: the desktop host is not running");
    return;
  }
  g_state->account.clockMovedSeconds += seconds;
  g_state->account.Save();
  Engine::Log::Info("[DevHost] server clock moved by " + std::to_string(seconds) + " s (now " +
                    std::to_string(g_state->account.clockMovedSeconds) + " s in all)");
}

std::size_t Host::PendingReplies() { return g_state ? g_state->replies.PendingCount() : 0; }

std::int64_t Host::ServerTimeMs() { return g_state ? g_state->ServerMs() : 0; }

// Has no effect while stopped and is not remembered for the next Start, which builds a new state,
// so call it after Start.
void Host::SetDeferredWrites(bool deferred) {
  if (!g_state) return;
  g_state->account.SetDeferredWrites(deferred);
  g_state->draws.SetBuffered(deferred);
}

bool Host::FlushWrites() {
  if (!g_state) return true;
  // Flushed into a variable first, so that a failure here does not keep the draw lines below from
  // being written.
  const bool account = g_state->account.Flush();
  return g_state->draws.Flush() && account;
}

}  // namespace DevHost
