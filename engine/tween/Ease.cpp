/*
 * Turns a linear factor into an eased one, either by a fixed formula chosen by enum value or by
 * interpolating between keyframes. The formulas keep no state, and a name table maps content
 * strings to them. EaseCurve keeps its keys sorted with no two at the same time; Evaluate and
 * Slope rely on that for their searches and divisions.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;

float Pow(float base, int n) {
  float r = 1.f;
  for (int i = 0; i < n; ++i) r *= base;
  return r;
}

// In, out and in-out forms of the power curves t^n.
float InPow(float t, int n) {
  return Pow(t, n);
}
// The in curve turned by half a turn: time and value both run backwards from 1.
float OutPow(float t, int n) {
  return 1.f - Pow(1.f - t, n);
}
float InOutPow(float t, int n) {
  return t < 0.5f ? Pow(2.f, n - 1) * Pow(t, n) : 1.f - Pow(-2.f * t + 2.f, n) * 0.5f;
}

struct EaseName {
  const char* name;
  Ease ease;
};
// A new Ease value needs an entry here to be found by name, and a case in EvaluateEase to get its
// own formula.
constexpr EaseName EASE_NAMES[] = {
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},   {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InCirc", Ease::InCirc},   {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
};

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // Besides fixing the end values, the clamp keeps the square roots of the Circ curves from
  // getting a negative argument.
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * PI * 0.5f);
    case Ease::OutSine:
      return std::sin(t * PI * 0.5f);
    case Ease::InOutSine:
      return -(std::cos(PI * t) - 1.f) * 0.5f;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InCirc:
      return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc: {
      if (t < 0.5f) return (1.f - std::sqrt(1.f - 4.f * t * t)) * 0.5f;
      float u = -2.f * t + 2.f;
      return (std::sqrt(1.f - u * u) + 1.f) * 0.5f;
    }
    case Ease::InBack:
      return (BACK + 1.f) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
      // u runs from -1 to 0, which mirrors InBack: t = 0.5 gives about 1.088 here and about -0.088
      // there.
      float u = t - 1.f;
      return 1.f + (BACK + 1.f) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        float u = 2.f * t;
        return u * u * ((BACK_IN_OUT + 1.f) * u - BACK_IN_OUT) * 0.5f;
      }
      float u = 2.f * t - 2.f;
      return (u * u * ((BACK_IN_OUT + 1.f) * u + BACK_IN_OUT) + 2.f) * 0.5f;
    }
  }
  // Reached only for a value outside the listed cases, which then acts as Linear.
  return t;
}

// The match is exact and case-sensitive. On failure out keeps its old value, so a caller can
// preset a default.
bool ParseEase(const char* name, Ease& out) {
  if (name == nullptr) return false;
  for (const EaseName& entry : EASE_NAMES) {
    if (std::strcmp(entry.name, name) == 0) {
      out = entry.ease;
      return true;
    }
  }
  return false;
}

EaseCurve::EaseCurve(std::initializer_list<Keyframe> keys, Mode mode) : m_keys(keys), m_mode(mode) {
  SortKeys();
}

EaseCurve::EaseCurve(std::vector<Keyframe> keys, Mode mode) : m_keys(std::move(keys)), m_mode(mode) {
  SortKeys();
}

// The sort must be stable: it keeps keys of equal time in the order given, so the later one
// overwrites the earlier. (0,0) (1,5) (1,2) becomes (0,0) (1,2).
void EaseCurve::SortKeys() {
  std::stable_sort(m_keys.begin(), m_keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Of keys sharing a time the last one given wins, as with AddKey.
  std::vector<Keyframe> unique;
  unique.reserve(m_keys.size());
  for (const Keyframe& key : m_keys) {
    if (!unique.empty() && unique.back().time == key.time) {
      unique.back() = key;
    } else {
      unique.push_back(key);
    }
  }
  m_keys = std::move(unique);
}

void EaseCurve::AddKey(Keyframe key) {
  // Finds the first key not earlier than the new one: either the key to replace or the place to
  // insert before without breaking the order.
  auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                             [](const Keyframe& k, float time) { return k.time < time; });
  if (at != m_keys.end() && at->time == key.time) {
    *at = key;
  } else {
    m_keys.insert(at, key);
  }
}

float EaseCurve::Slope(std::size_t i) const {
  if (i == 0 || i + 1 >= m_keys.size()) return 0.f;  // flat ends
  const Keyframe& prev = m_keys[i - 1];
  const Keyframe& next = m_keys[i + 1];
  // Distinct sorted times keep the divisor above zero. With keys (0,0) (1,2) (4,3) the middle
  // slope is 3 / 4 = 0.75.
  return (next.value - prev.value) / (next.time - prev.time);
}

float EaseCurve::Evaluate(float t) const {
  if (m_keys.empty()) return t;
  if (t <= m_keys.front().time) return m_keys.front().value;
  if (t >= m_keys.back().time) return m_keys.back().value;
  // First key after t; keys are few, but the search keeps long authored curves cheap.
  auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                               [](float time, const Keyframe& k) { return time < k.time; });
  // The two checks above leave t strictly between the first and last times, so next is neither the
  // first key nor the end, and both indices are valid.
  std::size_t i1 = static_cast<std::size_t>(next - m_keys.begin());
  std::size_t i0 = i1 - 1;
  const Keyframe& a = m_keys[i0];
  const Keyframe& b = m_keys[i1];
  float span = b.time - a.time;
  float u = (t - a.time) / span;
  if (m_mode == Mode::Linear) return Lerp(a.value, b.value, u);
  // Cubic Hermite basis; slopes are per unit of time, so scale them by the span.
  float u2 = u * u;
  float u3 = u2 * u;
  float h00 = 2.f * u3 - 3.f * u2 + 1.f;
  float h10 = u3 - 2.f * u2 + u;
  float h01 = -2.f * u3 + 3.f * u2;
  float h11 = u3 - u2;
  // For keys (0,0) (1,1) both slopes are 0, so only h01 counts: t = 0.25 gives -0.03125 + 0.1875 =
  // 0.15625.
  return h00 * a.value + h10 * span * Slope(i0) + h01 * b.value + h11 * span * Slope(i1);
}

}  // namespace Engine
