#include "ui/sound/ButtonSound.h"

#include <nlohmann/json.hpp>

#include "ui/sound/SoundManager.h"

namespace Tessera {

void ButtonSound::OnClick() {
  if (SoundManager::Exists()) SoundManager::Instance()->Play(soundId);
}

void ButtonSound::Configure(const nlohmann::json& fields) {
  if (auto it = fields.find("soundId"); it != fields.end() && it->is_string())
    soundId = it->get<std::string>();
}

}  // namespace Tessera
