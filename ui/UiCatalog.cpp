/*
 * Enters the UI toolkit's types in two registries: Toast as a view, the widgets, buttons, sounds
 * and animations as components under a name. It keeps no state of its own.
 */
#include "ui/UiCatalog.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/ViewRegistry.h"
#include "ui/animation/UIAnimation.h"
#include "ui/buttons/EventTriggerListener.h"
#include "ui/buttons/UIButton.h"
#include "ui/fly/PathAnim.h"
#include "ui/fly/PathHint.h"
#include "ui/sound/ButtonSound.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/LinkText.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/TimerText.h"
#include "ui/text/Toast.h"

namespace Tessera {

void RegisterUiTypes() {
  using Engine::ComponentRegistry;
  ViewRegistry::Register<Toast>();
  // The name is a string of its own, so renaming a class leaves the registered name unchanged.
  // Whatever looks a component up by name depends on these exact spellings.
  ComponentRegistry::Register<TimerText>("TimerText");
  ComponentRegistry::Register<LinkText>("LinkText");
  ComponentRegistry::Register<LinkImageText>("LinkImageText");
  ComponentRegistry::Register<TextSpacing>("TextSpacing");
  ComponentRegistry::Register<UIAnimation>("UIAnimation");
  ComponentRegistry::Register<SoundManager>("SoundManager");
  ComponentRegistry::Register<ButtonSound>("ButtonSound");
  ComponentRegistry::Register<UIButton>("UIButton");
  ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
  ComponentRegistry::Register<PathHint>("PathHint");
  ComponentRegistry::Register<PathAnim>("PathAnim");
}

}  // namespace Tessera
