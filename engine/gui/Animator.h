// Animator: plays keyframe clips authored in the template, started by named
// triggers. A clip has a duration, an optional loop, and tracks; a track animates
// one property of one node (path below this object, "" for itself) through keys
// [time, value], interpolated linearly (or smoothly with "ease": "Smooth").
// Properties: x, y (anchored position), scale, scaleX, scaleY, rotation, width,
// height (size delta), alpha (the node's CanvasGroup, else its graphic's colour),
// fillAmount (Image). Times past the last key hold the last value.
//   {"type": "Animator", "defaultClip": "Idle", "triggers": {"Show": "Pop"},
//    "clips": {"Pop": {"duration": 0.3, "tracks": [
//        {"path": "Frame", "property": "scale", "keys": [[0, 0.6], [0.2, 1.1], [0.3, 1]]}]}}}
// Clips advance with game time in Update.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/gui/Listeners.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class AnimProperty { X, Y, Scale, ScaleX, ScaleY, Rotation, Width, Height, Alpha, FillAmount };

struct AnimTrack {
  std::string path;
  AnimProperty property = AnimProperty::X;
  bool smooth = false;
  std::vector<std::pair<float, float>> keys;  // time, value (sorted by time)
  Ref<SceneObject> target;
  float Evaluate(float t) const;
};

struct AnimClip {
  float duration = 0.f;
  bool loop = false;
  std::vector<AnimTrack> tracks;
};

class Animator : public Component {
 public:
  // Plays the clip the trigger names (or the clip of that name). False when unknown.
  bool SetTrigger(const std::string& trigger);
  bool Play(const std::string& clip);
  void Stop() { m_playing = false; }
  bool IsPlaying() const { return m_playing; }
  const std::string& CurrentClip() const { return m_current; }
  float ClipTime() const { return m_time; }
  bool HasClip(const std::string& name) const { return m_clips.count(name) > 0; }
  // Called with the clip's name when a clip that does not loop ends.
  Listeners<const std::string&>& OnClipFinished() { return m_onFinished; }
  // Applies the current clip at its current time (also done every frame).
  void Sample();

  // "clips", "triggers", "defaultClip" (see above)
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ResolveTargets(AnimClip& clip);
  void Apply(const AnimTrack& track, float value);

  std::map<std::string, AnimClip> m_clips;
  std::map<std::string, std::string> m_triggers;
  std::string m_default;
  std::string m_current;
  AnimClip* m_clip = nullptr;
  float m_time = 0.f;
  bool m_playing = false;
  Listeners<const std::string&> m_onFinished;
};

}  // namespace Engine
