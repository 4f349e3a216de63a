/*
 * Sends change codes to a model's views while those views may add, remove or delete views,
 * themselves included. Add and Remove swap in a new vector, so Send can walk its own snapshot;
 * m_forgotten then tells it which snapshot pointers must no longer be called.
 */
#include "framework/models/ViewObserverList.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "framework/views/IView.h"

namespace Tessera {
namespace {

// Every live list. Kept for the process (never destroyed), so views freed during
// shutdown can still be forgotten safely.
std::vector<ViewObserverList*>& AllLists() {
  static auto* lists = new std::vector<ViewObserverList*>();
  return *lists;
}

}  // namespace

ViewObserverList::ViewObserverList() : m_views(std::make_shared<const std::vector<IView*>>()) {
  AllLists().push_back(this);
}

ViewObserverList::~ViewObserverList() {
  std::erase(AllLists(), this);
}

void ViewObserverList::Add(IView* view) {
  if (!view || Contains(view)) return;
  auto next = std::make_shared<std::vector<IView*>>(*m_views);
  next->push_back(view);
  m_views = std::move(next);
}

void ViewObserverList::Remove(const IView* view) {
  if (!view) return;
  const auto& current = *m_views;
  auto it = std::find(current.begin(), current.end(), view);
  if (it == current.end()) return;
  auto next = std::make_shared<std::vector<IView*>>(current);
  next->erase(next->begin() + (it - current.begin()));
  m_views = std::move(next);
}

bool ViewObserverList::Contains(const IView* view) const {
  const auto& v = *m_views;
  return std::find(v.begin(), v.end(), view) != v.end();
}

void ViewObserverList::Send(int code) {
  const auto views = m_views;
  ++m_sending;
  for (IView* view : *views) {
    // Compares addresses only, because a forgotten view may already be freed.
    if (!m_forgotten.empty() && std::find(m_forgotten.begin(), m_forgotten.end(), view) != m_forgotten.end())
      continue;
    try {
      view->UpdateData(code);
    } catch (const std::exception& e) {
      Engine::Log::Error(e.what());
    } catch (...) {
      Engine::Log::Error("unknown exception in UpdateData");
    }
  }
  // UpdateData may start another send on this list. Only the outermost one clears the names, since
  // the outer snapshots may still hold them.
  if (--m_sending == 0) m_forgotten.clear();
}

void ViewObserverList::Forget(const IView* view) {
  Remove(view);
  // Recorded even when Remove found nothing: the view may have been unregistered earlier in this
  // send and still be in its snapshot.
  if (m_sending > 0) m_forgotten.push_back(view);
}

void ViewObserverList::ForgetEverywhere(const IView* view) {
  if (!view) return;
  for (ViewObserverList* list : AllLists()) list->Forget(view);
}

}  // namespace Tessera
