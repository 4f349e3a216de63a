/*
 * Keeps the process-wide table that turns an ObjectId back into a pointer. The constructor claims
 * a slot and the destructor frees it for reuse, while Resolve compares generations to tell a
 * slot's present object from earlier ones.
 */
#include "engine/core/Object.h"

#include <cassert>

namespace Engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

struct ObjectTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<std::uint32_t> freeSlots;
  std::size_t live = 0;
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() {
  ObjectTable& t = Table();
  std::uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  Slot& slot = t.slots[index];
  // Makes ids of the slot's earlier objects stale: after {3, 1} is destroyed, the next object
  // there gets {3, 2} and Resolve({3, 1}) returns null.
  ++slot.generation;
  slot.object = this;
  m_id = ObjectId{index, slot.generation};
  ++t.live;
}

Object::~Object() {
  ObjectTable& t = Table();
  Slot& slot = t.slots[m_id.index];
  assert(slot.object == this);
  slot.object = nullptr;
  t.freeSlots.push_back(m_id.index);
  --t.live;
}

Object* Object::Resolve(ObjectId id) {
  ObjectTable& t = Table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return Table().live; }

}  // namespace Engine
