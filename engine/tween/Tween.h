// Tween: changes a value (float, Vector2, Vector3, Color) from a start to an end value
// over time with an easing curve; Sequence: a timeline of tweens, intervals and callbacks.
//
// Ownership and lifetime:
//  - TweenManager owns every tween and sequence in a pool of reusable slots; Tween and
//    Sequence are weak handles (slot + generation, 8 bytes, free to copy). A tween lives
//    until it completes, is killed, or the object it is linked to dies; then its slot goes
//    back to the pool and every handle to it goes stale. Any call on a stale or empty
//    handle is a safe no-op (IsActive() reads false).
//  - A tween holds its callbacks, getter and setter until it is recycled; whatever they
//    capture must outlive the tween, or the tween must be linked (SetLink) to the object
//    that owns it. A tween writing through a raw pointer (To(&x, ...)) into a component
//    MUST be linked to that component or its scene object, else it writes into freed memory.
//  - A tween or sequence put into a sequence belongs to that sequence: the sequence drives
//    it, and killing the sequence kills it.
//
// Timing:
//  - A new tween starts advancing at the next TweenManager::Update. Its delay runs once;
//    then it starts: OnStart fires, the start value is read through the getter (unless
//    From() gave one), and the value is written every update until the end.
//  - Loops: SetLoops(n, Restart) plays n passes from the start each time; Yoyo plays every
//    second pass backwards; n = INFINITE_LOOPS (-1) never ends (OnComplete never fires).
//  - Each tween follows game time (Time::DeltaTime, scaled) or real time (unscaled), per
//    SetTimeMode. Tweens inside a sequence follow the sequence's clock.
//  - Order of events within one update of a tween: OnStart (once), value written, OnUpdate,
//    OnComplete (at the end of the last pass). Completed tweens are recycled right after.
//  - Callbacks may create, kill or complete any tween, including the running one.
//  - New tweens ease with DEFAULT_EASE (OutQuad), sequences with Linear. Main thread only.
//
// Sequences: Append places an item after everything so far, Join at the same time as the
// previously added tween, Insert at a given time; intervals add empty time. A nested
// tween's delay and loops are part of its place on the timeline. SetEase on a sequence
// eases its whole timeline (default Linear; overshooting eases are clamped to the
// timeline's ends). Sequence callbacks fire when the playhead reaches them moving forward,
// in time order (insertion order at equal times); on the backward passes of a yoyo loop
// they do not fire. An update that crosses several item starts and ends (a long frame)
// stops at each of them in turn, so events keep their time order. A restart loop rewinds
// every item to its start value; nested tweens fire OnStart once and OnComplete per pass.
// Items can only be added before the sequence first updates, and not to a sequence that
// is itself inside another one.
//
// Example:
//   auto t = Tween::To([&] { return m_alpha; }, [&](float a) { m_alpha = a; }, 1.f, 0.3f)
//                .SetEase(Ease::OutBack).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo)
//                .SetLink(Id()).OnComplete([this] { Done(); });
//   Sequence s = Tween::Sequence();
//   s.Append(t1).Join(t2).AppendInterval(0.5f).AppendCallback([] { ... });
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };
enum class TimeMode { Game, Real };
inline constexpr int INFINITE_LOOPS = -1;

class Tween;
class Sequence;

// Weak reference to a pooled tween or sequence; see the top of this file.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Still waiting, running or paused; false once completed, killed or its link is gone.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Active, and its delay has passed.
  bool IsStarted() const;
  // One pass (includeLoops false) or all passes, without the delay; -1 when endless.
  float Duration(bool includeLoops = true) const;

  // Stops the tween for good. With complete, a tween that is not inside a sequence first
  // jumps to its end value (an endless one to the end of its current pass), firing its
  // callbacks as if it had run there, then OnComplete. Inside a sequence, the tween only
  // drops out of it (complete is ignored) and the sequence keeps its timing.
  void Kill(bool complete = false) const;

  bool operator==(const TweenHandle&) const = default;

 protected:
  TweenHandle(std::uint32_t index, std::uint32_t generation) : m_index(index), m_generation(generation) {}

  void DoSetDelay(float seconds) const;
  void DoSetLoops(int loops, LoopType type) const;
  void DoSetEase(Ease ease) const;
  void DoSetEase(const EaseCurve& curve) const;
  void DoSetTimeMode(TimeMode mode) const;
  void DoSetLink(ObjectId id) const;
  void DoSetPaused(bool paused) const;
  void DoOnStart(std::function<void()> fn) const;
  void DoOnUpdate(std::function<void()> fn) const;
  void DoOnComplete(std::function<void()> fn) const;

  std::uint32_t m_index = 0;
  std::uint32_t m_generation = 0;  // 0 never names a live tween

  friend class Sequence;
  friend class TweenSystem;
};

// The chainable settings shared by tweens and sequences. Timing settings (delay, loops)
// are ignored with a warning once the tween has started or sits in a sequence.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  Self SetDelay(float seconds) const {
    DoSetDelay(seconds);
    return Me();
  }
  // loops: passes to play (values below 1 mean 1), or INFINITE_LOOPS.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
    DoSetLoops(loops, type);
    return Me();
  }
  Self SetEase(Ease ease) const {
    DoSetEase(ease);
    return Me();
  }
  Self SetEase(const EaseCurve& curve) const {
    DoSetEase(curve);
    return Me();
  }
  Self SetTimeMode(TimeMode mode) const {
    DoSetTimeMode(mode);
    return Me();
  }
  // Real time ignores Time::TimeScale (pause menus, UI while the game is slowed).
  Self SetUpdate(bool ignoreTimeScale) const {
    DoSetTimeMode(ignoreTimeScale ? TimeMode::Real : TimeMode::Game);
    return Me();
  }
  // Ties the tween to an object: once the object is gone the tween is killed without
  // completing and nothing it holds runs again. TweenManager::KillTarget(id) kills all
  // tweens linked to id.
  Self SetLink(ObjectId id) const {
    DoSetLink(id);
    return Me();
  }
  Self Pause() const {
    DoSetPaused(true);
    return Me();
  }
  Self Play() const {
    DoSetPaused(false);
    return Me();
  }
  Self OnStart(std::function<void()> fn) const { return DoOnStart(std::move(fn)), Me(); }
  Self OnUpdate(std::function<void()> fn) const { return DoOnUpdate(std::move(fn)), Me(); }
  Self OnComplete(std::function<void()> fn) const { return DoOnComplete(std::move(fn)), Me(); }

 protected:
  TweenSettings() = default;
  TweenSettings(std::uint32_t index, std::uint32_t generation) : TweenHandle(index, generation) {}

 private:
  Self Me() const { return static_cast<const Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;

  // Through a getter (read once, at the start) and a setter (every update).
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration);

  // Straight into a variable. Link the tween to the variable's owner (see the top).
  static Tween To(float* target, float end, float duration);
  static Tween To(Vector2* target, Vector2 end, float duration);
  static Tween To(Vector3* target, Vector3 end, float duration);
  static Tween To(Color* target, Color end, float duration);

  // A value that lives in the tween itself, handed to onValue every update.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  static Tween Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onValue);
  static Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue);
  static Tween Value(Color from, Color to, float duration, std::function<void(Color)> onValue);

  // A new empty sequence (same as Sequence::Create()).
  static Engine::Sequence Sequence();

  // Fixes the start value instead of reading it when the tween starts. The value is
  // first written when the tween starts (after its delay). Ignored with a warning when the
  // type differs from the tween's or the tween has started.
  Tween From(float start) const;
  Tween From(Vector2 start) const;
  Tween From(Vector3 start) const;
  Tween From(Color start) const;

 private:
  Tween(std::uint32_t index, std::uint32_t generation) : TweenSettings(index, generation) {}
  friend class TweenSystem;
};

class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  // Each takes a tween or sequence that has not started and is in no sequence yet;
  // anything else is refused with a warning.
  Sequence Append(const TweenHandle& item) const;
  Sequence Join(const TweenHandle& item) const;
  Sequence Insert(float at, const TweenHandle& item) const;
  Sequence AppendInterval(float seconds) const;
  // Shifts everything added so far later by seconds.
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> fn) const;
  Sequence InsertCallback(float at, std::function<void()> fn) const;

 private:
  Sequence(std::uint32_t index, std::uint32_t generation) : TweenSettings(index, generation) {}
  friend class TweenSystem;
};

// The pool and clock of all tweens. Main thread only.
class TweenManager {
 public:
  // Advances every tween: game-time ones by deltaTime, real-time ones by
  // unscaledDeltaTime. The app loop calls this once per frame. Tweens created during an
  // update start advancing with the next one.
  static void Update(float deltaTime, float unscaledDeltaTime);
  // Same, with the frame times of Engine::Time.
  static void Update();

  // Kills every tween linked to id (see Tween::Kill for complete); returns how many.
  static int KillTarget(ObjectId id, bool complete = false);
  // Kills everything without completing.
  static void KillAll();
  // KillAll, and the pool lets go of its memory (tests). Handles stay safely stale.
  static void Reset();

  // Live tweens and sequences, nested ones included.
  static std::size_t ActiveCount();
  // Slots in the pool, free or in use.
  static std::size_t PoolSize();
  // Grows the pool to hold count tweens without allocating later.
  static void Reserve(std::size_t count);
};

inline Sequence Tween::Sequence() {
  return Sequence::Create();
}

}  // namespace Engine
