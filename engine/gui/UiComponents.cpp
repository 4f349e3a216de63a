/*
 * Enters the GUI component classes in ComponentRegistry, each under a string equal to its class
 * name.
 */
#include "engine/gui/UiComponents.h"

#include "engine/gui/Animator.h"
#include "engine/gui/Button.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/IndexLabel.h"
#include "engine/gui/InputField.h"
#include "engine/gui/LayoutGroups.h"
#include "engine/gui/Mask.h"
#include "engine/gui/ParticleEmitter.h"
#include "engine/gui/RecyclingListView.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

// Call this before anything looks one of these components up by name. The strings are separate
// from the types, so renaming a class does not change the name it is registered under. A new
// component needs its header included above and its own line here. Selectable has no entry, as it
// serves as a base for controls such as Toggle.
void RegisterUiComponents() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  // Graphic is registered in its own right, besides Text, which derives from it.
  ComponentRegistry::Register<Graphic>("Graphic");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<Mask>("Mask");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<InputField>("InputField");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<RecyclingListView>("RecyclingListView");
  ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<IndexLabel>("IndexLabel");
}

}  // namespace Engine
