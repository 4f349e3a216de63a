/*
 * Dispatches notices through copy-on-write handler lists: Register and Remove build a new vector
 * and swap it into the map, while SentNotification walks the one it took at the start. A key stays
 * in the map only while its list holds a handler, so HasHandlers can answer from the key alone.
 */
#include "framework/models/NoticeCenter.h"

#include "engine/core/Log.h"

namespace Tessera {

NoticeCenter& NoticeCenter::Instance() {
  static NoticeCenter* instance = new NoticeCenter();  // lives for the process
  return *instance;
}

void NoticeCenter::Register(ENotice type, NoticeHandler handler) {
  if (!handler) {
    // Nothing to call: storing it would only crash the next send.
    Engine::Log::Warning(Engine::Log::Format("[NoticeCenter] Register | empty handler for notice ", ToInt(type),
                                             " ignored"));
    return;
  }
  auto it = m_NoticeDict.find(type);
  auto list = it == m_NoticeDict.end() ? std::make_shared<std::vector<NoticeHandler>>()
                                       : std::make_shared<std::vector<NoticeHandler>>(*it->second);
  list->push_back(handler);
  m_NoticeDict[type] = std::move(list);
}

void NoticeCenter::Remove(ENotice type, NoticeHandler handler) {
  auto it = m_NoticeDict.find(type);
  if (it == m_NoticeDict.end()) return;
  const auto& current = *it->second;
  // The test runs before the decrement, so a size of 3 visits 2, 1, 0 and the unsigned index never
  // wraps inside the body.
  for (std::size_t i = current.size(); i-- > 0;) {
    if (current[i] == handler) {
      if (current.size() == 1) {
        m_NoticeDict.erase(it);
        return;
      }
      auto list = std::make_shared<std::vector<NoticeHandler>>(current);
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      // This may free the list that current refers to, so nothing may read current afterwards.
      it->second = std::move(list);
      return;
    }
  }
}

void NoticeCenter::SentNotification(ENotice type, Notice notice) {
  auto it = m_NoticeDict.find(type);
  if (it == m_NoticeDict.end()) return;
  HandlerList list = it->second;  // keeps this send's handlers alive
  for (const NoticeHandler& handler : *list) {
    if (handler) handler(type, notice);
  }
}

}  // namespace Tessera
