// AudioCfg: one audio clip of table "AudioCfg": its resource path, kind, volume and
// whether it loops. The JSON members are the field names; the clip's resource path is
// made once when the row is read.
#pragma once
#include <cstdint>
#include <string>

#include "framework/config/ConfigFields.h"
#include "framework/config/IConfig.h"

enum class EAudioType : std::int32_t { BG = 0, UI = 1, Scene = 2 };

struct AudioCfg : AbstractConfig {
  static constexpr const char* TABLE_NAME = "AudioCfg";
  static constexpr const char* AUDIO_FOLDER = "Audio/";

  std::int32_t key = 0;
  std::string name;
  EAudioType type = EAudioType::BG;
  std::int32_t volume = 100;  // percent
  bool loop = false;

  int Key() const override { return key; }
  // Resource path of the clip: "Audio/" + name.
  const std::string& Path() const { return m_path; }
  EAudioType Type() const { return type; }
  // volume / 100.
  float Volume() const { return static_cast<float>(volume) / 100.0f; }
  bool Loop() const { return loop; }

  void Read(const ConfigFields& in) {
    in.Field("key", key);
    in.Field("name", name);
    in.Field("type", type);
    in.Field("volume", volume);
    in.Field("loop", loop);
  }
  void OnComplete() override { m_path = AUDIO_FOLDER + name; }

 private:
  std::string m_path;
};
