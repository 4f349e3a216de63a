// The sparkles of the two limited-time dialogs: every particle emitter below a view's
// object drawn or not (switched off while the dialog is closed, so none keeps playing).
#pragma once

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Tessera {

void SetLimitParticles(Engine::SceneObject* root, bool on);

}  // namespace Tessera
