// PathHint: marks the end of a reward fly path (the balance counter the icons fly to)
// and the start the path was laid out from. The way points of the path lie below the
// end object, so turning and scaling the end moves the whole path with it.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {

class PathHint : public Engine::Component {
 public:
  PathHint() { SetReceivesUpdates(false); }

  Engine::Ref<Engine::SceneObject> start;     // the designed start point
  Engine::Ref<Engine::SceneObject> newStart;  // kept for layout tools only

  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(Engine::SceneObject& root) override;

 private:
  std::string m_startPath, m_newStartPath;
};

}  // namespace Tessera
