/*
 * Inserts each shown view into its sorted place in the list and gives its scene object the
 * matching sibling position.
 */
#include "framework/views/OrderCanvasLayer.h"

#include "engine/gui/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/IView.h"

namespace Tessera {

IView* OrderCanvasLayer::ShowView(IView* view) {
  IView* last = GetLast();
  if (view == last) return nullptr;
  Add(view);
  return last;
}

IView* OrderCanvasLayer::Add(IView* view) {
  if (!view) return nullptr;
  if (Contains(view)) {
    // Shown again: it moved to the end of its siblings, so put it back in its place.
    EraseView(view);
  }
  // Tested after the erase above, so a view shown again does not count against its own limit.
  if (m_limit > 0 && static_cast<int>(viewList.size()) >= m_limit) return nullptr;
  for (auto it = viewList.begin(); it != viewList.end(); ++it) {
    IView* other = *it;
    // Stops at the first strictly higher order: with orders 1, 3, 3 a new 2 goes before the first
    // 3, and a new 3 goes to the end.
    if (other->order() <= view->order()) continue;
    Engine::RectTransform* mine = view->root();
    Engine::RectTransform* theirs = other->root();
    // Sibling indices compare only under a common parent.
    if (mine && theirs && mine->Owner()->Parent() == theirs->Owner()->Parent()) {
      mine->Owner()->SetSiblingIndex(theirs->Owner()->SiblingIndex());
    }
    viewList.insert(it, view);
    return view;
  }
  viewList.push_back(view);
  return view;
}

}  // namespace Tessera
