// OrderCanvasLayer: a layer where several views show at once, kept sorted by their
// order (higher draws above); views of equal order keep the order they were shown
// in. Showing a view hides nothing.
#pragma once
#include "framework/views/CanvasLayer.h"

namespace Tessera {

class OrderCanvasLayer : public CanvasLayer {
 public:
  using CanvasLayer::CanvasLayer;
  IView* ShowView(IView* view) override;

 protected:
  IView* Add(IView* view) override;
};

}  // namespace Tessera
