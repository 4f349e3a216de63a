/*
 * Plays keyframe clips, read from JSON, on scene nodes that are found by path from the owner.
 * Configure fills the clip and trigger tables; SetTrigger, Play or Start then selects a clip.
 * Update advances its time, and Sample evaluates the tracks and writes the values to the nodes
 * through Apply. One clip plays at a time, and m_clip points at its entry in m_clips.
 */
#include "engine/gui/Animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Image.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/RectProperty.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Needs keys sorted by time; outside their range the first or last value holds. With keys (0, 0)
// and (2, 10), t = 0.5 gives u = 0.25 and the value 2.5; with smooth, u becomes 0.0625 * 2.5 =
// 0.15625 and the value 1.5625.
float AnimTrack::Evaluate(float t) const {
  if (keys.empty()) return 0.f;
  if (t <= keys.front().first) return keys.front().second;
  if (t >= keys.back().first) return keys.back().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const auto& a = keys[i - 1];
      const auto& b = keys[i];
      float span = b.first - a.first;
      float u = span > 0.f ? (t - a.first) / span : 1.f;
      if (smooth) u = u * u * (3.f - 2.f * u);
      return a.second + (b.second - a.second) * u;
    }
  }
  return keys.back().second;
}

void Animator::ResolveTargets(AnimClip& clip) {
  for (AnimTrack& t : clip.tracks) {
    // The target is kept between plays and looked up again once its node is destroyed. A track
    // whose node is not found stays in the clip, and Apply skips it.
    if (t.target) continue;
    t.target = Owner()->Find(t.path);
    if (!t.target)
      Log::Warning("Animator on '" + Owner()->Path() + "': no node \"" + t.path + "\" for a track");
  }
}

bool Animator::SetTrigger(const std::string& trigger) {
  auto it = m_triggers.find(trigger);
  // A trigger without a mapping is taken as a clip name itself.
  const std::string& clip = it != m_triggers.end() ? it->second : trigger;
  if (!m_clips.count(clip)) {
    Log::Warning("Animator on '" + (Owner() ? Owner()->Path() : std::string("?")) + "': unknown trigger \"" +
                 trigger + "\"");
    return false;
  }
  return Play(clip);
}

bool Animator::Play(const std::string& clip) {
  auto it = m_clips.find(clip);
  // An unknown clip leaves the current one playing; a known one restarts from 0 even if it is
  // already current.
  if (it == m_clips.end()) return false;
  m_current = clip;
  m_clip = &it->second;
  ResolveTargets(*m_clip);
  m_time = 0.f;
  m_playing = true;
  // Shows the first pose at once instead of waiting for the next Update.
  Sample();
  return true;
}

void Animator::Apply(const AnimTrack& track, float v) {
  SceneObject* o = track.target.Get();
  if (!o) return;
  switch (track.property) {
    case AnimProperty::X:
      return WriteRectProperty(o->Rect(), RectProperty::PositionX, v);
    case AnimProperty::Y:
      return WriteRectProperty(o->Rect(), RectProperty::PositionY, v);
    case AnimProperty::Scale:
      return WriteRectProperty(o->Rect(), RectProperty::Scale, v);
    case AnimProperty::ScaleX:
      return WriteRectProperty(o->Rect(), RectProperty::ScaleX, v);
    case AnimProperty::ScaleY:
      return WriteRectProperty(o->Rect(), RectProperty::ScaleY, v);
    case AnimProperty::Rotation:
      return WriteRectProperty(o->Rect(), RectProperty::RotationZ, v);
    case AnimProperty::Width:
      return WriteRectProperty(o->Rect(), RectProperty::Width, v);
    case AnimProperty::Height:
      return WriteRectProperty(o->Rect(), RectProperty::Height, v);
    case AnimProperty::Alpha:
      // A CanvasGroup takes precedence; the Graphic's own alpha is changed only when the node has
      // no group.
      if (auto* g = o->GetComponent<CanvasGroup>()) {
        g->SetAlpha(v);
      } else if (auto* gr = o->GetComponent<Graphic>()) {
        Color c = gr->GetColor();
        c.a = v;
        gr->SetColor(c);
      }
      return;
    case AnimProperty::FillAmount:
      if (auto* img = o->GetComponent<Image>()) img->SetFillAmount(v);
      return;
  }
}

void Animator::Sample() {
  if (!m_clip) return;
  for (const AnimTrack& t : m_clip->tracks) Apply(t, t.Evaluate(m_time));
}

void Animator::Start() {
  // A clip started before Start runs is not replaced by the default.
  if (!m_default.empty() && !m_playing) Play(m_default);
}

void Animator::Update() {
  if (!m_playing || !m_clip) return;
  m_time += Time::DeltaTime();
  bool finished = false;
  if (m_time >= m_clip->duration) {
    if (m_clip->loop && m_clip->duration > 0.f) {
      // Carries the overshoot into the next round: with duration 2, a time of 2.2 becomes 0.2. A
      // looping clip of zero duration takes the other branch, which avoids fmod by zero.
      m_time = std::fmod(m_time, m_clip->duration);
    } else {
      // Stops exactly at the end, so Sample writes the final pose even after a long frame.
      m_time = m_clip->duration;
      finished = true;
    }
  }
  Sample();
  if (finished) {
    // Cleared before the listeners run, so one that calls Play keeps its new clip playing. They
    // get a copy of the name because Play overwrites m_current.
    m_playing = false;
    std::string name = m_current;
    m_onFinished.Invoke(name);
  }
}

void Animator::Configure(const nlohmann::json& fields) {
  Json::Read(fields, "defaultClip", m_default);
  if (auto t = fields.find("triggers"); t != fields.end() && t->is_object()) {
    for (auto it = t->begin(); it != t->end(); ++it) {
      if (it->is_string()) m_triggers[it.key()] = it->get<std::string>();
    }
  }
  auto clips = fields.find("clips");
  if (clips == fields.end() || !clips->is_object()) return;
  for (auto it = clips->begin(); it != clips->end(); ++it) {
    const auto& cj = it.value();
    if (!cj.is_object()) continue;
    AnimClip clip;
    Json::Read(cj, "duration", clip.duration);
    Json::Read(cj, "loop", clip.loop);
    if (auto tracks = cj.find("tracks"); tracks != cj.end() && tracks->is_array()) {
      for (const auto& tj : *tracks) {
        AnimTrack track;
        Json::Read(tj, "path", track.path);
        Json::ReadEnum(tj, "property", track.property,
                       {{"x", 0},
                        {"y", 1},
                        {"scale", 2},
                        {"scaleX", 3},
                        {"scaleY", 4},
                        {"rotation", 5},
                        {"width", 6},
                        {"height", 7},
                        {"alpha", 8},
                        {"fillAmount", 9}});
        std::string ease;
        // Any other ease name turns smoothing off; if none is read, the track keeps its default.
        if (Json::Read(tj, "ease", ease)) track.smooth = ease == "Smooth";
        if (auto keys = tj.find("keys"); keys != tj.end() && keys->is_array()) {
          for (const auto& k : *keys) {
            float t = 0.f, v = 0.f;
            if (k.is_array() && k.size() == 2 && Json::ToFloat(k[0], t) && Json::ToFloat(k[1], v)) {
              track.keys.emplace_back(t, v);
            } else {
              Json::Bad("keys", "a list of [time, value]; that key is left out");
            }
          }
        }
        // Evaluate relies on this order. Pairs compare by time, then value, so keys at the same
        // time end up with the lower value first.
        std::sort(track.keys.begin(), track.keys.end());
        if (clip.duration <= 0.f && !track.keys.empty())
          clip.duration = std::max(clip.duration, track.keys.back().first);
        clip.tracks.push_back(std::move(track));
      }
    }
    m_clips[it.key()] = std::move(clip);
  }
}

}  // namespace Engine
