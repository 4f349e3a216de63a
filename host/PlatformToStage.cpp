/*
 * Receives text messages from the host and routes replies to the callbacks waiting for them. Awake
 * claims the single receiver role and registers a queue handler for each method name; OnDestroy
 * gives both up. A requester calls AddListener before asking the host, and the answer then comes
 * through Response, either directly or from ResponseAsync at the end of the frame.
 */
#include "host/PlatformToStage.h"

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/app/MessageQueue.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Number.h"
#include "host/FPSShow.h"
#include "host/LogConsole.h"

using Engine::Log;

namespace {
Engine::Ref<PlatformToStage> g_instance;
}  // namespace

PlatformToStage* PlatformToStage::Instance() { return g_instance.Get(); }

void PlatformToStage::Awake() {
  // The first receiver keeps the role. A later one returns before registering handlers, so it
  // takes no messages, and the identity test in OnDestroy keeps its destruction from clearing
  // g_instance.
  if (g_instance && g_instance.Get() != this) {
    Log::Warning("[PlatformToStage] a second receiver of host messages is ignored: " + Owner()->Path());
    return;
  }
  g_instance = this;
  Owner()->DontDestroyOnLoad();
  using Engine::MessageQueue;
  MessageQueue::RegisterHandler(this, "Response", [this](const std::string& m) { Response(m); });
  MessageQueue::RegisterHandler(this, "ResponseAsync", [this](const std::string& m) { ResponseAsync(m); });
  MessageQueue::RegisterHandler(this, "StageLog", [this](const std::string& m) { StageLog(m); });
  MessageQueue::RegisterHandler(this, "ShowPrivateDialog", [this](const std::string& m) { ShowPrivateDialog(m); });
  MessageQueue::RegisterHandler(this, "QuitTheGame", [this](const std::string& m) { QuitTheGame(m); });
}

void PlatformToStage::OnDestroy() {
  Engine::MessageQueue::UnregisterHandlers(this);
  if (g_instance.Get() == this) g_instance = nullptr;
}

bool PlatformToStage::AddListener(std::int32_t notice, Callback cb) {
  // try_emplace leaves an existing entry as it is; its bool tells whether cb was stored.
  return callback.try_emplace(notice, std::move(cb)).second;
}

void PlatformToStage::Response(const std::string& msg) {
  Log::Info("设备回调：" + msg);
  // Only the first colon splits the message, so "7:a:b" has key 7 and payload "a:b", and "7:" has
  // an empty payload.
  const std::size_t colon = msg.find(':');
  ENGINE_REJECT_IF(colon == std::string::npos, , "[PlatformToStage] Response | no ':' in the reply, dropped: ", msg);
  Engine::Number::Error error = Engine::Number::Error::None;
  const std::optional<std::int32_t> key =
      Engine::Number::ParseInt<std::int32_t>(std::string_view(msg).substr(0, colon), INT32_MIN, INT32_MAX, &error);
  ENGINE_REJECT_IF(!key, , "[PlatformToStage] Response | the key is not an integer (",
                   Engine::Number::Describe(error), "), dropped: ", msg);

  auto it = callback.find(*key);
  if (it == callback.end()) return;
  // Out of the map before it runs: the callback may register the next request.
  Callback cb = std::move(it->second);
  callback.erase(it);
  // An empty callback has held its key until now; calling it would throw std::bad_function_call.
  if (!cb) return;
  // A failing callback is logged here, so its exception does not pass into the code that delivered
  // the message.
  try {
    cb(msg.substr(colon + 1));
  } catch (const std::exception& e) {
    Log::Error(Log::Format("[PlatformToStage] Response | the callback of key ", *key, " failed: ", e.what()));
  } catch (...) {
    Log::Error(Log::Format("[PlatformToStage] Response | the callback of key ", *key, " failed"));
  }
}

void PlatformToStage::ResponseAsync(const std::string& msg) { StartRoutine(RespondAtEndOfFrame(msg)); }

// Takes msg by value so that the coroutine owns the text across the wait; a reference could
// outlive the caller's string.
Engine::Routine PlatformToStage::RespondAtEndOfFrame(std::string msg) {
  co_await ENDOFFRAME;
  Response(msg);
}

void PlatformToStage::StageLog(const std::string& msg) {
  Engine::Number::Error error = Engine::Number::Error::None;
  const std::optional<std::int32_t> value = Engine::Number::ParseInt<std::int32_t>(msg, INT32_MIN, INT32_MAX, &error);
  ENGINE_REJECT_IF(!value, , "[PlatformToStage] StageLog | not an integer (", Engine::Number::Describe(error),
                   "): \"", msg, "\"");
  if (*value <= 0) {
    Log::SetEnabled(false);
    return;
  }
  Log::SetEnabled(true);
  // A repeated "1" finds both components present and adds nothing. Switching logging off above
  // leaves them in place.
  if (!GetComponent<FPSShow>()) Owner()->AddComponent<FPSShow>();
  if (!GetComponent<LogConsole>()) Owner()->AddComponent<LogConsole>();
}

void PlatformToStage::ShowPrivateDialog(const std::string& /*msg*/) {}

void PlatformToStage::QuitTheGame(const std::string& /*msg*/) {
  Log::Info("[PlatformToStage] QuitTheGame");
  Engine::App::Quit();
}
