// MessageQueue: text messages from outside the game (the native host) to a named
// scene object: object name, method name, one string. Post may be called from any
// thread; messages are delivered in posting order between frames on the main thread,
// to the handlers that components of that object registered for the method name.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class Component;

class MessageQueue {
 public:
  using Handler = std::function<void(const std::string& payload)>;

  static void Post(std::string objectName, std::string method, std::string payload);
  // Main thread only. Messages posted while delivering wait for the next call.
  static void DeliverPending();
  static std::size_t PendingCount();

  // The handler lives as long as the component; it is called for messages to the
  // component's object (by its name at delivery time) with this method name.
  static void RegisterHandler(Component* component, const std::string& method, Handler handler);
  static void UnregisterHandlers(Component* component);
  static void Reset();
};

}  // namespace Engine
