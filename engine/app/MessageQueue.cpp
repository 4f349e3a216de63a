/*
 * Carries text messages from any thread to component handlers on the main thread. Posting only
 * appends to a locked queue. Delivery takes the whole queue at once, releases the lock, then finds
 * the target object by name and the handlers by method name. Registration and delivery use the
 * handler table without the lock, so both belong on the main thread.
 */
#include "engine/app/MessageQueue.h"

#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct Message {
  std::string object, method, payload;
};

// Holds an id, not a pointer, so a component destroyed without unregistering is found gone at
// delivery.
struct Registered {
  ObjectId component;
  MessageQueue::Handler handler;
};

struct QueueState {
  std::mutex mutex;  // the host's thread posts, the main thread delivers
  std::deque<Message> pending;
  std::unordered_map<std::string, std::vector<Registered>> handlers;  // by method name
  std::vector<Message> delivering;
};

// Never destroyed: the host's threads may still post while the process exits, after
// static objects are gone.
QueueState& Mailbox() {
  static QueueState* q = new QueueState;
  return *q;
}

}  // namespace

void MessageQueue::Post(std::string objectName, std::string method, std::string payload) {
  QueueState& q = Mailbox();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.pending.push_back(Message{std::move(objectName), std::move(method), std::move(payload)});
}

std::size_t MessageQueue::PendingCount() {
  QueueState& q = Mailbox();
  std::lock_guard<std::mutex> lock(q.mutex);
  return q.pending.size();
}

// The lock is held only while messages move out of pending. The mutex is not recursive, so a
// handler that posts would deadlock if it were still held during the calls.
void MessageQueue::DeliverPending() {
  QueueState& q = Mailbox();
  q.delivering.clear();
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    while (!q.pending.empty()) {
      q.delivering.push_back(std::move(q.pending.front()));
      q.pending.pop_front();
    }
  }
  for (const Message& m : q.delivering) {
    SceneObject* target = World::FindObject(m.object);
    bool delivered = false;
    auto it = q.handlers.find(m.method);
    if (target && it != q.handlers.end()) {
      // Copy: a handler may register or remove handlers.
      std::vector<Registered> list = it->second;
      for (const Registered& r : list) {
        auto* c = static_cast<Component*>(Object::Resolve(r.component));
        // The table is keyed by method alone: if components on objects A and B both register
        // Refresh, a message to A must skip B's handler. An earlier handler may also have
        // destroyed this component.
        if (!c || c->Owner() != target || c->IsDestroying()) continue;
        // Set before the call, so a handler that throws still counts as a receiver.
        delivered = true;
        try {
          r.handler(m.payload);
        } catch (const std::exception& e) {
          Log::Error("message " + m.method + " to '" + m.object + "' threw: " + e.what());
        }
      }
    }
    if (!delivered) Log::Warning("message " + m.method + " to '" + m.object + "' has no receiver");
  }
  q.delivering.clear();
  // Drop handlers of components that are gone.
  for (auto& [method, list] : q.handlers) {
    std::erase_if(list, [](const Registered& r) { return !Object::IsAlive(r.component); });
  }
}

// Duplicates are kept: a component that registers the same method twice is called twice per
// message.
void MessageQueue::RegisterHandler(Component* component, const std::string& method, Handler handler) {
  Mailbox().handlers[method].push_back(Registered{component->Id(), std::move(handler)});
}

void MessageQueue::UnregisterHandlers(Component* component) {
  for (auto& [method, list] : Mailbox().handlers) {
    std::erase_if(list, [id = component->Id()](const Registered& r) { return r.component == id; });
  }
}

void MessageQueue::Reset() {
  QueueState& q = Mailbox();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.pending.clear();
  q.handlers.clear();
}

}  // namespace Engine
