// UIAnimation: animates one value of one UI element over time: x or y of its anchored
// position, x or y of its scale, its z rotation, its width or height (size delta), the
// colour of its graphic, or the alpha of its canvas group. It is a component on the
// animated element; an element may carry several (other properties, other ids).
//
// Set up on a scene object (and possibly played when it starts), or made by code with
// the static creation functions, which reuse a live animation of the same property on
// the element. Creation never plays: set style, loop type, curve and callbacks, then
// call Play(). Each frame a playing animation advances by the frame's game time, eases
// its factor and writes the value. At the end of a pass it stops (LoopType None), plays
// again from the start (Repeat) or swaps its two values and plays back (Reverse).
// An animation made by code removes itself when a None pass ends (destroyOnFinish),
// after calling its OnAnimationFinished callbacks; removed animations are marked
// isDestroyed at once and never reused. Looping animations never finish.
//
// Scene form:
//   {"type": "UIAnimation", "id": "pulse", "animType": "Alpha", "loopType": "Reverse",
//    "style": "Custom", "duration": 1, "fromValue": 0.3, "toValue": 1, "playOnStart": true,
//    "animationCurve": {"keys": [[0, 0], [1, 1]], "mode": "Smooth"}}
// ("animType" because "type" names the component; colours as "#RRGGBBAA".)
//
// Main thread only; callbacks and the element must outlive nothing beyond the component.
#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;
class Text;
}  // namespace Engine

namespace Tessera {

class UIAnimation : public Engine::Component {
 public:
  enum class Type {
    PositionX = 0,
    PositionY = 1,
    ScaleX = 2,
    ScaleY = 3,
    RotationZ = 4,
    Width = 5,
    Height = 6,
    Color = 7,
    Alpha = 8,
  };
  enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
  enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

  using FinishedCallback = std::function<void(Engine::SceneObject* element)>;

  // Settings.
  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0.f;
  float startDelay = 0.f;
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  bool playOnStart = false;
  Engine::EaseCurve animationCurve;  // empty: linear
  float fromValue = 0.f;
  float toValue = 0.f;
  Engine::Color fromColor = Engine::Color::White();
  Engine::Color toColor = Engine::Color::White();
  bool destroyOnFinish = false;

  // State.
  float elapsedTime = 0.f;
  bool isPlaying = false;
  bool isDestroyed = false;
  Engine::RectTransform* rectT = nullptr;        // the element's own rectangle, found when played
  Engine::Ref<Engine::Graphic> graphic;          // found when a Color animation plays
  Engine::Ref<Engine::CanvasGroup> canvasGroup;  // found when an Alpha animation plays
  // Called with the element when a None pass ends.
  std::vector<FinishedCallback> OnAnimationFinished;

  void Play();
  // Stops advancing; a pending start delay still starts the pass when it ends.
  void Stop() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying; }

  // Creation on an element (reusing a live animation of the type). The forms without
  // `from` start from the element's value when played.
  static UIAnimation* PositionX(Engine::RectTransform& element, float from, float to, float duration);
  static UIAnimation* PositionX(Engine::RectTransform& element, float to, float duration);
  static UIAnimation* PositionY(Engine::RectTransform& element, float from, float to, float duration);
  static UIAnimation* PositionY(Engine::RectTransform& element, float to, float duration);
  static UIAnimation* ScaleX(Engine::RectTransform& element, float from, float to, float duration);
  static UIAnimation* ScaleX(Engine::RectTransform& element, float to, float duration);
  static UIAnimation* ScaleY(Engine::RectTransform& element, float from, float to, float duration);
  static UIAnimation* ScaleY(Engine::RectTransform& element, float to, float duration);
  static UIAnimation* RotationZ(Engine::RectTransform& element, float from, float to, float duration);
  static UIAnimation* RotationZ(Engine::RectTransform& element, float to, float duration);
  static UIAnimation* Width(Engine::RectTransform& element, float from, float to, float duration);
  static UIAnimation* Width(Engine::RectTransform& element, float to, float duration);
  static UIAnimation* Height(Engine::RectTransform& element, float from, float to, float duration);
  static UIAnimation* Height(Engine::RectTransform& element, float to, float duration);
  static UIAnimation* Alpha(Engine::CanvasGroup& group, float from, float to, float duration);
  static UIAnimation* Alpha(Engine::CanvasGroup& group, float to, float duration);
  static UIAnimation* Color(Engine::Graphic& graphic, Engine::Color from, Engine::Color to, float duration);
  static UIAnimation* Color(Engine::Graphic& graphic, Engine::Color to, float duration);
  // Any type but Color; fromValue is set only when useCurrentFrom is false.
  static UIAnimation* CreateAnimation(Type type, Engine::SceneObject& element, bool useCurrentFrom,
                                      float from, float to, float duration);
  static UIAnimation* CreateColorAnimation(Engine::SceneObject& element, bool useCurrentFrom,
                                           Engine::Color from, Engine::Color to, float duration);

  // The first animation of the type on the element, removed ones included; null if none.
  static UIAnimation* GetAnimation(const Engine::SceneObject& element, Type type);
  // Every animation whose id is id, in component order (removed ones left out).
  static std::vector<UIAnimation*> GetAnimationsById(const Engine::SceneObject& element,
                                                     const std::string& id);
  static void PlayAllById(const Engine::SceneObject& element, const std::string& id);
  static void StopAllById(const Engine::SceneObject& element, const std::string& id);
  static void DestroyAllAnimations(const Engine::SceneObject& element);

  // Cross-fades a text to a new string: out over half the time, new text, back in.
  static void SwapText(Engine::Text& uiText, std::string text, float duration);

  // The eased factor of a linear factor t in 0..1 for this animation's style.
  float Ease(float t) const;
  // Writes the value this animation has at a time into the element.
  void WriteValueAt(float time);

  static const char* TypeName(Type type);
  // An easing curve as written in content: {"keys": [[t, v], ...], "mode": "Smooth"|"Linear"}
  // or just the list of keys. False (and out unchanged) when malformed.
  static bool ReadCurve(const nlohmann::json& value, Engine::EaseCurve& out);

  // "id", "animType", "loopType", "style", "duration", "startDelay", "startOnFirstFrame",
  // "useCurrentFrom", "playOnStart", "animationCurve", "fromValue", "toValue",
  // "fromColor", "toColor", "destroyOnFinish"
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  static UIAnimation* CreateUIAnimation(Engine::SceneObject& element, Type type, float duration,
                                        bool useCurrentFrom);
  bool FindTarget();
  float ReadCurrentValue() const;
  void FinishPass();
  Engine::Routine StartAfterDelay(float seconds);

  Engine::RoutineHandle m_delay;
};

}  // namespace Tessera
