// Tile: the visual of one cell of a shape, a component on the root of the shape tile
// templates. tileBkg is the image that takes the shape's colour ("tileBkg": a path below
// the template's root, or empty for the root's own image). Copies come from the board's
// tile pools and go back there when the board is cleared.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/gui/Image.h"
#include "engine/scene/Component.h"

namespace Tessera::Blocks {

class Tile : public Engine::Component {
 public:
  Tile() { SetReceivesUpdates(false); }

  Engine::Image* TileBkg() const { return tileBkg.Get(); }
  Engine::RectTransform& RectT() const { return Rect(); }

  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(Engine::SceneObject& templateRoot) override;

 private:
  std::string m_bkgPath;
  Engine::Ref<Engine::Image> tileBkg;
};

}  // namespace Tessera::Blocks
