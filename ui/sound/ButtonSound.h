// ButtonSound: gives a button its click sound. When it wakes it listens to the click
// of the Button on its object; every click plays soundId one-shot when a SoundManager
// is in the scene, and does nothing (silently) when there is none.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace Tessera {

class ButtonSound : public Engine::Component {
 public:
  ButtonSound() { SetReceivesUpdates(false); }

  std::string soundId;

  void OnClick();

  // "soundId".
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
};

}  // namespace Tessera
