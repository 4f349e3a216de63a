/*
 * Runs coroutines as frame-driven tasks held in a table of reusable slots. Start claims a slot and
 * resumes the routine at once; its co_await then records in the promise what it waits for, and the
 * two passes resume routines whose wait is over. Code inside a routine can start or stop others,
 * so ResumeSlot looks its slot up again after a resume, and ended routines stay in the order list
 * until Compact. The state is shared without locking, so calls must come from one thread.
 */
#include "engine/core/Routine.h"

#include <cassert>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Slot {
  Routine::Handle handle;
  ObjectId owner;
  std::uint32_t generation = 0;
  bool live = false;
  // True while the frame is executing and must not be destroyed; Finish then only sets
  // stopRequested, and ResumeSlot completes the stop.
  bool running = false;
  bool stopRequested = false;
  RoutineHandle child;  // sub-routine this one waits on
};

struct Scheduler {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::uint32_t> order;  // live routines, in start order
  std::unordered_map<std::uint64_t, std::uint32_t> perOwner;
  bool inEndOfFramePass = false;
  std::size_t live = 0;
};

Scheduler& LiveRoutines() {
  static Scheduler s;
  return s;
}

// Uses both parts of the id, so a later object in the same slot has its own count: index 5,
// generation 2 gives 0x200000005.
std::uint64_t OwnerKey(ObjectId id) { return (static_cast<std::uint64_t>(id.generation) << 32) | id.index; }

bool Valid(RoutineHandle h) {
  Scheduler& s = LiveRoutines();
  return h.index != 0 && h.index < s.slots.size() && s.slots[h.index].live && s.slots[h.index].generation == h.generation;
}

void Finish(std::uint32_t index);

// Resumes one routine and handles what it asked for when it suspended again.
void ResumeSlot(std::uint32_t index) {
  Scheduler& s = LiveRoutines();
  Routine::Handle h = s.slots[index].handle;
  s.slots[index].running = true;
  h.resume();
  // The slot vector may have grown while the routine ran.
  Slot& slot = s.slots[index];
  slot.running = false;
  if (slot.stopRequested || h.done()) {
    Finish(index);
    return;
  }
  auto& p = h.promise();
  if (p.pendingChild) {
    Routine child(std::exchange(p.pendingChild, {}));
    ObjectId owner = slot.owner;
    RoutineHandle childHandle = RoutineScheduler::Start(owner, std::move(child));
    Slot& again = s.slots[index];
    // Slot::child lets Finish stop the sub-routine along with its parent; waitFor is what Due
    // polls.
    again.child = childHandle;
    p.waitFor = childHandle;
    // A sub-routine that stopped the parent from inside its first segment.
    if (again.stopRequested) Finish(index);
  }
}

void Finish(std::uint32_t index) {
  Scheduler& s = LiveRoutines();
  Slot& slot = s.slots[index];
  if (!slot.live) return;
  if (slot.running) {
    slot.stopRequested = true;
    return;
  }
  Routine::Handle h = slot.handle;
  RoutineHandle child = slot.child;
  ObjectId owner = slot.owner;
  // The slot is released first: destroying the frame runs the destructors of its locals, which may
  // start routines and move the slot vector.
  slot.live = false;
  slot.handle = {};
  slot.child = {};
  s.freeSlots.push_back(index);
  --s.live;
  auto it = s.perOwner.find(OwnerKey(owner));
  if (it != s.perOwner.end() && --it->second == 0) s.perOwner.erase(it);
  if (h) {
    if (h.done() && h.promise().exception) {
      try {
        std::rethrow_exception(h.promise().exception);
      } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
      } catch (...) {
        Log::Error("routine ended by an unknown exception");
      }
    }
    h.destroy();
  }
  if (child) RoutineScheduler::Stop(child);
}

bool Due(const Routine::promise_type& p, std::int64_t frame) {
  // Holds these waits over to a later frame, even Seconds(0) or a child that ended in its first
  // segment: a wait set in frame 10 is first tested in frame 11.
  if (frame <= p.waitFrame) return false;
  switch (p.wait) {
    case RoutineWait::None:
    case RoutineWait::NextFrame: return true;
    case RoutineWait::GameTime: return Time::GameTime() >= p.until;
    case RoutineWait::RealTime: return Time::RealtimeSinceStartup() >= p.until;
    case RoutineWait::Predicate: return p.predicate(p.predicateContext);
    case RoutineWait::Routine: return !RoutineScheduler::IsRunning(p.waitFor);
    case RoutineWait::EndOfFrame: return false;
  }
  return false;
}

// Drops ended routines from order, keeping the sequence of the rest. The passes call it after
// their loops, because removing entries earlier would shift those still to be visited.
void Compact() {
  Scheduler& s = LiveRoutines();
  std::size_t w = 0;
  for (std::uint32_t idx : s.order) {
    if (s.slots[idx].live) s.order[w++] = idx;
  }
  s.order.resize(w);
}

}  // namespace

namespace RoutineDetail {
void SetWait(Routine::promise_type& p, RoutineWait wait) {
  p.wait = wait;
  p.waitFrame = Time::FrameCount();
  // Lets RunEndOfFramePass tell a wait begun inside it from one begun earlier in the frame.
  p.waitSetAtEndOfFrame = LiveRoutines().inEndOfFramePass;
}
}  // namespace RoutineDetail

void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  RoutineDetail::SetWait(parent.promise(), RoutineWait::Routine);
  // Only handed over here; ResumeSlot starts the child once the parent's resume has returned.
  parent.promise().pendingChild = child;
  child = {};
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
  RoutineDetail::SetWait(h.promise(), RoutineWait::GameTime);
  h.promise().until = Time::GameTime() + seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const noexcept {
  RoutineDetail::SetWait(h.promise(), RoutineWait::RealTime);
  h.promise().until = Time::RealtimeSinceStartup() + seconds;
}

bool WaitFor::await_ready() const noexcept { return !RoutineScheduler::IsRunning(handle); }

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
  RoutineDetail::SetWait(h.promise(), RoutineWait::Routine);
  // Unlike a sub-routine, the handle is not stored in Slot::child, so stopping the waiter leaves
  // the other routine running.
  h.promise().waitFor = handle;
}

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  Scheduler& s = LiveRoutines();
  std::uint32_t index;
  if (!s.freeSlots.empty()) {
    index = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(s.slots.size());
    s.slots.push_back(Slot{});
  }
  Slot& slot = s.slots[index];
  slot.handle = h;
  slot.owner = owner;
  ++slot.generation;
  slot.live = true;
  slot.running = false;
  slot.stopRequested = false;
  slot.child = {};
  // Taken before the resume, which may move the slots. The routine can end in its first segment,
  // so the returned handle may already be stale.
  RoutineHandle result{index, slot.generation};
  s.order.push_back(index);
  ++s.perOwner[OwnerKey(owner)];
  ++s.live;
  ResumeSlot(index);
  return result;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!Valid(handle)) return;
  Finish(handle.index);
}

void RoutineScheduler::StopAllOf(ObjectId owner) {
  Scheduler& s = LiveRoutines();
  if (s.perOwner.find(OwnerKey(owner)) == s.perOwner.end()) return;
  for (std::size_t i = 0; i < s.order.size(); ++i) {
    std::uint32_t idx = s.order[i];
    if (s.slots[idx].live && s.slots[idx].owner == owner) Finish(idx);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) { return Valid(handle); }

void RoutineScheduler::RunUpdatePass() {
  Scheduler& s = LiveRoutines();
  const std::int64_t frame = Time::FrameCount();
  const std::size_t n = s.order.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t idx = s.order[i];
    Slot& slot = s.slots[idx];
    if (!slot.live || slot.running) continue;
    // Checked before Due, so a predicate is not called once its owner is gone. A routine without
    // an owner skips the check.
    if (slot.owner && !Object::IsAlive(slot.owner)) {
      Finish(idx);
      continue;
    }
    bool due = false;
    try {
      due = Due(slot.handle.promise(), frame);
    } catch (const std::exception& e) {
      Log::Error(std::string("routine wait condition threw: ") + e.what());
      Finish(idx);
      continue;
    }
    if (due) ResumeSlot(idx);
  }
  Compact();
}

void RoutineScheduler::RunEndOfFramePass() {
  Scheduler& s = LiveRoutines();
  const std::int64_t frame = Time::FrameCount();
  s.inEndOfFramePass = true;
  const std::size_t n = s.order.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t idx = s.order[i];
    Slot& slot = s.slots[idx];
    if (!slot.live || slot.running) continue;
    const auto& p = slot.handle.promise();
    if (p.wait != RoutineWait::EndOfFrame) continue;
    if (slot.owner && !Object::IsAlive(slot.owner)) {
      Finish(idx);
      continue;
    }
    // A wait begun during the updates of frame 5 resumes at the end of frame 5. One begun in this
    // pass has waitFrame 5 and the flag set, so it resumes at the end of frame 6.
    if (p.waitFrame < frame || !p.waitSetAtEndOfFrame) ResumeSlot(idx);
  }
  s.inEndOfFramePass = false;
  Compact();
}

std::size_t RoutineScheduler::Count() { return LiveRoutines().live; }

void RoutineScheduler::Reset() {
  Scheduler& s = LiveRoutines();
  for (std::size_t i = 0; i < s.order.size(); ++i) {
    std::uint32_t idx = s.order[i];
    if (s.slots[idx].live) {
      // Makes Finish end the routine at once instead of deferring, so Reset must not be called
      // from inside a routine. Slots keep their generations, so old handles stay stale.
      s.slots[idx].running = false;
      Finish(idx);
    }
  }
  s.order.clear();
  s.perOwner.clear();
}

}  // namespace Engine
