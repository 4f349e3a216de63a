// RecordCanvasLayer: the layer of full-screen views, with their history (a stack of
// view classes). Opening a full view pushes its class; closing the top one pops it
// and re-opens the view below (whose OnShow therefore runs before the closed view's
// OnClose). A home view clears the history and starts it anew.
#pragma once
#include <vector>

#include "framework/views/CanvasLayer.h"
#include "framework/views/IView.h"

namespace Tessera {

class RecordCanvasLayer : public CanvasLayer {
 public:
  using CanvasLayer::CanvasLayer;
  IView* ShowView(IView* view) override;
  bool Remove(IView* view) override;
  void ShowHome(IView* view);

  // Bottom first.
  const std::vector<ViewClass>& History() const { return m_recordStack; }

 private:
  std::vector<ViewClass> m_recordStack;
};

}  // namespace Tessera
