// NoticeCenter: a small bus of notices keyed by ENotice. Each key holds one multicast
// handler: handlers run in registration order, the same handler may be added twice
// (and then runs twice), Remove takes away its most recent occurrence. A handler that
// throws stops the ones after it and the exception reaches the sender. Handlers added
// or removed while a notice is being sent take effect from the next send. An empty
// handler is not stored (a warning says so), so it never runs.
// Lazily created process-wide singleton; main thread only.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/models/Delegate.h"
#include "framework/models/ENotice.h"
#include "framework/models/Notice.h"

namespace Tessera {

using NoticeHandler = Delegate<void(ENotice, Notice)>;

class NoticeCenter {
 public:
  static NoticeCenter& Instance();

  void Register(ENotice type, NoticeHandler handler);
  void Remove(ENotice type, NoticeHandler handler);
  void SentNotification(ENotice type, Notice notice);

  bool HasHandlers(ENotice type) const { return m_NoticeDict.count(type) != 0; }

 private:
  NoticeCenter() = default;
  // Each list is replaced, never changed in place, so a send can hold on to the list
  // it started with while handlers register and remove.
  using HandlerList = std::shared_ptr<const std::vector<NoticeHandler>>;
  std::unordered_map<ENotice, HandlerList> m_NoticeDict;
};

}  // namespace Tessera
