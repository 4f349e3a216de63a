/*
 * Shortens a type's runtime name for log lines, using the raw name when demangling fails.
 */
#include "framework/models/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tessera {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments may contain "::" too; only cut before the first '<'.
  const std::size_t open = full.find('<');
  // "A::Box<B::C>" gives the head "A::Box", so the result is "Box<B::C>"; without a '<' the head
  // is the whole name.
  const std::string head = full.substr(0, open);
  const std::size_t cut = head.rfind("::");
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace Tessera
