/*
 * Links a button's click to SoundManager: Configure supplies the id, Awake subscribes, and each
 * click hands the id to Play.
 */
#include "ui/sound/ButtonSound.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/Button.h"
#include "ui/sound/SoundManager.h"

namespace Tessera {

void ButtonSound::OnClick() {
  if (SoundManager::Exists()) SoundManager::Instance()->Play(soundId);
}

void ButtonSound::Awake() {
  auto* button = GetComponent<Engine::Button>();
  if (!button) {
    Engine::Log::Warning("[ButtonSound] no Button on '" + Owner()->Path() + "'");
    return;
  }
  // The button may outlive this component; the weak reference keeps the call safe.
  Engine::Ref<ButtonSound> self = this;
  // The id is read at click time, so a soundId changed after waking takes effect on the next
  // click.
  button->OnClick().Add([self] {
    if (ButtonSound* sound = self.Get()) sound->OnClick();
  });
}

// A missing or non-string field leaves soundId as it was.
void ButtonSound::Configure(const nlohmann::json& fields) {
  if (auto it = fields.find("soundId"); it != fields.end() && it->is_string())
    soundId = it->get<std::string>();
}

}  // namespace Tessera
