/*
 * Moves a rectangle number, a colour or an alpha of a scene element from a start to an end over
 * time. The static makers find or add the component and set its values; Play looks up the part to
 * write, settles the start value and starts the clock, at once or after a delay. Update advances
 * elapsedTime and writes the eased value, and at the end FinishPass starts another pass or runs
 * the callbacks. isDestroyed marks an animation as done before the engine removes it, so that
 * neither Play nor CreateUIAnimation takes it up again.
 */
#include "ui/animation/UIAnimation.h"

#include <algorithm>
#include <cassert>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/RectProperty.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {
namespace {

// Serves both ways: Configure reads names into types, TypeName turns types into names. The numbers
// must equal the values of the Type enumerators.
const std::initializer_list<std::pair<const char*, int>> kTypes = {
    {"PositionX", 0}, {"PositionY", 1}, {"ScaleX", 2}, {"ScaleY", 3}, {"RotationZ", 4},
    {"Width", 5},     {"Height", 6},    {"Color", 7},  {"Alpha", 8}};

// The part of the element an animation type writes to, as the engine names it.
const char* NeededPart(UIAnimation::Type type) {
  // Only names the part for Play's error message; the cases must agree with the components
  // FindTarget looks for.
  switch (type) {
    case UIAnimation::Type::Color:
      return "Graphic";
    case UIAnimation::Type::Alpha:
      return "CanvasGroup";
    default:
      return "RectTransform";
  }
}

// The rectangle's number a type animates; false for colour and alpha.
bool RectPropertyOf(UIAnimation::Type type, Engine::RectProperty& out) {
  using T = UIAnimation::Type;
  using P = Engine::RectProperty;
  // No default case, so that a compiler which checks enum switches can point out a type added
  // later.
  switch (type) {
    case T::PositionX:
      out = P::PositionX;
      return true;
    case T::PositionY:
      out = P::PositionY;
      return true;
    case T::ScaleX:
      out = P::ScaleX;
      return true;
    case T::ScaleY:
      out = P::ScaleY;
      return true;
    case T::RotationZ:
      out = P::RotationZ;
      return true;
    case T::Width:
      out = P::Width;
      return true;
    case T::Height:
      out = P::Height;
      return true;
    // out stays unset here, so callers may read it only after a true result.
    case T::Color:
    case T::Alpha:
      break;
  }
  return false;
}

template <class F>
void ForEachAnimation(const Engine::SceneObject& element, F&& f) {
  // Animations already marked as destroyed are visited too while the element still lists them;
  // callers that must not touch them filter for themselves.
  const auto& components = element.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (auto* a = dynamic_cast<UIAnimation*>(components[i].get())) f(*a);
  }
}

}  // namespace

const char* UIAnimation::TypeName(Type type) {
  for (const auto& [name, value] : kTypes) {
    if (value == static_cast<int>(type)) return name;
  }
  return "Unknown";
}

// Creation ------------------------------------------------------------------------------

UIAnimation* UIAnimation::CreateUIAnimation(Engine::SceneObject& element, Type type, float duration,
                                            bool useCurrentFrom) {
  // A live animation of the same type is used again, so that two of them do not write the same
  // value in one frame. Both flags are tested: isDestroyed is set by this class, IsDestroying()
  // comes from the engine.
  UIAnimation* found = nullptr;
  ForEachAnimation(element, [&](UIAnimation& a) {
    if (!found && !a.isDestroyed && !a.IsDestroying() && a.type == type) found = &a;
  });
  if (!found) {
    found = element.AddComponent<UIAnimation>();
    found->type = type;
  }
  // Only these settings are renewed on an animation that is used again; its style, loop type,
  // delay and callbacks stay as they were.
  found->useCurrentFrom = useCurrentFrom;
  found->duration = duration;
  found->destroyOnFinish = true;
  return found;
}

UIAnimation* UIAnimation::CreateAnimation(Type type, Engine::SceneObject& element, bool useCurrentFrom,
                                          float from, float to, float duration) {
  // Colour has its own pair of fields, fromColor and toColor, which this method does not fill.
  assert(type != Type::Color && "colour animations are made by CreateColorAnimation");
  UIAnimation* a = CreateUIAnimation(element, type, duration, useCurrentFrom);
  // Without a given start, Play reads the element's value at that moment. The animation returned
  // here does not run until Play is called.
  if (!useCurrentFrom) a->fromValue = from;
  a->toValue = to;
  return a;
}

UIAnimation* UIAnimation::CreateColorAnimation(Engine::SceneObject& element, bool useCurrentFrom,
                                               Engine::Color from, Engine::Color to, float duration) {
  UIAnimation* a = CreateUIAnimation(element, Type::Color, duration, useCurrentFrom);
  if (!useCurrentFrom) a->fromColor = from;
  a->toColor = to;
  return a;
}

// Makes two overloads for each name: one with a given start, one that starts from the current
// value and passes an unused 0. Name is both the method and the Type enumerator, so the two must
// be spelled alike.
#define TESSERA_UI_ANIMATION_PAIR(Name)                                                                  \
  UIAnimation* UIAnimation::Name(Engine::RectTransform& element, float from, float to, float duration) { \
    return CreateAnimation(Type::Name, *element.Owner(), false, from, to, duration);                     \
  }                                                                                                      \
  UIAnimation* UIAnimation::Name(Engine::RectTransform& element, float to, float duration) {             \
    return CreateAnimation(Type::Name, *element.Owner(), true, 0.f, to, duration);                       \
  }
TESSERA_UI_ANIMATION_PAIR(PositionX)
TESSERA_UI_ANIMATION_PAIR(PositionY)
TESSERA_UI_ANIMATION_PAIR(ScaleX)
TESSERA_UI_ANIMATION_PAIR(ScaleY)
TESSERA_UI_ANIMATION_PAIR(RotationZ)
TESSERA_UI_ANIMATION_PAIR(Width)
TESSERA_UI_ANIMATION_PAIR(Height)
#undef TESSERA_UI_ANIMATION_PAIR

UIAnimation* UIAnimation::Alpha(Engine::CanvasGroup& group, float from, float to, float duration) {
  return CreateAnimation(Type::Alpha, *group.Owner(), false, from, to, duration);
}

UIAnimation* UIAnimation::Alpha(Engine::CanvasGroup& group, float to, float duration) {
  return CreateAnimation(Type::Alpha, *group.Owner(), true, 0.f, to, duration);
}

UIAnimation* UIAnimation::Color(Engine::Graphic& target, Engine::Color from, Engine::Color to,
                                float duration) {
  return CreateColorAnimation(*target.Owner(), false, from, to, duration);
}

UIAnimation* UIAnimation::Color(Engine::Graphic& target, Engine::Color to, float duration) {
  // White has no effect: with useCurrentFrom on, from is ignored and Play reads the colour.
  return CreateColorAnimation(*target.Owner(), true, Engine::Color::White(), to, duration);
}

// Queries on an element -----------------------------------------------------------------

UIAnimation* UIAnimation::GetAnimation(const Engine::SceneObject& element, Type type) {
  UIAnimation* found = nullptr;
  // The first match in component order wins; null when the element has none of this type.
  ForEachAnimation(element, [&](UIAnimation& a) {
    if (!found && a.type == type) found = &a;
  });
  return found;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(const Engine::SceneObject& element,
                                                         const std::string& animationId) {
  std::vector<UIAnimation*> out;
  ForEachAnimation(element, [&](UIAnimation& a) {
    if (!a.IsDestroying() && a.id == animationId) out.push_back(&a);
  });
  return out;
}

void UIAnimation::PlayAllById(const Engine::SceneObject& element, const std::string& animationId) {
  // GetAnimationsById returns a finished list, so Play does not run while the components are being
  // walked.
  for (UIAnimation* a : GetAnimationsById(element, animationId)) a->Play();
}

void UIAnimation::StopAllById(const Engine::SceneObject& element, const std::string& animationId) {
  // The element keeps the value last written; nothing jumps to the end and no callbacks run.
  for (UIAnimation* a : GetAnimationsById(element, animationId)) a->isPlaying = false;
}

void UIAnimation::DestroyAllAnimations(const Engine::SceneObject& element) {
  ForEachAnimation(element, [](UIAnimation& a) {
    // The flag takes effect at once, while Destroy may leave the component in place until the end
    // of the frame. Until then Play refuses it and CreateUIAnimation makes a new one.
    a.isDestroyed = true;
    a.isPlaying = false;
    Engine::Component::Destroy(&a);
  });
}

void UIAnimation::SwapText(Engine::Text& uiText, std::string text, float duration) {
  const Engine::Color c = uiText.GetColor();
  // Each fade gets half of the time: a duration of 0.4 gives 0.2 seconds out and 0.2 in. c is kept
  // from before the fade, so the second half returns to the same colour.
  UIAnimation* fadeOut = Color(uiText, c.WithAlpha(1.f), c.WithAlpha(0.f), duration * 0.5f);
  fadeOut->style = Style::EaseOut;
  // The label can be gone by the time the fade ends, so the callback holds a Ref and checks it
  // instead of keeping a plain pointer.
  Engine::Ref<Engine::Text> target(&uiText);
  fadeOut->OnAnimationFinished.push_back([target, text = std::move(text), c, duration](Engine::SceneObject*) {
    Engine::Text* label = target.Get();
    if (!label) return;
    label->SetText(text);
    // FinishPass has marked the fade-out as destroyed before it runs this callback, so Color makes
    // a new animation here and does not take the finished one.
    UIAnimation* fadeIn = Color(*label, c.WithAlpha(0.f), c.WithAlpha(1.f), duration * 0.5f);
    fadeIn->style = Style::EaseOut;
    fadeIn->Play();
  });
  fadeOut->Play();
}

// Playing ---------------------------------------------------------------------------------

bool UIAnimation::FindTarget() {
  Engine::SceneObject* element = Owner();
  // Runs on every Play, so a component added after the animation was made is still found. The
  // references are kept for WriteValueAt.
  switch (type) {
    case Type::Color:
      graphic = element->GetComponent<Engine::Graphic>();
      return static_cast<bool>(graphic);
    case Type::Alpha:
      canvasGroup = element->GetComponent<Engine::CanvasGroup>();
      return static_cast<bool>(canvasGroup);
    default:
      // Every scene object has its rectangle; scale and rotation need nothing more.
      rectT = &element->Rect();
      return true;
  }
}

void UIAnimation::Play() {
  if (isDestroyed) return;
  if (!FindTarget()) {
    Engine::Log::Error(std::string("[UIAnimation] Cannot play ") + TypeName(type) +
                       " animation on SceneObject " + Owner()->Name() + ": There is no " + NeededPart(type) +
                       " component.");
    return;
  }
  // Read before anything is written below; a write first would make the animation start from its
  // own output.
  if (useCurrentFrom) {
    if (type == Type::Color) {
      fromColor = graphic->GetColor();
    } else {
      fromValue = ReadCurrentValue();
    }
  }
  // Comes before the delay, so the element already shows its start value while it waits.
  if (startOnFirstFrame) WriteValueAt(0.f);
  // A second Play replaces a start that is still waiting, so the clock is not set back by two
  // routines.
  StopRoutine(m_delay);
  if (startDelay > 0.f) {
    m_delay = StartRoutine(StartAfterDelay(startDelay));
  } else {
    elapsedTime = 0.f;
    isPlaying = true;
  }
}

Engine::Routine UIAnimation::StartAfterDelay(float seconds) {
  co_await Engine::Seconds(seconds);
  elapsedTime = 0.f;
  isPlaying = true;
}

void UIAnimation::Start() {
  if (playOnStart) Play();
}

void UIAnimation::Update() {
  if (!isPlaying) return;
  // With a duration of 0.5 and frames of 0.2 the clock reads 0.2, 0.4, 0.6. WriteValueAt caps the
  // last one at 0.5, so the end value is hit exactly.
  elapsedTime += Engine::Time::DeltaTime();
  WriteValueAt(elapsedTime);
  if (elapsedTime >= duration) {
    // Must come before FinishPass: a looping animation calls Play there, which sets isPlaying
    // again, and clearing it afterwards would end the loop.
    isPlaying = false;
    FinishPass();
  }
}

void UIAnimation::FinishPass() {
  // Both loops return early, so a looping animation is not destroyed here and its callbacks do not
  // run. As each pass goes through Play, startDelay applies before every one of them.
  switch (loopType) {
    case LoopType::Repeat:
      Play();
      return;
    case LoopType::Reverse:
      // Play would otherwise overwrite the swapped start with the current value. A pass from 0 to
      // 100 is followed by one from 100 to 0, then by 0 to 100 again.
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      Play();
      return;
    case LoopType::None:
      break;
  }
  if (destroyOnFinish) {
    isDestroyed = true;
    Engine::Component::Destroy(this);  // takes effect at the end of the frame, after the callbacks
  }
  // A callback may add callbacks or make new animations on this element.
  const std::vector<FinishedCallback> callbacks = OnAnimationFinished;
  Engine::SceneObject* element = Owner();
  for (const auto& callback : callbacks) {
    // Empty callbacks are skipped.
    if (callback) callback(element);
  }
}

float UIAnimation::Ease(float t) const {
  // The built-in styles map 0 to 0 and 1 to 1. Halfway, at 0.5, EaseIn gives 0.125 (slow start)
  // and EaseOut gives 0.875 (slow end).
  switch (style) {
    case Style::Linear:
      return t;
    case Style::EaseIn:
      return t * t * t;
    case Style::EaseOut: {
      const float u = 1.f - t;
      return 1.f - u * u * u;
    }
    case Style::Custom:
      return animationCurve.Evaluate(t);
  }
  // Reached only when style holds a number outside the enumerators.
  return t;
}

float UIAnimation::ReadCurrentValue() const {
  // property is set only when RectPropertyOf returns true. Colour has no single number, so Play
  // reads it from the graphic instead of calling this.
  if (Engine::RectProperty property; RectPropertyOf(type, property)) {
    return Engine::ReadRectProperty(Owner()->Rect(), property);
  }
  if (type == Type::Alpha) return canvasGroup ? canvasGroup->Alpha() : 0.f;
  return 0.f;
}

void UIAnimation::WriteValueAt(float time) {
  // A duration of 0 goes straight to the end value and avoids 0 / 0. The time is capped at the
  // duration, so t does not pass 1.
  const float t = duration == 0.f ? 1.f : std::min(time, duration) / duration;
  const float e = Ease(t);
  if (type == Type::Color) {
    // The Ref is empty once the graphic is gone, and the write is then skipped. The factor is
    // clamped for colours, so a custom curve that overshoots stays between the two colours.
    if (Engine::Graphic* g = graphic.Get())
      g->SetColor(Engine::Color::Lerp(fromColor, toColor, Engine::Clamp01(e)));
    return;
  }
  // Not clamped, so a custom curve can overshoot: a curve value of 1.2 takes 0 to 100 up to 120.
  // From 10 to 30 over 2 seconds, linear, time 0.5 gives t = 0.25 and v = 15.
  const float v = fromValue + (toValue - fromValue) * e;
  if (Engine::RectProperty property; RectPropertyOf(type, property)) {
    Engine::WriteRectProperty(Owner()->Rect(), property, v);
  } else if (type == Type::Alpha) {
    if (Engine::CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(v);
  }
}

// Content -------------------------------------------------------------------------------

bool UIAnimation::ReadCurve(const nlohmann::json& value, Engine::EaseCurve& out) {
  // Two forms are read: a bare list of [time, value] pairs, which is smooth, or an object with
  // "keys" and an optional "mode".
  const nlohmann::json* keys = &value;
  Engine::EaseCurve::Mode mode = Engine::EaseCurve::Mode::Smooth;
  if (value.is_object()) {
    auto k = value.find("keys");
    if (k == value.end()) return false;
    keys = &*k;
    if (auto m = value.find("mode"); m != value.end()) {
      if (*m == "Linear") {
        mode = Engine::EaseCurve::Mode::Linear;
      } else if (*m != "Smooth") {
        // An unknown mode, or one that is not a string, rejects the whole curve.
        return false;
      }
    }
  }
  if (!keys->is_array()) return false;
  std::vector<Engine::Keyframe> frames;
  for (const auto& key : *keys) {
    Engine::Keyframe frame{0.f, 0.f};
    if (!key.is_array() || key.size() != 2 || !Engine::Json::ToFloat(key[0], frame.time) ||
        !Engine::Json::ToFloat(key[1], frame.value)) {
      return false;
    }
    frames.push_back(frame);
  }
  // out is written only after every key has been read, so a malformed curve leaves it as it was.
  out = Engine::EaseCurve(std::move(frames), mode);
  return true;
}

void UIAnimation::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "id", id);
  Engine::Json::ReadEnum(fields, "animType", type, kTypes);
  // The numbers here and for "style" must equal the values of their enumerators, as in kTypes.
  Engine::Json::ReadEnum(fields, "loopType", loopType, {{"None", 0}, {"Repeat", 1}, {"Reverse", 2}});
  Engine::Json::ReadEnum(fields, "style", style,
                         {{"Linear", 0}, {"EaseIn", 1}, {"EaseOut", 2}, {"Custom", 3}});
  Engine::Json::Read(fields, "duration", duration);
  Engine::Json::Read(fields, "startDelay", startDelay);
  Engine::Json::Read(fields, "startOnFirstFrame", startOnFirstFrame);
  Engine::Json::Read(fields, "useCurrentFrom", useCurrentFrom);
  Engine::Json::Read(fields, "playOnStart", playOnStart);
  Engine::Json::Read(fields, "fromValue", fromValue);
  Engine::Json::Read(fields, "toValue", toValue);
  Engine::Json::Read(fields, "fromColor", fromColor);
  Engine::Json::Read(fields, "toColor", toColor);
  Engine::Json::Read(fields, "destroyOnFinish", destroyOnFinish);
  // The curve has an effect only with the style "Custom"; Ease does not look at it otherwise.
  if (auto c = fields.find("animationCurve"); c != fields.end() && !ReadCurve(*c, animationCurve)) {
    Engine::Log::Warning("[UIAnimation] \"animationCurve\" is malformed; the animation eases linearly");
  }
}

}  // namespace Tessera
