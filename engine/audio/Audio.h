// Audio: the sound device (SDL2_mixer) and the clips loaded from content.
//
// The device is opened once, on first need. When it cannot be opened (no sound card,
// no driver) one warning is logged and the game runs silent: clips still load their
// length from the file and audio sources keep time exactly as if they were heard, so
// game logic never depends on having a device. Clips are cached per resource path
// and live until Close() (run at app shutdown); a clip held past Close() is silent.
// Voices are handles to mixer channels with a serial, so stopping a voice whose
// channel has since been reused by another sound does nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Engine {

class AudioClip {
 public:
  AudioClip(std::string path, Mix_Chunk* chunk, double length)
      : m_path(std::move(path)), m_chunk(chunk), m_length(length) {}
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Path() const { return m_path; }
  // Seconds of sound.
  double Length() const { return m_length; }
  bool Audible() const { return m_chunk != nullptr; }

 private:
  friend class Audio;
  std::string m_path;
  Mix_Chunk* m_chunk;
  double m_length;
};

struct AudioVoice {
  int channel = -1;
  std::uint32_t serial = 0;
  explicit operator bool() const { return channel >= 0; }
};

class Audio {
 public:
  // Opens the device the first time; afterwards only reports. False means silent.
  static bool EnsureOpen();
  static bool IsOpen();
  // Whether EnsureOpen may open a device at all (it may by default). Runs without a
  // player turn it off: opening and closing even SDL's dummy device costs tens of
  // milliseconds. Sounds then keep time silently, as without a device.
  static void SetDeviceWanted(bool wanted);

  // A clip by resource path ("Audio/shape-placed"), cached. Null (logged) when the
  // file is missing or unreadable.
  static std::shared_ptr<const AudioClip> LoadClip(const std::string& resourcePath);

  // Starts a clip on a free channel; an empty voice when silent or all are busy.
  static AudioVoice Play(const AudioClip& clip, bool loop, float volume);
  static void Stop(AudioVoice voice);
  static void SetVolume(AudioVoice voice, float volume);

  // Stops everything, frees the clips and closes the device; a later EnsureOpen
  // opens it again.
  static void Close();
};

}  // namespace Engine
