// EventManager<T>: named events with checked payloads, a single-instance scene
// component (the puzzle's GameEventManager derives from it).
//
// Each event id declares the exact types of its payload items (GetEventDataTypes). An
// event whose id is undeclared, whose item count differs or whose items have other
// run-time types (a derived type does not match) is logged and dropped; nothing here
// throws for a bad event. Events for ids nobody ever registered for are dropped
// silently. Until the manager's first frame, valid events are queued and then
// delivered in order during that frame (validated again); from then on SendEvent
// delivers at once. Handlers run in registration order and must not keep a reference
// to the payload (it is transient).
#pragma once
#include <any>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/models/Delegate.h"
#include "framework/models/SingletonComponent.h"

namespace Tessera {

using EventData = std::vector<std::any>;
using EventHandler = Delegate<void(const std::string& eventId, const EventData& data)>;
using EventDataTypes = std::unordered_map<std::string, std::vector<std::type_index>>;

// The declared types of one event: EventTypes<std::string, int>().
template <class... A>
std::vector<std::type_index> EventTypes() {
  return {std::type_index(typeid(A))...};
}

struct EarlyEvent {
  std::string eventId;
  EventData data;
};

template <class T>
class EventManager : public SingletonComponent<T> {
 public:
  // An empty handler is not stored (a warning says so): there is nothing to call.
  void RegisterEventHandler(const std::string& eventId, EventHandler handler) {
    if (!handler) {
      Engine::Log::Warning(
          Engine::Log::Format("[EventManager] RegisterEventHandler | empty handler for ", eventId, " ignored"));
      return;
    }
    eventHandlers[eventId].push_back(handler);
  }

  void UnRegisterEventHandler(const std::string& eventId, EventHandler handler) {
    auto it = eventHandlers.find(eventId);
    if (it == eventHandlers.end()) return;
    auto& list = it->second;
    for (auto h = list.begin(); h != list.end(); ++h) {
      if (*h == handler) {
        list.erase(h);
        return;
      }
    }
  }

  void SendEvent(const std::string& eventId, EventData data = {}) {
    auto it = eventHandlers.find(eventId);
    if (it == eventHandlers.end()) return;
    if (!Check(eventId, data)) return;
    if (!updateLoopStarted) {
      earlyEvents.push_back(EarlyEvent{eventId, std::move(data)});
      return;
    }
    // By index: a handler may register more handlers (they run too) or remove some.
    auto& list = it->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
      EventHandler handler = list[i];
      if (handler) handler(eventId, data);
    }
  }

  bool UpdateLoopStarted() const { return updateLoopStarted; }
  std::size_t EarlyEventCount() const { return earlyEvents.size(); }

 protected:
  // The creation hook.
  void Awake() override {
    SingletonComponent<T>::Awake();
    eventHandlers.clear();
    earlyEvents.clear();
    updateLoopStarted = false;
    eventDataTypes = GetEventDataTypes();
  }

  // Only the first frame does anything: it opens the gate and sends the queue.
  void Update() override {
    if (updateLoopStarted) return;
    updateLoopStarted = true;
    std::vector<EarlyEvent> queued = std::move(earlyEvents);
    earlyEvents.clear();
    for (auto& e : queued) SendEvent(e.eventId, std::move(e.data));
  }

  virtual EventDataTypes GetEventDataTypes() = 0;

 private:
  bool Check(const std::string& eventId, const EventData& data) const {
    auto types = eventDataTypes.find(eventId);
    if (types == eventDataTypes.end()) {
      Engine::Log::Error("[EventManager] Event Id does not exists in the data types dictionary, eventId: " +
                         eventId);
      return false;
    }
    if (types->second.size() != data.size()) {
      Engine::Log::Error(
          "[EventManager] Number of data items does not match number of types the event is expecting, "
          "eventId: " +
          eventId);
      return false;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (std::type_index(data[i].type()) != types->second[i]) {
        Engine::Log::Error("[EventManager] Mismatched data type for event, eventId: " + eventId);
        return false;
      }
    }
    return true;
  }

  EventDataTypes eventDataTypes;
  std::unordered_map<std::string, std::vector<EventHandler>> eventHandlers;
  std::vector<EarlyEvent> earlyEvents;
  bool updateLoopStarted = false;
};

}  // namespace Tessera
