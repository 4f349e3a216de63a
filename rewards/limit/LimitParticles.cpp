/*
 * Switches a view's particle emitters together, so a dialog needs one call to start them and one
 * to stop them.
 */
#include "rewards/limit/LimitParticles.h"

#include <vector>

#include "engine/gui/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {

void SetLimitParticles(Engine::SceneObject* root, bool on) {
  // A null root is ignored, so callers can pass their object unchecked.
  if (!root) return;
  std::vector<Engine::ParticleEmitter*> emitters;
  root->GetComponentsInChildren<Engine::ParticleEmitter>(emitters, true);
  for (Engine::ParticleEmitter* emitter : emitters) {
    emitter->SetEnabled(on);
    if (on) {
      emitter->Play();
    } else {
      emitter->Stop();
    }
  }
}

}  // namespace Tessera
