// ViewObserverList: the views that observe one model, in registration order, and the
// sending of change codes to them. Every list is known to one process-wide table, so
// a view that is deleted leaves every model's list at once (ForgetEverywhere): no
// model keeps a pointer to a view that is gone. IView's destructor calls it, and the
// view manager calls it as soon as it deletes a view (before the view is freed).
//
// Send order is registration order. A view registered or unregistered by a view's
// UpdateData takes effect from the next send, except that a view forgotten during a
// send (deleted) is never called again, not even by the send in progress.
// Main thread only.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace Tessera {

class IView;

class ViewObserverList {
 public:
  ViewObserverList();
  ~ViewObserverList();
  ViewObserverList(const ViewObserverList&) = delete;
  ViewObserverList& operator=(const ViewObserverList&) = delete;

  // Null and already registered views are ignored.
  void Add(IView* view);
  void Remove(const IView* view);
  bool Contains(const IView* view) const;
  std::size_t Count() const { return m_views->size(); }

  // UpdateData(code) on every view; a view that throws is logged and the rest still run.
  void Send(int code);

  // Takes the view out of every list there is.
  static void ForgetEverywhere(const IView* view);

 private:
  void Forget(const IView* view);

  // Replaced on change, never edited in place, so a send keeps the list it started with.
  std::shared_ptr<const std::vector<IView*>> m_views;
  // Views forgotten while a send runs: that send skips them.
  std::vector<const IView*> m_forgotten;
  int m_sending = 0;
};

}  // namespace Tessera
