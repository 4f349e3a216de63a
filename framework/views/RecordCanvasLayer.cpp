/*
 * Adds a stack of class names to the one-at-a-time layer. ShowView pushes, Remove pops and
 * re-opens what lies below, and ShowHome starts over.
 */
#include "framework/views/RecordCanvasLayer.h"

#include "framework/views/UIMgr.h"

namespace Tessera {

IView* RecordCanvasLayer::ShowView(IView* view) {
  if (!view) return nullptr;
  // Re-opening the view below ends up here: its class is already on top, so nothing is pushed
  // twice.
  if (!m_recordStack.empty() && m_recordStack.back() == view->ClassName()) return CanvasLayer::ShowView(view);
  if (m_recordStack.empty()) {
    view->SetOpenFromView({});
  } else {
    view->SetOpenFromView(m_recordStack.back());
    view->SetBackFromView({});
  }
  // Pushed first, so hiding the previous view below leaves the history alone.
  m_recordStack.push_back(view->ClassName());
  return CanvasLayer::ShowView(view);
}

void RecordCanvasLayer::ShowHome(IView* view) {
  if (!view) return;
  // Read before the clear; ShowView then finds an empty stack and leaves this value alone.
  if (!m_recordStack.empty()) view->SetBackFromView(m_recordStack.back());
  m_recordStack.clear();
  ShowView(view);
}

bool RecordCanvasLayer::Remove(IView* view) {
  const bool removed = EraseView(view);
  // The bottom entry is never popped. With [A, B], closing B leaves [A], tells A it came back from
  // B and opens A.
  if (view && m_recordStack.size() >= 2 && m_recordStack.back() == view->ClassName()) {
    ViewClass popped = m_recordStack.back();
    m_recordStack.pop_back();
    if (IView* below = UIMgr::GetView(m_recordStack.back())) {
      below->SetBackFromView(std::move(popped));
      below->Open();
    }
  }
  return removed;
}

}  // namespace Tessera
