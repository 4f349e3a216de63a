// TypeName<T>(): the short, readable name of a type for log lines
// ("Tessera::SoundManager" -> "SoundManager").
#pragma once
#include <string>
#include <typeinfo>

namespace Tessera {

// Demangled name with namespaces and enclosing classes removed.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = ShortTypeName(typeid(T));
  return name;
}

}  // namespace Tessera
