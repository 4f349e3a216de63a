#include "app/Program.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/UiComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/save/SaveManager.h"
#include "ui/pools/ObjectPool.h"
#include "framework/views/ViewCatalog.h"
#include "ui/sound/ButtonSound.h"
#include "ui/sound/SoundManager.h"

namespace Desktop {
namespace {
Engine::Component* GetOrAddCanvasGroup(Engine::SceneObject* copy) {
  auto* group = copy->GetComponent<Engine::CanvasGroup>();
  return group ? group : copy->AddComponent<Engine::CanvasGroup>();
}
void SetCanvasGroup(Engine::Component* component, float alpha, bool interactable, bool blocksRaycasts) {
  auto* group = static_cast<Engine::CanvasGroup*>(component);
  group->SetAlpha(alpha);
  group->interactable = interactable;
  group->blocksRaycasts = blocksRaycasts;
}
}  // namespace

void RegisterAllTypes() {
  using Engine::ComponentRegistry;
  Engine::RegisterUiComponents();
  // Pools that park copies invisibly reach them through the engine's canvas group.
  Tessera::ObjectPool::SetCanvasGroupBinding({&GetOrAddCanvasGroup, &SetCanvasGroup});
  ComponentRegistry::Register<Tessera::SaveManager>("SaveManager");
  ComponentRegistry::Register<Tessera::SoundManager>("SoundManager");
  ComponentRegistry::Register<Tessera::ButtonSound>("ButtonSound");
  Tessera::RegisterViewComponents();
  Tessera::RegisterViews();
}

}  // namespace Desktop
