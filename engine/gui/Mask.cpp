/*
 * Registers the mask with its object's rectangle on Awake and clears that pointer on destruction
 * unless another mask has since replaced it.
 */
#include "engine/gui/Mask.h"

#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Mask::Configure(const nlohmann::json& fields) {
  Json::Read(fields, "showGraphic", showGraphic);
}

void Mask::Awake() {
  Rect().SetMaskComponent(this);
}

void Mask::OnDestroy() {
  if (Rect().MaskComponent() == this) Rect().SetMaskComponent(nullptr);
}

}  // namespace Engine
