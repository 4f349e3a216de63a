/*
 * Makes the owning object outlive scene loads, starting with Awake.
 */
#include "framework/views/DontDestroyBehaviour.h"

#include "engine/scene/SceneObject.h"

namespace Tessera {

void DontDestroyBehaviour::Awake() {
  Owner()->DontDestroyOnLoad();
}

}  // namespace Tessera
