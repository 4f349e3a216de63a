// UIBlank: a graphic that draws nothing but still catches the pointer, so an object
// carrying one swallows touches without being seen (the "UI/Blank" template).
#pragma once
#include "engine/gui/Graphic.h"

namespace Tessera {

class UIBlank : public Engine::Graphic {
 public:
  void Draw(Engine::DrawContext& /*ctx*/) override {}
};

}  // namespace Tessera
