// PlatformToStage: the receiver of the native host's messages. One component on a
// scene object of the start scene that survives every scene load; the host addresses
// its messages to that object by name (the name is set in the scene) through the
// engine's message queue, with one of the method names below and one string.
//
//   Response            "KEY:PAYLOAD": the callback registered under KEY (a decimal
//                       integer) is removed, then called with PAYLOAD (which may be
//                       empty and may hold ':'). No callback under KEY: ignored. No ':'
//                       or a key that is not an integer: logged as an error, dropped.
//   ResponseAsync       the same, at the end of the frame it arrives in
//   StageLog            "1" (any value > 0): logging on, plus the FPS label and the log
//                       console (added once); "0" or less: logging off
//   ShowPrivateDialog   accepted and ignored
//   QuitTheGame         quits the application
//
// Callbacks are one-shot: at most one waits under a key, and it is removed before it
// runs, so it may register the next request under its own key. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

class PlatformToStage : public Engine::Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  // The first receiver that woke; null while there is none.
  static PlatformToStage* Instance();
  // The one end-of-frame wait every deferred reply uses.
  static inline const Engine::EndOfFrame ENDOFFRAME{};

  PlatformToStage() { SetReceivesUpdates(false); }

  // Stores cb (an empty one too) under notice and returns true; false, changing
  // nothing, when a callback already waits under that key.
  bool AddListener(std::int32_t notice, Callback cb);
  bool HasListener(std::int32_t notice) const { return callback.contains(notice); }

  void Response(const std::string& msg);
  void ResponseAsync(const std::string& msg);
  void StageLog(const std::string& msg);
  void ShowPrivateDialog(const std::string& msg);
  void QuitTheGame(const std::string& msg);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine RespondAtEndOfFrame(std::string msg);

  std::unordered_map<std::int32_t, Callback> callback;
};
