/*
 * Times one clip on the real-time clock; the mixer voice only follows. Starting without a delay
 * begins the voice at once, while a delayed start waits for the per-frame update to find the time
 * reached. The update also ends a one-shot whose time has run out.
 */
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void AudioSource::Play(double delaySeconds) {
  StopVoice();
  m_playing = clip != nullptr;
  m_startAt = Time::RealtimeSinceStartup() + (delaySeconds > 0.0 ? delaySeconds : 0.0);
  if (m_playing && delaySeconds <= 0.0) StartVoice();
}

void AudioSource::Stop() {
  StopVoice();
  m_playing = false;
}

bool AudioSource::IsPlaying() const {
  if (!m_playing || !clip) return false;
  if (loop) return true;
  // Play(0.5) at time 10 with a 2-second clip sets m_startAt to 10.5, so this holds until 12.5.
  return Time::RealtimeSinceStartup() < m_startAt + clip->Length();
}

void AudioSource::SetVolume(float v) {
  volume = v;
  Audio::SetVolume(m_voice, v);
}

// A missing or wrongly typed field keeps its current value.
void AudioSource::Configure(const nlohmann::json& fields) {
  if (auto it = fields.find("clip"); it != fields.end() && it->is_string())
    clip = Audio::LoadClip(it->get<std::string>());
  if (auto it = fields.find("loop"); it != fields.end() && it->is_boolean()) loop = it->get<bool>();
  if (auto it = fields.find("volume"); it != fields.end() && it->is_number()) volume = it->get<float>();
}

void AudioSource::Update() {
  if (!m_playing) return;
  if (!m_voiceStarted && Time::RealtimeSinceStartup() >= m_startAt) StartVoice();
  // A finished one-shot's channel ends by itself; only the record is closed here.
  if (!IsPlaying()) {
    m_playing = false;
    m_voiceStarted = false;
    m_voice = {};
  }
}

void AudioSource::OnDisable() {
  Stop();
}
void AudioSource::OnDestroy() {
  Stop();
}

// The flag is set even if no voice comes back, so a source that found no free channel stays silent
// instead of retrying every frame.
void AudioSource::StartVoice() {
  m_voiceStarted = true;
  if (clip) m_voice = Audio::Play(*clip, loop, volume);
}

void AudioSource::StopVoice() {
  Audio::Stop(m_voice);
  m_voice = {};
  m_voiceStarted = false;
}

}  // namespace Engine
