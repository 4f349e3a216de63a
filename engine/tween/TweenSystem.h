// TweenSystem: the pool and the timeline engine behind Tween, Sequence and TweenManager.
// Internal to engine/tween; game code uses Tween.h. One process-wide instance owns every
// slot; slots live in a deque so references to them stay valid while callbacks add tweens,
// and a killed slot is only recycled once no update or callback is running.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <variant>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

enum class SlotKind : std::uint8_t { Tweener, Sequence };
enum class SlotState : std::uint8_t { Free, Active, Dead };

// How a tween reads and writes its value: a variable, or a getter/setter pair.
template <class T>
struct ValueAccess {
  using Value = T;
  T* target = nullptr;
  std::function<T()> get;
  std::function<void(T)> set;
};
using AnyAccess = std::variant<std::monostate, ValueAccess<float>, ValueAccess<Vector2>, ValueAccess<Vector3>,
                               ValueAccess<Color>>;

// Values travel packed as up to four floats (x y z / r g b a).
inline void Pack(float v, float* out) {
  out[0] = v;
}
inline void Pack(Vector2 v, float* out) {
  out[0] = v.x, out[1] = v.y;
}
inline void Pack(Vector3 v, float* out) {
  out[0] = v.x, out[1] = v.y, out[2] = v.z;
}
inline void Pack(Color v, float* out) {
  out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a;
}
template <class T>
T Unpack(const float* in);
template <>
inline float Unpack<float>(const float* in) {
  return in[0];
}
template <>
inline Vector2 Unpack<Vector2>(const float* in) {
  return {in[0], in[1]};
}
template <>
inline Vector3 Unpack<Vector3>(const float* in) {
  return {in[0], in[1], in[2]};
}
template <>
inline Color Unpack<Color>(const float* in) {
  return {in[0], in[1], in[2], in[3]};
}

struct SequenceItem {
  double at = 0.0;    // start on the sequence's timeline
  double span = 0.0;  // the child's delay plus all its passes; 0 for callbacks
  std::uint32_t child = 0;
  std::uint32_t childGeneration = 0;  // 0: this item is a callback
  std::function<void()> callback;
  bool reached = false;  // callback: the playhead is at or past it
};

struct TweenSlot {
  std::uint32_t generation = 1;
  SlotState state = SlotState::Free;
  SlotKind kind = SlotKind::Tweener;

  // Settings.
  double duration = 0.0;  // one pass; for a sequence the length of its timeline
  double delay = 0.0;
  int loops = 1;  // or INFINITE_LOOPS
  LoopType loopType = LoopType::Restart;
  TimeMode timeMode = TimeMode::Game;
  Ease ease = DEFAULT_EASE;
  bool useCurve = false;
  ObjectId link;
  bool paused = false;

  // Progress.
  double pos = -1.0;      // on its own timeline, delay included; negative: never moved
  std::int64_t loop = 0;  // pass the tween is in
  bool started = false;
  bool finished = false;  // sitting at the end of its last pass
  bool nested = false;    // driven by a sequence
  std::uint32_t parent = 0;

  // Tweener value: start and end packed as up to four floats.
  AnyAccess access;
  float start[4] = {};
  float end[4] = {};
  bool hasFrom = false;
  std::function<void()> onUpdate;  // with the fields above: what every update touches
  EaseCurve curve;

  // Sequence timeline.
  std::vector<SequenceItem> items;
  double lastTweenAt = 0.0;  // where Join puts the next tween
  double playhead = -1.0;    // eased position in the current pass; negative: before the start

  std::function<void()> onStart;
  std::function<void()> onComplete;
};

class TweenSystem {
 public:
  static TweenSystem& Get();

  // A fresh slot, already running at the next update.
  std::uint32_t Allocate(SlotKind kind);
  // The slot behind a handle when it is live; kills it (and answers nullptr) when its
  // linked object is gone.
  TweenSlot* Live(const TweenHandle& handle);
  TweenSlot& At(std::uint32_t index) { return m_slots[index]; }
  static Tween MakeTween(std::uint32_t index);
  static Sequence MakeSequence(std::uint32_t index);
  static std::uint32_t IndexOf(const TweenHandle& handle) { return handle.m_index; }

  void Update(float deltaTime, float unscaledDeltaTime);
  void Kill(std::uint32_t index, bool complete);
  int KillTarget(ObjectId id, bool complete);
  void KillAll();
  void Reset();
  std::size_t ActiveCount() const;
  std::size_t PoolSize() const { return m_slots.size(); }
  void Reserve(std::size_t count);

  // Sequence building (the handle checks are done by the caller).
  bool AddToSequence(std::uint32_t sequence, const TweenHandle& item, double at, const char* what);

  // One pass length times passes, without the delay; -1 when endless.
  static double TotalDuration(const TweenSlot& slot);

 private:
  // Keeps recycling of killed slots until the outermost call is done.
  struct DepthGuard {
    explicit DepthGuard(TweenSystem& system) : m_system(system) { ++m_system.m_depth; }
    ~DepthGuard();
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    TweenSystem& m_system;
  };

  struct ActiveEntry {
    std::uint32_t index;
    std::uint32_t generation;
  };

  bool Alive(std::uint32_t index, std::uint32_t generation) const {
    const TweenSlot& s = m_slots[index];
    return s.generation == generation && s.state == SlotState::Active;
  }
  bool LinkDead(const TweenSlot& slot) const;
  void KillSlot(std::uint32_t index);
  void Flush();
  void Recycle(TweenSlot& slot);

  // Runs a callback held by the slot; false when the slot died meanwhile.
  bool Call(std::uint32_t index, std::uint32_t generation, std::function<void()>& fn, bool keep);

  // Timeline: moves a tween or sequence to pos on its own timeline. silent skips the
  // update, complete and sequence callbacks (used when rewinding a restart loop).
  void Move(std::uint32_t index, double pos, bool silent);
  void MoveTweener(std::uint32_t index, double pos, bool silent);
  void MoveSequence(std::uint32_t index, double pos, bool silent);
  // At local time t: marks the end reached once (calling OnComplete unless silent), or
  // clears the mark when t lies before the end again (loops, rewinds).
  void SettleEnd(std::uint32_t index, std::uint32_t generation, double t, bool silent);
  // Moves a sequence's playhead within the current pass; false when the sequence died.
  bool MovePlayhead(std::uint32_t index, double playhead, bool silent);
  bool MovePlayheadTo(std::uint32_t index, double playhead, bool silent);
  static double NextStop(const TweenSlot& slot, double from, double head);
  void Capture(TweenSlot& slot);
  void Write(TweenSlot& slot, float eased);

  std::deque<TweenSlot> m_slots;
  std::vector<std::uint32_t> m_free;
  std::vector<ActiveEntry> m_active;  // top-level tweens in creation order
  std::vector<std::uint32_t> m_dead;  // killed, waiting to be recycled
  int m_depth = 0;
  bool m_updating = false;
  std::size_t m_live = 0;
};

}  // namespace Engine
