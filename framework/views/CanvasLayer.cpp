/*
 * Keeps an ordered list of the views showing in a layer, the last being the top, and passes the
 * back key and frame updates on to them. ShowView hides and unlists the old top, then lists the
 * new view through the virtual Add, so a subclass can change where a view lands.
 */
#include "framework/views/CanvasLayer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "framework/views/IView.h"

namespace Tessera {

CanvasLayer::CanvasLayer(Engine::SceneObject* canvas, int count) : m_limit(count), m_canvas(canvas) {
  if (count > 0) viewList.reserve(static_cast<std::size_t>(count));
}

bool CanvasLayer::Contains(const IView* view) const {
  return std::find(viewList.begin(), viewList.end(), view) != viewList.end();
}

bool CanvasLayer::EraseView(IView* view) {
  auto it = std::find(viewList.begin(), viewList.end(), view);
  if (it == viewList.end()) return false;
  viewList.erase(it);
  return true;
}

IView* CanvasLayer::ShowView(IView* view) {
  IView* last = GetLast();
  if (view == last) return nullptr;
  // Making room comes before Add, which tests the limit: with a limit of 1 and the list [A],
  // showing B empties the list first. If Hide has already unlisted the view, EraseView just
  // returns false.
  if (last) {
    last->Hide();
    EraseView(last);
  }
  Add(view);
  return last;
}

IView* CanvasLayer::Add(IView* view) {
  if (!view) return nullptr;
  if (Contains(view)) return view;
  if (m_limit > 0 && static_cast<int>(viewList.size()) >= m_limit) return nullptr;
  viewList.push_back(view);
  return view;
}

bool CanvasLayer::Remove(IView* view) {
  return EraseView(view);
}

bool CanvasLayer::Clear(IView* view) {
  return EraseView(view);
}

IView* CanvasLayer::GetLast() const {
  return viewList.empty() ? nullptr : viewList.back();
}

void CanvasLayer::Back() {
  if (IView* top = GetLast()) top->Back();
}

void CanvasLayer::Update() {
  if (viewList.empty()) return;
  // A view's Update may open, close or delete views: walk a copy, and skip the
  // ones that left the layer meanwhile.
  m_updating.assign(viewList.begin(), viewList.end());
  for (IView* view : m_updating) {
    if (!Contains(view)) continue;
    if (view->NeedUpdate()) view->Update();
  }
  m_updating.clear();
}

}  // namespace Tessera
