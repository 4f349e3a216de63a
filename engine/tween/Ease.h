// Ease: easing curves for tweens and UI animations. Maps a linear factor t (0..1) to an
// eased factor; the named curves are the usual Penner formulas, EaseCurve is a curve
// given by keyframes (authored in content or built in code). Plain values, no state.
#pragma once
#include <initializer_list>
#include <vector>

namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,  // overshoot 1.70158 (about 10 %)
  OutBack,
  InOutBack,
};

// The ease every new tween gets unless told otherwise (sequences default to Linear).
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Eased factor for t; t is clamped to 0..1 first. Back curves leave 0..1 in between.
float EvaluateEase(Ease ease, float t);

// Name as written in content ("OutQuad"); false when the name is unknown.
bool ParseEase(const char* name, Ease& out);

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
};

// A curve through keyframes. Before the first key it holds the first value, after the
// last key the last value. Between keys:
//  - Linear: straight lines from key to key.
//  - Smooth: cubic Hermite segments. An inner key's slope is the slope between its two
//    neighbours (Catmull-Rom style, for uneven spacing); the first and last keys are
//    flat, so the two keys (0,0) (1,1) give the classic smoothstep ease-in-out.
// Values are not limited to 0..1 (a curve may overshoot).
class EaseCurve {
 public:
  enum class Mode { Linear, Smooth };

  EaseCurve() = default;
  EaseCurve(std::initializer_list<Keyframe> keys, Mode mode = Mode::Smooth);
  EaseCurve(std::vector<Keyframe> keys, Mode mode = Mode::Smooth);

  // Keys are kept sorted by time; a key at an existing time replaces it.
  void AddKey(Keyframe key);
  void SetMode(Mode mode) { m_mode = mode; }
  Mode GetMode() const { return m_mode; }
  const std::vector<Keyframe>& Keys() const { return m_keys; }
  bool Empty() const { return m_keys.empty(); }
  // Removes every key, keeping the memory for reuse.
  void Clear() { m_keys.clear(); }

  // An empty curve evaluates to t itself (acts as Linear).
  float Evaluate(float t) const;

 private:
  void SortKeys();
  float Slope(std::size_t i) const;

  std::vector<Keyframe> m_keys;
  Mode m_mode = Mode::Smooth;
};

}  // namespace Engine
