/*
 * Adds the angle for the unscaled frame time to the object's rotation at each update.
 */
#include "framework/views/Spinner.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {

void Spinner::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "degreesPerSecond", degreesPerSecond);
}

void Spinner::Update() {
  Engine::RectTransform& r = Rect();
  // fmod keeps the sign: at -360 degrees per second, a 0.1 s frame takes -350 to -386, which is
  // stored as -26.
  const float angle =
      std::fmod(r.LocalRotationZ() + degreesPerSecond * Engine::Time::UnscaledDeltaTime(), 360.f);
  r.SetLocalRotationZ(angle);
}

}  // namespace Tessera
