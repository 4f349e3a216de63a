// Toggle: an on/off control. Clicking flips it; its "graphic" node (a check mark)
// is shown while it is on. Value listeners get the new state.
#pragma once
#include <string>

#include "engine/gui/Listeners.h"
#include "engine/gui/Selectable.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return m_isOn; }
  // Notifies listeners only when the state changes and notify is true.
  void SetIsOn(bool on, bool notify = true);
  Listeners<bool>& OnValueChanged() { return m_onValueChanged; }
  SceneObject* CheckGraphic() const { return m_graphic.Get(); }
  void SetCheckGraphic(SceneObject* o);

  void OnPointerClick(PointerEventData& e) override;

  // "isOn", "graphic": path of the check mark, plus the Selectable fields.
  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(SceneObject& root) override;

 protected:
  void Awake() override;

 private:
  void ShowState();
  bool m_isOn = false;
  std::string m_graphicPath;
  Ref<SceneObject> m_graphic;
  Listeners<bool> m_onValueChanged;
};

}  // namespace Engine
