// AudioSource: a component that plays one clip, once or looping, after an optional
// delay. It keeps its own time on the real-time clock (Time::RealtimeSinceStartup),
// so IsPlaying() is the same with or without a sound device: a one-shot plays from
// its start until start + clip length, a looping one until stopped. Disabling or
// destroying the component stops the sound.
#pragma once
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1.f;

  // Starts (or restarts) the clip after delaySeconds of real time. Without a clip
  // nothing plays.
  void Play(double delaySeconds = 0.0);
  void Stop();
  // True from Play() (including the delay) until a one-shot has run its length or
  // the source is stopped.
  bool IsPlaying() const;
  void SetVolume(float v);

  // "clip" (resource path), "loop", "volume".
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartVoice();
  void StopVoice();

  bool m_playing = false;
  bool m_voiceStarted = false;
  double m_startAt = 0.0;
  AudioVoice m_voice;
};

}  // namespace Engine
