/*
 * Turns sound declarations into child objects that play them, and remembers which are running.
 * Configure fills soundInfos and m_clipPaths side by side, Awake loads the clips and the saved
 * switches, and Start begins the automatic loops. Play files each new source under one-shots or
 * loops; Update clears away finished one-shots, while loops stay until Stop or a switch ends them.
 * The running entries point into soundInfos, so that list must not change while anything is listed
 * as playing.
 */
#include "ui/sound/SoundManager.h"

#include <cassert>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"
#include "framework/save/SaveManager.h"

namespace Tessera {
namespace {

// Leaves out untouched on failure, so the caller keeps its default. Accepts the two names,
// case-sensitive, or the integers 0 and 1; 1.0 is a floating-point JSON number and is refused.
bool ReadType(const nlohmann::json& value, SoundManager::SoundType& out) {
  if (value.is_string()) {
    const auto& name = value.get_ref<const std::string&>();
    if (name == "SoundEffect")
      out = SoundManager::SoundType::SoundEffect;
    else if (name == "Music")
      out = SoundManager::SoundType::Music;
    else
      return false;
    return true;
  }
  if (value.is_number_integer()) {
    // Compared as JSON numbers: a cast first would wrap 4294967297 onto 1.
    if (value != 0 && value != 1) return false;
    out = value == 0 ? SoundManager::SoundType::SoundEffect : SoundManager::SoundType::Music;
    return true;
  }
  return false;
}

}  // namespace

void SoundManager::Configure(const nlohmann::json& fields) {
  // Each PlayingSound holds a pointer to an element of soundInfos; clearing or refilling the list
  // below would leave it dangling.
  assert(playingAudioSources.empty() && loopingAudioSources.empty() &&
         "sounds are declared before they play");
  auto list = fields.find("soundInfos");
  if (list == fields.end()) return;
  if (!list->is_array()) {
    Engine::Log::Error("[SoundManager] \"soundInfos\" is not a list");
    return;
  }
  soundInfos.clear();
  m_clipPaths.clear();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& entry = (*list)[i];
    const std::string where = "[SoundManager] soundInfos[" + std::to_string(i) + "]";
    // Only a missing or non-string id drops the entry, since nothing could play it by name. The
    // other fields fall back to defaults and the sound stays declared.
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
      Engine::Log::Error(where + " has no \"id\"; skipped");
      continue;
    }
    SoundInfo info;
    info.id = entry["id"].get<std::string>();
    if (auto t = entry.find("type"); t != entry.end() && !ReadType(*t, info.type)) {
      Engine::Log::Error(where + " (" + info.id +
                         "): \"type\" must be SoundEffect or Music; using SoundEffect");
    }
    if (auto p = entry.find("playAndLoopOnStart"); p != entry.end() && p->is_boolean()) {
      info.playAndLoopOnStart = p->get<bool>();
    }
    if (auto v = entry.find("clipVolume"); v != entry.end() && !Engine::Json::ToFloat(*v, info.clipVolume)) {
      Engine::Log::Error(where + " (" + info.id + "): \"clipVolume\" must be a number; using 1");
      info.clipVolume = 1.f;
    }
    std::string clip;
    if (auto c = entry.find("audioClip"); c != entry.end() && c->is_string()) clip = c->get<std::string>();
    if (clip.empty()) Engine::Log::Error(where + " (" + info.id + ") has no \"audioClip\"; it plays nothing");
    // Both lists grow together, and only here, after the last skip: Awake pairs them by index.
    soundInfos.push_back(std::move(info));
    m_clipPaths.push_back(std::move(clip));
  }
}

void SoundManager::Awake() {
  SingletonComponent<SoundManager>::Awake();
  for (std::size_t i = 0; i < soundInfos.size(); ++i) {
    if (!soundInfos[i].audioClip && !m_clipPaths[i].empty())
      soundInfos[i].audioClip = Engine::Audio::LoadClip(m_clipPaths[i]);
  }
  playingAudioSources.clear();
  loopingAudioSources.clear();
  // Only the instance owns the section: a stray second manager would make every save
  // fail on the repeated id.
  if (!isInitialized) return;
  if (auto saved = SaveManager::RegisterAndLoad(this)) {
    // A missing or non-boolean value keeps the current switch, which starts as on.
    if (auto m = saved->find("is_music_on"); m != saved->end() && m->is_boolean())
      m_IsMusicOn = m->get<bool>();
    if (auto e = saved->find("is_sound_effects_on"); e != saved->end() && e->is_boolean()) {
      m_IsSoundEffectsOn = e->get<bool>();
    }
  }
}

void SoundManager::Start() {
  // Play checks the type's switch, so the saved settings read in Awake must already be in place; a
  // loop of a switched-off type does not start here.
  for (const SoundInfo& info : soundInfos) {
    if (info.playAndLoopOnStart) Play(info.id, true, 0.f);
  }
}

void SoundManager::Update() {
  // Drops a one-shot when its source has stopped or is already gone, and destroys the child object
  // made for it, not just the source. Loops are not examined here.
  std::erase_if(playingAudioSources, [](const PlayingSound& p) {
    Engine::AudioSource* source = p.audioSource.Get();
    if (source && source->IsPlaying()) return false;
    if (source) Engine::SceneObject::Destroy(source->Owner());
    return true;
  });
}

void SoundManager::OnDestroy() {
  SaveManager::UnregisterFromInstance(this);
}

nlohmann::ordered_json SoundManager::Save() {
  return {{"is_music_on", m_IsMusicOn}, {"is_sound_effects_on", m_IsSoundEffectsOn}};
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
  const SoundInfo* info = nullptr;
  // The first match wins, so with a duplicate id the later declaration can never be played.
  for (const SoundInfo& candidate : soundInfos) {
    if (candidate.id == id) {
      info = &candidate;
      break;
    }
  }
  if (!info) {
    Engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
    return;
  }
  // A sound asked for while its type is off is dropped, not queued; switching the type on later
  // does not bring it back.
  if (!IsOn(info->type)) return;

  Engine::SceneObject* child = Engine::SceneObject::Create("sound_" + id, Owner());
  auto* source = child->AddComponent<Engine::AudioSource>();
  source->clip = info->audioClip;
  source->loop = loop;
  source->volume = info->clipVolume;
  source->Play(playDelay > 0.f ? playDelay : 0.0);
  (loop ? loopingAudioSources : playingAudioSources).push_back(PlayingSound{info, source});
}

// Removes the matching entries from both lists. An entry whose source was already destroyed is
// still removed, with nothing left to stop.
template <class Match>
void SoundManager::StopWhere(Match match) {
  auto stop = [&](std::vector<PlayingSound>& list) {
    std::erase_if(list, [&](const PlayingSound& p) {
      if (!match(*p.soundInfo)) return false;
      if (Engine::AudioSource* source = p.audioSource.Get()) {
        source->Stop();
        Engine::SceneObject::Destroy(source->Owner());
      }
      return true;
    });
  };
  stop(playingAudioSources);
  stop(loopingAudioSources);
}

void SoundManager::Stop(const std::string& id) {
  StopWhere([&](const SoundInfo& info) { return info.id == id; });
}

void SoundManager::Stop(SoundType type) {
  StopWhere([type](const SoundInfo& info) { return info.type == type; });
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  bool& flag = type == SoundType::Music ? m_IsMusicOn : m_IsSoundEffectsOn;
  // Without this return, switching on a type that is already on would start a second copy of each
  // of its automatic loops.
  if (flag == isOn) return;
  // Set before the loop below, because Play refuses sounds whose type is still off.
  flag = isOn;
  if (!isOn) {
    Stop(type);
    return;
  }
  // Only sounds declared with playAndLoopOnStart come back, from a new source. A loop started by a
  // caller through Play was removed by Stop and must be started again by that caller.
  for (const SoundInfo& info : soundInfos) {
    if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0.f);
  }
}

}  // namespace Tessera
