// Selectable: base of the controls (Button, Toggle, InputField). It is interactable
// when its own flag is on and no CanvasGroup above it forbids interaction, and it
// tints its target graphic (its own graphic unless "targetGraphic" names another
// node) by state: normal, pressed, disabled. Listeners are plain callbacks with ids.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gui/Graphic.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool on) { m_interactable = on; }
  // Own flag and every CanvasGroup above agree.
  bool IsInteractable() const;
  bool IsPressed() const { return m_pressed; }

  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* g) { m_target = g; }

  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool tint = true;  // "transition": "ColorTint" (default) or "None"

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  // "interactable", "targetGraphic": path, "transition": "ColorTint"|"None",
  // "normalColor", "pressedColor", "disabledColor"
  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(SceneObject& root) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool m_interactable = true;
  bool m_pressed = false;
  bool m_inside = false;
  std::string m_targetPath;
  Ref<Graphic> m_target;
};

}  // namespace Engine
