// Notice: the small value a notice carries (a bool, an int, a float, a vector and a
// rotation); copied by value. The single-value constructors leave the other numbers
// zero and the rotation the identity.
#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace Tessera {

struct Quaternion {
  float x = 0.f, y = 0.f, z = 0.f, w = 1.f;
  constexpr bool operator==(const Quaternion&) const = default;
  static constexpr Quaternion Identity() { return {0.f, 0.f, 0.f, 1.f}; }
};

class Notice {
 public:
  constexpr Notice() = default;
  constexpr Notice(bool b, std::int32_t i, float f, Engine::Vector3 v, Quaternion q)
      : m_bool(b), m_int(i), m_float(f), m_Vector3(v), m_Quaternion(q) {}
  constexpr explicit Notice(bool b) : m_bool(b) {}
  constexpr explicit Notice(std::int32_t i) : m_int(i) {}
  constexpr explicit Notice(float f) : m_float(f) {}
  constexpr explicit Notice(Engine::Vector3 v) : m_Vector3(v) {}
  constexpr explicit Notice(Quaternion q) : m_Quaternion(q) {}

  constexpr bool GetBool() const { return m_bool; }
  constexpr std::int32_t GetInt() const { return m_int; }
  constexpr float GetFloat() const { return m_float; }
  constexpr Engine::Vector3 GetVector3() const { return m_Vector3; }
  constexpr Quaternion GetQuaternion() const { return m_Quaternion; }

  static const Notice TRUE;
  static const Notice FALSE;

 private:
  bool m_bool = false;
  std::int32_t m_int = 0;
  float m_float = 0.f;
  Engine::Vector3 m_Vector3{};
  Quaternion m_Quaternion = Quaternion::Identity();
};

inline constexpr Notice Notice::TRUE{true};
inline constexpr Notice Notice::FALSE{false};

}  // namespace Tessera
