/*
 * Opens the mixer on demand, caches clips and controls the sounds on its channels. Loading a clip
 * opens the device if allowed; playing only uses one that is already open and otherwise returns an
 * empty voice. One shared state holds the cache and a serial per channel, which must match a
 * voice's serial before that voice can touch the channel. Closing resets the device and the cache
 * so that both can be built again.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace Engine {
namespace {

constexpr int kChannels = 32;

struct AudioState {
  bool open = false;
  bool failed = false;  // tried and found no device: silent until Close()
  bool quitListener = false;
  bool deviceWanted = true;  // false: never open a device (headless runs), clips still keep time
  int frequency = 44100;
  int channels = 2;
  int bytesPerSample = 2;
  std::uint32_t nextSerial = 1;
  // Serial of the last sound started on each channel. 0 means none, as the counter starts at 1.
  std::vector<std::uint32_t> channelSerial;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

AudioState& Mixer() {
  static AudioState s;
  return s;
}

// Builds the value from the highest byte down: the bytes 44 AC (hex) give 0xAC, then 0xAC44 =
// 44100. The caller must have checked that the bytes exist.
std::uint32_t ReadLE(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// Length in seconds of a PCM WAV file from its header; 0 when it is not one.
double WavLength(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return 0.0;
  std::uint32_t rate = 0, channels = 0, bits = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = ReadLE(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
      channels = ReadLE(bytes, body + 2, 2);
      rate = ReadLE(bytes, body + 4, 4);
      bits = ReadLE(bytes, body + 14, 2);
    } else if (id == "data") {
      // Stereo 16-bit sound has 2 * 2 = 4 bytes per frame, so 176400 data bytes at 44100 Hz are
      // 44100 frames, or 1 second. A data chunk met before the format chunk finds a rate of 0 and
      // gives length 0.
      const std::uint64_t frame = std::uint64_t(channels) * (bits / 8);
      if (rate == 0 || frame == 0) return 0.0;
      // Counts only bytes that are in the file, so a cut-off file does not report the full length
      // its header claims.
      const std::uint64_t available = std::min<std::uint64_t>(size, bytes.size() - body);
      return static_cast<double>(available / frame) / rate;
    }
    // Chunks are padded to an even length: a 5-byte body moves the position on by 6.
    at = body + size + (size & 1u);
  }
  return 0.0;
}

}  // namespace

AudioClip::~AudioClip() {
  if (m_chunk) Mix_FreeChunk(m_chunk);
}

bool Audio::EnsureOpen() {
  AudioState& s = Mixer();
  if (s.open) return true;
  if (s.failed || !s.deviceWanted) return false;
  if (!s.quitListener) {
    s.quitListener = true;
    App::AddQuitListener([] { Close(); });
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound device, the game runs silent: ") + SDL_GetError());
    s.failed = true;
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("no sound device, the game runs silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.failed = true;
    return false;
  }
  Mix_AllocateChannels(kChannels);
  s.channelSerial.assign(kChannels, 0);
  Uint16 format = MIX_DEFAULT_FORMAT;
  // The device may have opened with other settings than those asked for; clip lengths are computed
  // from the real ones.
  Mix_QuerySpec(&s.frequency, &format, &s.channels);
  s.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  s.open = true;
  return true;
}

void Audio::SetDeviceWanted(bool wanted) {
  AudioState& s = Mixer();
  s.deviceWanted = wanted;
  if (!wanted && s.open) Close();
}

bool Audio::IsOpen() {
  return Mixer().open;
}

std::shared_ptr<const AudioClip> Audio::LoadClip(const std::string& resourcePath) {
  AudioState& s = Mixer();
  if (auto it = s.clips.find(resourcePath); it != s.clips.end()) return it->second;
  const std::string file = Resources::Resolve(resourcePath);
  if (file.empty()) {
    Log::Error("audio clip not found: \"" + resourcePath + "\"");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip;
  if (EnsureOpen()) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      Log::Error("audio clip \"" + resourcePath + "\" cannot be read: " + Mix_GetError());
      return nullptr;
    }
    // Bytes per second: 44100 * 2 * 2 = 176400, so a chunk of 88200 bytes lasts 0.5 seconds. The
    // mixer converts sound to the device's format on loading, so that format counts here, not the
    // file's.
    const double frame = static_cast<double>(s.frequency) * s.channels * s.bytesPerSample;
    clip = std::make_shared<AudioClip>(resourcePath, chunk, frame > 0 ? chunk->alen / frame : 0.0);
  } else {
    std::string error;
    auto bytes = Files::ReadAll(file, &error);
    if (!bytes) {
      Log::Error("audio clip \"" + resourcePath + "\" cannot be read: " + error);
      return nullptr;
    }
    clip = std::make_shared<AudioClip>(resourcePath, nullptr, WavLength(*bytes));
  }
  s.clips.emplace(resourcePath, clip);
  return clip;
}

AudioVoice Audio::Play(const AudioClip& clip, bool loop, float volume) {
  AudioState& s = Mixer();
  if (!s.open || !clip.m_chunk) return {};
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || channel >= kChannels) return {};
  // Volume first, so the first mixed samples are already at it.
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  if (Mix_PlayChannel(channel, clip.m_chunk, loop ? -1 : 0) < 0) return {};
  const std::uint32_t serial = s.nextSerial++;
  s.channelSerial[static_cast<std::size_t>(channel)] = serial;
  return AudioVoice{channel, serial};
}

void Audio::Stop(AudioVoice voice) {
  AudioState& s = Mixer();
  if (!s.open || !voice || voice.channel >= kChannels) return;
  // If voice {3, 7} has ended and channel 3 now plays serial 9, 7 does not match and the new sound
  // goes on.
  auto& serial = s.channelSerial[static_cast<std::size_t>(voice.channel)];
  if (serial != voice.serial) return;  // the channel plays someone else's sound now
  Mix_HaltChannel(voice.channel);
  serial = 0;
}

void Audio::SetVolume(AudioVoice voice, float volume) {
  AudioState& s = Mixer();
  if (!s.open || !voice || voice.channel >= kChannels) return;
  if (s.channelSerial[static_cast<std::size_t>(voice.channel)] != voice.serial) return;
  Mix_Volume(voice.channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Channels are halted before their chunks are freed, and chunks are freed before the mixer closes.
// Each clip's pointer is cleared because others may still hold the clip, and its destructor would
// free the chunk again. nextSerial is not reset, so voices from before a reopening do not match
// the new sounds.
void Audio::Close() {
  AudioState& s = Mixer();
  if (s.open) Mix_HaltChannel(-1);
  for (auto& [path, clip] : s.clips) {
    if (clip->m_chunk) Mix_FreeChunk(clip->m_chunk);
    clip->m_chunk = nullptr;
  }
  s.clips.clear();
  if (s.open) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.open = false;
  s.failed = false;
  s.channelSerial.clear();
}

}  // namespace Engine
