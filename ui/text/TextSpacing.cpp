/*
 * Shifts laid-out characters sideways as a text effect, and asks the Text for a new layout
 * whenever the spacing or the enabled state changes.
 */
#include "ui/text/TextSpacing.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {

void TextSpacing::Awake() {
  if (!GetComponent<Engine::Text>()) Engine::Log::Error("Missing Text component");
}

void TextSpacing::Relayout() {
  if (Engine::Text* text = GetComponent<Engine::Text>()) text->SetLayoutDirty();
}

void TextSpacing::SetSpacing(float spacing) {
  if (spacing == _textSpacing) return;
  _textSpacing = spacing;
  Relayout();
}

void TextSpacing::ModifyText(Engine::TextMesh& mesh) {
  // The enabled test matters because OnDisable requests a layout too, which must come out
  // unspaced.
  if (!IsActiveAndEnabled() || mesh.characters.empty() || _textSpacing == 0.f) return;
  int k = 0;
  for (Engine::TextCharacter& c : mesh.characters) {
    if (c.ch == U'\n') {
      k = 0;
      continue;
    }
    // Spacing 2 moves "abc" by 0, 2 and 4; the first character stays put.
    c.position.x += _textSpacing * static_cast<float>(k);
    ++k;
  }
}

void TextSpacing::Configure(const nlohmann::json& fields) {
  float spacing = _textSpacing;
  if (Engine::Json::Read(fields, "textSpacing", spacing)) SetSpacing(spacing);
}

}  // namespace Tessera
