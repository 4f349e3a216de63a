// SoundManager: plays the game's named sounds. The sounds are declared on its scene
// object (Configure: "soundInfos"); each play makes a child object "sound_<id>" with
// its own AudioSource. One-shots are cleaned up by the manager once they have played
// out, looping sounds run until stopped. Music and sound effects switch off
// separately; the switches live in the save file under "sound_manager" and are
// written whenever the save manager saves. Without a sound device everything below
// works the same, only silently.
//
// Single-instance scene component; place it after the SaveManager in the scene.
// The declared sounds are fixed once the object has woken.
//
//   {"type": "SoundManager", "soundInfos": [
//     {"id": "shape-placed", "audioClip": "Audio/shape-placed", "type": "SoundEffect", "clipVolume": 0.8},
//     {"id": "music", "audioClip": "Audio/background-tune", "type": "Music", "playAndLoopOnStart": true}]}
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "framework/save/ISaveable.h"
#include "framework/models/SingletonComponent.h"

namespace Tessera {

class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
 public:
  enum class SoundType { SoundEffect = 0, Music = 1 };

  struct SoundInfo {
    std::string id;
    std::shared_ptr<const Engine::AudioClip> audioClip;
    SoundType type = SoundType::SoundEffect;
    bool playAndLoopOnStart = false;
    float clipVolume = 1.f;
  };

  struct PlayingSound {
    const SoundInfo* soundInfo = nullptr;
    Engine::Ref<Engine::AudioSource> audioSource;
  };

  void Play(const std::string& id) { Play(id, false, 0.f); }
  void Play(const std::string& id, bool loop, float playDelay);
  void Stop(const std::string& id);
  void Stop(SoundType type);
  void SetSoundTypeOnOff(SoundType type, bool isOn);

  bool IsMusicOn() const { return m_IsMusicOn; }
  bool IsSoundEffectsOn() const { return m_IsSoundEffectsOn; }

  const std::vector<SoundInfo>& SoundInfos() const { return soundInfos; }
  const std::vector<PlayingSound>& PlayingAudioSources() const { return playingAudioSources; }
  const std::vector<PlayingSound>& LoopingAudioSources() const { return loopingAudioSources; }

  std::string SaveId() const override { return "sound_manager"; }
  nlohmann::ordered_json Save() override;

  // "soundInfos": [{"id", "audioClip" (resource path), "type" ("SoundEffect"/"Music"
  // or 0/1), "playAndLoopOnStart", "clipVolume"}]. A malformed entry is logged and skipped.
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsOn(SoundType type) const { return type == SoundType::Music ? m_IsMusicOn : m_IsSoundEffectsOn; }
  template <class Match>
  void StopWhere(Match match);

  std::vector<SoundInfo> soundInfos;
  std::vector<PlayingSound> playingAudioSources;
  std::vector<PlayingSound> loopingAudioSources;
  std::vector<std::string> m_clipPaths;  // per declared sound, loaded when the object wakes
  bool m_IsMusicOn = true;
  bool m_IsSoundEffectsOn = true;
};

}  // namespace Tessera
