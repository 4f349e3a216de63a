// Handle operations, factories and the manager's static front; the work is in TweenSystem.
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {
namespace {

TweenSystem& System() {
  return TweenSystem::Get();
}

// Seconds from callers: negative and NaN mean 0.
double NonNegative(float seconds) {
  return seconds > 0.f ? seconds : 0.0;
}

bool TimingLocked(const TweenSlot& s, const char* what) {
  if (!s.nested && s.pos < 0.0) return false;
  Log::Warning(Log::Format("[Tween] ", what, " ignored: the tween has already started or is in a sequence"));
  return true;
}

template <class T>
Tween Make(ValueAccess<T> access, T end, float duration, const T* from) {
  TweenSystem& system = System();
  std::uint32_t index = system.Allocate(SlotKind::Tweener);
  TweenSlot& s = system.At(index);
  s.access = std::move(access);
  Pack(end, s.end);
  s.duration = NonNegative(duration);
  if (from != nullptr) {
    Pack(*from, s.start);
    s.hasFrom = true;
  }
  return TweenSystem::MakeTween(index);
}

template <class T>
Tween MakeWithAccessors(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  if (!getter || !setter) {
    Log::Warning("[Tween] Tween.To needs both a getter and a setter; nothing will move");
    return Tween();
  }
  ValueAccess<T> access;
  access.get = std::move(getter);
  access.set = std::move(setter);
  return Make<T>(std::move(access), end, duration, nullptr);
}

template <class T>
Tween MakeWithTarget(T* target, T end, float duration) {
  if (target == nullptr) {
    Log::Warning("[Tween] Tween.To got no target; nothing will move");
    return Tween();
  }
  ValueAccess<T> access;
  access.target = target;
  return Make<T>(std::move(access), end, duration, nullptr);
}

template <class T>
Tween MakeValue(T from, T to, float duration, std::function<void(T)> onValue) {
  if (!onValue) {
    Log::Warning("[Tween] Tween.Value got no receiver; nothing will move");
    return Tween();
  }
  ValueAccess<T> access;
  access.set = std::move(onValue);
  return Make<T>(std::move(access), to, duration, &from);
}

template <class T>
void SetFrom(TweenSlot* s, T start) {
  if (s == nullptr) return;
  if (!std::holds_alternative<ValueAccess<T>>(s->access)) {
    Log::Warning("[Tween] From ignored: the value type differs from the tween's");
    return;
  }
  if (s->started) {
    Log::Warning("[Tween] From ignored: the tween has already started");
    return;
  }
  Pack(start, s->start);
  s->hasFrom = true;
}

// The sequence behind a handle when items may still be added to it.
TweenSlot* Editable(const TweenHandle& sequence, const char* what) {
  TweenSlot* s = System().Live(sequence);
  if (s == nullptr) return nullptr;  // stale handle: a quiet no-op like every other call
  if (s->pos >= 0.0 || s->nested) {
    Log::Warning(Log::Format("[Tween] Sequence.", what,
                             " ignored: the sequence has already started or is inside another sequence"));
    return nullptr;
  }
  return s;
}

void AddCallback(TweenSlot& s, double at, std::function<void()> fn) {
  if (!fn) return;
  SequenceItem item;
  item.at = at;
  item.callback = std::move(fn);
  auto place = std::upper_bound(s.items.begin(), s.items.end(), at,
                                [](double time, const SequenceItem& other) { return time < other.at; });
  s.items.insert(place, std::move(item));
  s.duration = std::max(s.duration, at);
}

}  // namespace

// ---- TweenHandle ----------------------------------------------------------------------

bool TweenHandle::IsActive() const {
  return System().Live(*this) != nullptr;
}

bool TweenHandle::IsPlaying() const {
  const TweenSlot* s = System().Live(*this);
  return s != nullptr && !s->paused;
}

bool TweenHandle::IsStarted() const {
  const TweenSlot* s = System().Live(*this);
  return s != nullptr && s->started;
}

float TweenHandle::Duration(bool includeLoops) const {
  const TweenSlot* s = System().Live(*this);
  if (s == nullptr) return 0.f;
  return static_cast<float>(includeLoops ? TweenSystem::TotalDuration(*s) : s->duration);
}

void TweenHandle::Kill(bool complete) const {
  if (System().Live(*this) != nullptr) System().Kill(m_index, complete);
}

void TweenHandle::DoSetDelay(float seconds) const {
  TweenSlot* s = System().Live(*this);
  if (s == nullptr || TimingLocked(*s, "SetDelay")) return;
  s->delay = NonNegative(seconds);
}

void TweenHandle::DoSetLoops(int loops, LoopType type) const {
  TweenSlot* s = System().Live(*this);
  if (s == nullptr || TimingLocked(*s, "SetLoops")) return;
  s->loops = loops < 0 ? INFINITE_LOOPS : std::max(loops, 1);
  s->loopType = type;
}

void TweenHandle::DoSetEase(Ease ease) const {
  if (TweenSlot* s = System().Live(*this)) {
    s->ease = ease;
    s->useCurve = false;
  }
}

void TweenHandle::DoSetEase(const EaseCurve& curve) const {
  if (TweenSlot* s = System().Live(*this)) {
    s->curve = curve;
    s->useCurve = true;
  }
}

void TweenHandle::DoSetTimeMode(TimeMode mode) const {
  if (TweenSlot* s = System().Live(*this)) s->timeMode = mode;
}

void TweenHandle::DoSetLink(ObjectId id) const {
  if (TweenSlot* s = System().Live(*this)) s->link = id;
}

void TweenHandle::DoSetPaused(bool paused) const {
  if (TweenSlot* s = System().Live(*this)) s->paused = paused;
}

void TweenHandle::DoOnStart(std::function<void()> fn) const {
  if (TweenSlot* s = System().Live(*this)) s->onStart = std::move(fn);
}

void TweenHandle::DoOnUpdate(std::function<void()> fn) const {
  if (TweenSlot* s = System().Live(*this)) s->onUpdate = std::move(fn);
}

void TweenHandle::DoOnComplete(std::function<void()> fn) const {
  if (TweenSlot* s = System().Live(*this)) s->onComplete = std::move(fn);
}

// ---- Tween ----------------------------------------------------------------------------

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return MakeWithAccessors<float>(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                float duration) {
  return MakeWithAccessors<Vector2>(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                float duration) {
  return MakeWithAccessors<Vector3>(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return MakeWithAccessors<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(float* target, float end, float duration) {
  return MakeWithTarget(target, end, duration);
}
Tween Tween::To(Vector2* target, Vector2 end, float duration) {
  return MakeWithTarget(target, end, duration);
}
Tween Tween::To(Vector3* target, Vector3 end, float duration) {
  return MakeWithTarget(target, end, duration);
}
Tween Tween::To(Color* target, Color end, float duration) {
  return MakeWithTarget(target, end, duration);
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return MakeValue(from, to, duration, std::move(onValue));
}
Tween Tween::Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onValue) {
  return MakeValue(from, to, duration, std::move(onValue));
}
Tween Tween::Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue) {
  return MakeValue(from, to, duration, std::move(onValue));
}
Tween Tween::Value(Color from, Color to, float duration, std::function<void(Color)> onValue) {
  return MakeValue(from, to, duration, std::move(onValue));
}

Tween Tween::From(float start) const {
  SetFrom(System().Live(*this), start);
  return *this;
}
Tween Tween::From(Vector2 start) const {
  SetFrom(System().Live(*this), start);
  return *this;
}
Tween Tween::From(Vector3 start) const {
  SetFrom(System().Live(*this), start);
  return *this;
}
Tween Tween::From(Color start) const {
  SetFrom(System().Live(*this), start);
  return *this;
}

// ---- Sequence -------------------------------------------------------------------------

Sequence Sequence::Create() {
  return TweenSystem::MakeSequence(System().Allocate(SlotKind::Sequence));
}

Sequence Sequence::Append(const TweenHandle& item) const {
  if (TweenSlot* s = Editable(*this, "Append")) System().AddToSequence(m_index, item, s->duration, "Append");
  return *this;
}

Sequence Sequence::Join(const TweenHandle& item) const {
  if (TweenSlot* s = Editable(*this, "Join")) System().AddToSequence(m_index, item, s->lastTweenAt, "Join");
  return *this;
}

Sequence Sequence::Insert(float at, const TweenHandle& item) const {
  if (Editable(*this, "Insert") != nullptr) System().AddToSequence(m_index, item, NonNegative(at), "Insert");
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (TweenSlot* s = Editable(*this, "AppendInterval")) s->duration += NonNegative(seconds);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (TweenSlot* s = Editable(*this, "PrependInterval")) {
    const double shift = NonNegative(seconds);
    for (SequenceItem& item : s->items) item.at += shift;
    s->duration += shift;
    s->lastTweenAt += shift;
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
  if (TweenSlot* s = Editable(*this, "AppendCallback")) AddCallback(*s, s->duration, std::move(fn));
  return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> fn) const {
  if (TweenSlot* s = Editable(*this, "InsertCallback")) AddCallback(*s, NonNegative(at), std::move(fn));
  return *this;
}

// ---- TweenManager ---------------------------------------------------------------------

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  System().Update(deltaTime, unscaledDeltaTime);
}
void TweenManager::Update() {
  System().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}
int TweenManager::KillTarget(ObjectId id, bool complete) {
  return System().KillTarget(id, complete);
}
void TweenManager::KillAll() {
  System().KillAll();
}
void TweenManager::Reset() {
  System().Reset();
}
std::size_t TweenManager::ActiveCount() {
  return System().ActiveCount();
}
std::size_t TweenManager::PoolSize() {
  return System().PoolSize();
}
void TweenManager::Reserve(std::size_t count) {
  System().Reserve(count);
}

}  // namespace Engine
