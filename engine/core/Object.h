// Object: base of everything that lives in a scene (scene objects and components).
// Every object has an ObjectId (slot + generation) in a process-wide table, so a
// Ref<T> to a destroyed object reads as empty instead of dangling. Ids are never
// reused with the same generation.
#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

struct ObjectId {
  std::uint32_t index = 0;  // 0 is "no object"
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return m_id; }

  // The live object behind an id, or nullptr once it is gone.
  static Object* Resolve(ObjectId id);
  static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
  static std::size_t LiveCount();

 private:
  ObjectId m_id;
};

// A weak reference: empty once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : m_id(object ? object->Id() : ObjectId{}) {}  // NOLINT: implicit on purpose
  T* Get() const { return m_id ? static_cast<T*>(Object::Resolve(m_id)) : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return m_id; }
  void Reset() { m_id = {}; }
  bool operator==(const Ref& other) const { return m_id == other.m_id; }

 private:
  ObjectId m_id;
};

}  // namespace Engine
