// The tween pool and timeline.
//
// Sections:
//  1. Pass arithmetic (where on which loop pass a time falls)
//  2. Pool: allocate, kill, recycle
//  3. Update and kill entry points
//  4. Timeline: tweeners, sequences, sequence playheads
//  5. Sequence building
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <type_traits>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Frame times are summed in floating point; ends and item starts closer than this count
// as reached, so 10 steps of 0.1 s finish a 1 s tween on the tenth step.
constexpr double EPS = 1e-6;

// ---- 1. Pass arithmetic -------------------------------------------------------------

// An endless tween of zero length would loop forever within one update.
int EffectiveLoops(const TweenSlot& s) {
  return (s.loops < 0 && s.duration <= 0.0) ? 1 : s.loops;
}

struct PassPoint {
  std::int64_t pass;
  double fraction;  // linear progress within the pass, already mirrored on yoyo back passes
};

PassPoint Locate(const TweenSlot& s, double t) {
  const int loops = EffectiveLoops(s);
  const double d = s.duration;
  std::int64_t pass;
  double f;
  if (loops >= 0 && t >= d * loops - EPS) {
    pass = loops - 1;
    f = 1.0;
  } else {
    const double passes = (t + EPS) / d;
    pass = static_cast<std::int64_t>(passes);  // t >= 0, so truncation is floor
    f = std::clamp(passes - static_cast<double>(pass) - EPS / d, 0.0, 1.0);
  }
  if (s.loopType == LoopType::Yoyo && (pass & 1) != 0) f = 1.0 - f;
  return {pass, f};
}

float Eased(const TweenSlot& s, double f) {
  const float t = static_cast<float>(f);
  return s.useCurve ? s.curve.Evaluate(t) : EvaluateEase(s.ease, t);
}

// Where a sequence's playhead stands for linear progress f of a pass (already mirrored).
// Linear sequences (the default) stay in double, so items start exactly on time.
double HeadAt(const TweenSlot& s, double f) {
  if (!s.useCurve && s.ease == Ease::Linear) return f * s.duration;
  return Clamp01(Eased(s, f)) * s.duration;
}

// The playhead at linear progress f of pass `pass`, mirroring yoyo back passes.
double HeadOfPass(const TweenSlot& s, std::int64_t pass, double f) {
  bool back = s.loopType == LoopType::Yoyo && (pass & 1) != 0;
  return HeadAt(s, back ? 1.0 - f : f);
}

// An item's own position for a sequence playhead: negative before it, clamped to its span.
double LocalPosition(const SequenceItem& item, double head) {
  if (head < 0.0) return -1.0;
  const double x = head - item.at;
  if (x < -EPS) return -1.0;
  if (x >= item.span - EPS) return item.span;
  return x < EPS ? 0.0 : x;
}

}  // namespace

double TweenSystem::TotalDuration(const TweenSlot& slot) {
  const int loops = EffectiveLoops(slot);
  return loops < 0 ? -1.0 : slot.duration * loops;
}

// ---- 2. Pool --------------------------------------------------------------------------

TweenSystem& TweenSystem::Get() {
  // Never destroyed: objects torn down at exit may still kill their tweens.
  static TweenSystem* system = new TweenSystem();
  return *system;
}

TweenSystem::DepthGuard::~DepthGuard() {
  if (--m_system.m_depth == 0 && !m_system.m_dead.empty()) m_system.Flush();
}

Tween TweenSystem::MakeTween(std::uint32_t index) {
  return Tween(index, Get().m_slots[index].generation);
}

Sequence TweenSystem::MakeSequence(std::uint32_t index) {
  return Sequence(index, Get().m_slots[index].generation);
}

std::uint32_t TweenSystem::Allocate(SlotKind kind) {
  std::uint32_t index;
  if (!m_free.empty()) {
    index = m_free.back();
    m_free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(m_slots.size());
    m_slots.emplace_back();
  }
  TweenSlot& s = m_slots[index];
  assert(s.state == SlotState::Free);
  s.state = SlotState::Active;
  s.kind = kind;
  s.ease = kind == SlotKind::Sequence ? Ease::Linear : DEFAULT_EASE;
  m_active.push_back({index, s.generation});
  ++m_live;
  return index;
}

void TweenSystem::Reserve(std::size_t count) {
  m_free.reserve(count);
  m_active.reserve(count);
  m_dead.reserve(count);
  while (m_slots.size() < count) {
    m_free.push_back(static_cast<std::uint32_t>(m_slots.size()));
    m_slots.emplace_back();
  }
}

bool TweenSystem::LinkDead(const TweenSlot& slot) const {
  return slot.link && !Object::IsAlive(slot.link);
}

TweenSlot* TweenSystem::Live(const TweenHandle& handle) {
  if (handle.m_generation == 0 || handle.m_index >= m_slots.size()) return nullptr;
  TweenSlot& s = m_slots[handle.m_index];
  if (s.generation != handle.m_generation || s.state != SlotState::Active) return nullptr;
  // A tween whose object (or whose sequence's object) is gone dies on first touch.
  std::uint32_t at = handle.m_index;
  for (;;) {
    const TweenSlot& node = m_slots[at];
    if (LinkDead(node)) {
      DepthGuard guard(*this);
      KillSlot(at);
      return nullptr;
    }
    if (!node.nested) break;
    at = node.parent;
  }
  return &s;
}

void TweenSystem::KillSlot(std::uint32_t index) {
  TweenSlot& s = m_slots[index];
  if (s.state != SlotState::Active) return;
  DepthGuard guard(*this);
  s.state = SlotState::Dead;
  if (++s.generation == 0) s.generation = 1;  // every handle to it is stale from here on
  --m_live;
  if (s.kind == SlotKind::Sequence) {
    for (const SequenceItem& item : s.items) {
      if (item.childGeneration != 0 && Alive(item.child, item.childGeneration)) KillSlot(item.child);
    }
  }
  m_dead.push_back(index);
}

void TweenSystem::Flush() {
  // Dropping callbacks runs destructors of what they captured; those may kill tweens,
  // which then queue up here instead of recycling under our feet.
  ++m_depth;
  while (!m_dead.empty()) {
    std::uint32_t index = m_dead.back();
    m_dead.pop_back();
    Recycle(m_slots[index]);
    m_free.push_back(index);
  }
  --m_depth;
}

void TweenSystem::Recycle(TweenSlot& s) {
  // Let go of captured state now; vectors keep their capacity for the next tween.
  s.onStart = nullptr;
  s.onUpdate = nullptr;
  s.onComplete = nullptr;
  s.access = std::monostate{};
  s.items.clear();
  s.curve.Clear();
  s.duration = 0.0;
  s.delay = 0.0;
  s.loops = 1;
  s.loopType = LoopType::Restart;
  s.timeMode = TimeMode::Game;
  s.ease = DEFAULT_EASE;
  s.useCurve = false;
  s.link = {};
  s.paused = false;
  s.pos = -1.0;
  s.loop = 0;
  s.started = false;
  s.finished = false;
  s.nested = false;
  s.parent = 0;
  std::fill(std::begin(s.start), std::end(s.start), 0.f);
  std::fill(std::begin(s.end), std::end(s.end), 0.f);
  s.hasFrom = false;
  s.lastTweenAt = 0.0;
  s.playhead = -1.0;
  s.state = SlotState::Free;
}

bool TweenSystem::Call(std::uint32_t index, std::uint32_t generation, std::function<void()>& fn, bool keep) {
  if (!fn) return Alive(index, generation);
  // Run a moved-out copy: the callback may replace itself or kill its own tween, and the
  // function object must outlive its own call either way. Moving never allocates.
  std::function<void()> running = std::move(fn);
  fn = nullptr;
  {
    DepthGuard guard(*this);
    running();
  }
  bool alive = Alive(index, generation);
  if (alive && keep && !fn) fn = std::move(running);
  return alive;
}

// ---- 3. Update and kill entry points ---------------------------------------------------

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
  if (m_updating) {
    Log::Warning("[Tween] TweenManager::Update called from a tween callback; ignored");
    return;
  }
  m_updating = true;
  {
    DepthGuard guard(*this);
    const double game = deltaTime > 0.f ? deltaTime : 0.0;
    const double real = unscaledDeltaTime > 0.f ? unscaledDeltaTime : 0.0;
    // Tweens created by callbacks during this update wait for the next one.
    const std::size_t count = m_active.size();
    for (std::size_t a = 0; a < count; ++a) {
      const ActiveEntry entry = m_active[a];
      if (!Alive(entry.index, entry.generation)) continue;
      TweenSlot& s = m_slots[entry.index];
      if (s.nested) continue;
      if (LinkDead(s)) {
        KillSlot(entry.index);
        continue;
      }
      if (s.paused) continue;
      const double step = s.timeMode == TimeMode::Game ? game : real;
      Move(entry.index, std::max(s.pos, 0.0) + step, false);
      if (Alive(entry.index, entry.generation) && s.finished) KillSlot(entry.index);
    }
    // Keep the list to live top-level tweens, in creation order.
    std::size_t kept = 0;
    for (const ActiveEntry& entry : m_active) {
      if (Alive(entry.index, entry.generation) && !m_slots[entry.index].nested) m_active[kept++] = entry;
    }
    m_active.resize(kept);
  }
  m_updating = false;
}

void TweenSystem::Kill(std::uint32_t index, bool complete) {
  DepthGuard guard(*this);
  TweenSlot& s = m_slots[index];
  if (s.state != SlotState::Active) return;
  const std::uint32_t generation = s.generation;
  if (complete && !s.nested && !s.finished && !LinkDead(s)) {
    // An endless tween completes at the end of the pass it is in.
    if (EffectiveLoops(s) < 0) s.loops = static_cast<int>(std::min<std::int64_t>(s.loop + 1, 1 << 30));
    Move(index, s.delay + TotalDuration(s), false);
    if (!Alive(index, generation)) return;
  }
  KillSlot(index);
}

int TweenSystem::KillTarget(ObjectId id, bool complete) {
  if (!id) return 0;
  DepthGuard guard(*this);
  int killed = 0;
  const std::size_t count = m_slots.size();
  for (std::uint32_t i = 0; i < count; ++i) {
    TweenSlot& s = m_slots[i];
    if (s.state != SlotState::Active || !(s.link == id)) continue;
    if (s.nested) {
      KillSlot(i);
    } else {
      Kill(i, complete);
    }
    ++killed;
  }
  return killed;
}

void TweenSystem::KillAll() {
  DepthGuard guard(*this);
  const std::size_t count = m_slots.size();
  for (std::uint32_t i = 0; i < count; ++i) KillSlot(i);
}

void TweenSystem::Reset() {
  KillAll();
  if (m_depth > 0) return;  // called from a callback: the memory goes at the next reset
  for (TweenSlot& s : m_slots) {
    std::vector<SequenceItem>().swap(s.items);
    s.curve = EaseCurve();
  }
  std::vector<ActiveEntry>().swap(m_active);
  std::vector<std::uint32_t>().swap(m_dead);
}

std::size_t TweenSystem::ActiveCount() const {
  return m_live;
}

// ---- 4. Timeline --------------------------------------------------------------------

void TweenSystem::Move(std::uint32_t index, double pos, bool silent) {
  if (m_slots[index].kind == SlotKind::Sequence) {
    MoveSequence(index, pos, silent);
  } else {
    MoveTweener(index, pos, silent);
  }
}

void TweenSystem::Capture(TweenSlot& s) {
  std::visit(
      [&s](auto& access) {
        using A = std::decay_t<decltype(access)>;
        if constexpr (!std::is_same_v<A, std::monostate>) {
          if (access.target != nullptr) {
            Pack(*access.target, s.start);
          } else if (access.get) {
            Pack(access.get(), s.start);
          } else {
            std::copy(std::begin(s.end), std::end(s.end), s.start);
          }
        }
      },
      s.access);
}

void TweenSystem::Write(TweenSlot& s, float eased) {
  float v[4];
  for (int c = 0; c < 4; ++c) v[c] = s.start[c] + (s.end[c] - s.start[c]) * eased;
  std::visit(
      [&v](auto& access) {
        using A = std::decay_t<decltype(access)>;
        if constexpr (!std::is_same_v<A, std::monostate>) {
          auto value = Unpack<typename A::Value>(v);
          if (access.target != nullptr) {
            *access.target = value;
          } else if (access.set) {
            access.set(value);
          }
        }
      },
      s.access);
}

void TweenSystem::MoveTweener(std::uint32_t index, double pos, bool silent) {
  TweenSlot& s = m_slots[index];
  const std::uint32_t generation = s.generation;
  const double previous = s.pos;
  s.pos = pos;
  if (pos < s.delay - EPS) {
    // Sent back before its start (restart rewind, a yoyo sequence): show the start again.
    if (s.started && previous > pos) {
      s.loop = 0;
      s.finished = false;
      Write(s, Eased(s, 0.0));
    }
    return;
  }
  if (!s.started) {
    s.started = true;
    // OnStart first, so it can set up the value the tween then starts from.
    if (!Call(index, generation, s.onStart, false)) return;
    if (!s.hasFrom) {
      Capture(s);
      if (!Alive(index, generation)) return;
    }
  }
  const double t = std::max(pos - s.delay, 0.0);
  const PassPoint point = Locate(s, t);
  s.loop = point.pass;
  Write(s, Eased(s, point.fraction));
  if (!Alive(index, generation)) return;  // the setter killed it
  if (!silent && !Call(index, generation, s.onUpdate, true)) return;
  SettleEnd(index, generation, t, silent);
}

void TweenSystem::SettleEnd(std::uint32_t index, std::uint32_t generation, double t, bool silent) {
  TweenSlot& s = m_slots[index];
  const double total = TotalDuration(s);
  if (total < 0.0 || t < total - EPS) {
    s.finished = false;
    return;
  }
  if (s.finished) return;
  s.finished = true;
  if (!silent) Call(index, generation, s.onComplete, true);
}

void TweenSystem::MoveSequence(std::uint32_t index, double pos, bool silent) {
  TweenSlot& s = m_slots[index];
  const std::uint32_t generation = s.generation;
  const bool restart = s.loopType == LoopType::Restart;
  const double previous = s.pos;
  s.pos = pos;
  if (pos < s.delay - EPS) {
    if (s.started && previous > pos) {
      while (s.loop > 0) {
        if (!MovePlayhead(index, HeadOfPass(s, s.loop, 0.0), silent)) return;
        --s.loop;
        if (restart && !MovePlayhead(index, HeadOfPass(s, s.loop, 1.0), true)) return;
      }
      s.finished = false;
      MovePlayhead(index, -1.0, silent);
    }
    return;
  }
  if (!s.started) {
    s.started = true;
    if (!Call(index, generation, s.onStart, false)) return;
  }
  const double t = std::max(pos - s.delay, 0.0);
  const PassPoint point = Locate(s, t);
  // Play out every pass boundary crossed, so callbacks of skipped passes still fire.
  while (s.loop < point.pass) {
    if (!MovePlayhead(index, HeadOfPass(s, s.loop, 1.0), silent)) return;
    ++s.loop;
    if (restart && !MovePlayhead(index, -1.0, true)) return;
  }
  while (s.loop > point.pass) {
    if (!MovePlayhead(index, HeadOfPass(s, s.loop, 0.0), silent)) return;
    --s.loop;
    if (restart && !MovePlayhead(index, HeadOfPass(s, s.loop, 1.0), true)) return;
  }
  if (!MovePlayhead(index, HeadAt(s, point.fraction), silent)) return;
  if (!silent && !Call(index, generation, s.onUpdate, true)) return;
  SettleEnd(index, generation, t, silent);
}

double TweenSystem::NextStop(const TweenSlot& s, double from, double head) {
  // The nearest item start or end strictly between from and head, in the direction of travel.
  const bool forward = head > from;
  double stop = head;
  for (const SequenceItem& item : s.items) {
    for (double time : {item.at, item.at + item.span}) {
      if (forward ? (time > from + EPS && time < stop - EPS) : (time < from - EPS && time > stop + EPS)) {
        stop = time;
      }
    }
  }
  return stop;
}

bool TweenSystem::MovePlayhead(std::uint32_t index, double head, bool silent) {
  TweenSlot& s = m_slots[index];
  const std::uint32_t generation = s.generation;
  // Stop at every item start and end on the way, so that one long update fires the
  // events of the items in time order, as short updates would. Rewinds (silent) jump.
  while (s.playhead != head) {
    const double stop = silent ? head : NextStop(s, s.playhead, head);
    if (!MovePlayheadTo(index, stop, silent)) return false;
    if (!Alive(index, generation)) return false;
  }
  return true;
}

bool TweenSystem::MovePlayheadTo(std::uint32_t index, double head, bool silent) {
  TweenSlot& s = m_slots[index];
  const std::uint32_t generation = s.generation;
  const double from = s.playhead;
  if (head == from) return true;
  s.playhead = head;
  const bool forward = head > from;
  // Forward in time order, backward in reverse, so that of several items writing the
  // same value the one that owns the playhead's time writes last. Items are never added
  // once a sequence moves, so the references below stay valid.
  const std::size_t count = s.items.size();
  for (std::size_t k = 0; k < count; ++k) {
    SequenceItem& item = s.items[forward ? k : count - 1 - k];
    if (item.childGeneration == 0) {
      // State, not crossing, decides: a re-entrant move (a callback completing its own
      // sequence) then never fires a callback twice.
      if (forward) {
        if (!item.reached && head >= item.at - EPS) {
          item.reached = true;
          if (!silent && !Call(index, generation, item.callback, true)) return false;
        }
      } else if (item.reached && head < item.at - EPS) {
        item.reached = false;
      }
      continue;
    }
    if (!Alive(item.child, item.childGeneration)) continue;
    const double local = LocalPosition(item, head);
    TweenSlot& child = m_slots[item.child];
    if (local == child.pos) continue;
    if (LinkDead(child)) {
      KillSlot(item.child);
      continue;
    }
    Move(item.child, local, silent);
    if (!Alive(index, generation)) return false;
  }
  return true;
}

// ---- 5. Sequence building -------------------------------------------------------------

bool TweenSystem::AddToSequence(std::uint32_t sequence, const TweenHandle& item, double at,
                                const char* what) {
  TweenSlot* child = Live(item);
  const char* problem = nullptr;
  if (child == nullptr) {
    problem = "the tween is not active";
  } else if (item.m_index == sequence) {
    problem = "a sequence cannot contain itself";
  } else if (child->nested) {
    problem = "the tween is already in a sequence";
  } else if (child->pos >= 0.0) {
    problem = "the tween has already started";
  }
  if (problem != nullptr) {
    Log::Warning(Log::Format("[Tween] Sequence.", what, " ignored: ", problem));
    return false;
  }
  if (child->loops < 0) {
    Log::Warning(Log::Format("[Tween] Sequence.", what, ": an endless tween plays once inside a sequence"));
    child->loops = 1;
  }
  TweenSlot& seq = m_slots[sequence];
  SequenceItem entry;
  entry.at = at;
  entry.span = child->delay + TotalDuration(*child);
  entry.child = item.m_index;
  entry.childGeneration = item.m_generation;
  // After every item starting at the same time: equal times keep insertion order.
  auto place = std::upper_bound(seq.items.begin(), seq.items.end(), at,
                                [](double time, const SequenceItem& other) { return time < other.at; });
  seq.items.insert(place, std::move(entry));
  seq.duration = std::max(seq.duration, at + child->delay + TotalDuration(*child));
  seq.lastTweenAt = at;
  child->nested = true;
  child->parent = sequence;
  return true;
}

}  // namespace Engine
