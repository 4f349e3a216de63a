// UIButton: the button of the game's views. One click action that receives the
// button, a caller's key, an optional cooldown after each click (the button greys and
// comes back by itself), and a disabled state that shows a message when pressed.
//
//   btn->OnClick([](UIButton& b) { StartLevel(b.Key); })->SetKey(level);
//
// Template fields: "CDTime" (seconds, 0 = no cooldown), "msg_key".
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/gui/Button.h"

namespace Tessera {

class UIButton : public Engine::Button {
 public:
  std::function<void(UIButton&)> onClick;
  std::int32_t Key = 0;
  std::int32_t SoundId = 0;
  float CDTime = 0.f;
  std::string msg_key;

  // The engine button's own click listeners stay reachable.
  using Engine::Button::OnClick;
  UIButton* OnClick(std::function<void(UIButton&)> callback) {
    onClick = std::move(callback);
    return this;
  }
  UIButton* SetKey(std::int32_t key) {
    Key = key;
    return this;
  }
  UIButton* SetSoundId(std::int32_t id) {
    SoundId = id;
    return this;
  }

  // Disabled until SetEnabled; with autoEnable and a cooldown, SetEnabled runs by
  // itself after CDTime seconds, otherwise a pending re-enable is cancelled.
  void SetDisabled(const std::string& key, bool autoEnable, bool grey);
  void SetEnabled();
  bool GetEnabled() const { return !m_disabled; }
  // Every graphic of the button and its children, greyed or back to colour.
  void ToGrey();
  void ToColor();

  void OnPointerClick(Engine::PointerEventData& e) override;
  void Configure(const nlohmann::json& fields) override;

 protected:
  // A cooldown ends when the button is hidden: the engine stops the routines of a
  // hidden object, so its re-enable would never come and the button would stay dead
  // when its screen is shown again.
  void OnDisable() override;

 private:
  void Grey(bool on);

  bool m_disabled = false;
  bool m_coolingDown = false;  // disabled with a re-enable on its way
  Engine::RoutineHandle m_enableRoutine;
};

}  // namespace Tessera
