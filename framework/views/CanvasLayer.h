// CanvasLayer: the views showing in one layer of the view manager (last = top).
// With a limit of 1 the layer shows one view at a time: showing another hides the
// current one first. A full layer refuses to list a view (it is still shown).
//
// The layer keeps plain pointers to views the manager owns; the manager takes a view
// out of its layer (Clear) before deleting it.
#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace Engine {
class SceneObject;
}

namespace Tessera {

class IView;

class CanvasLayer {
 public:
  // count > 0 is the limit (and the list's capacity); 0 or less: unlimited.
  CanvasLayer(Engine::SceneObject* canvas, int count);
  virtual ~CanvasLayer() = default;
  CanvasLayer(const CanvasLayer&) = delete;
  CanvasLayer& operator=(const CanvasLayer&) = delete;

  // Lists view as the top view; returns the view that was on top before (none when
  // view already was the top one).
  virtual IView* ShowView(IView* view);
  // Takes view out of the list; false when it was not listed.
  virtual bool Remove(IView* view);
  // The same, never with any history handling.
  virtual bool Clear(IView* view);
  virtual IView* GetLast() const;
  // The back key, for the top view.
  virtual void Back();
  // Update() of every listed view that asks for it, in list order.
  virtual void Update();

  const std::vector<IView*>& Views() const { return viewList; }
  bool Contains(const IView* view) const;
  int Limit() const { return m_limit; }
  Engine::SceneObject* Canvas() const { return m_canvas.Get(); }

 protected:
  // Appends view; none (list unchanged) when the layer is full. A view already
  // listed stays where it is.
  virtual IView* Add(IView* view);
  bool EraseView(IView* view);

  std::vector<IView*> viewList;
  int m_limit = 0;
  Engine::Ref<Engine::SceneObject> m_canvas;

 private:
  std::vector<IView*> m_updating;  // reused by Update, so a frame allocates nothing
};

}  // namespace Tessera
