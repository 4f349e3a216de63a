/*
 * Reads single members of a JSON object into typed fields. Each overload finds the value through
 * Member, returns with the field untouched when there is none, and otherwise either stores a value
 * of the right kind or throws through WrongKind.
 */
#include "framework/config/ConfigFields.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {

// The member, or nullptr when absent or null.
const nlohmann::json* Member(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

[[noreturn]] void WrongKind(const char* name, const char* expected, const nlohmann::json& value) {
  // The offending value is quoted in compact form on one line. The replace handler keeps dump from
  // throwing its own error on invalid UTF-8 in a string.
  throw ConfigFieldError(std::string("member \"") + name + "\" must be " + expected + ", not " +
                         value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

void ConfigFields::Field(const char* name, std::int32_t& out) const {
  const nlohmann::json* value = Member(m_object, name);
  if (!value) return;
  // Unsigned has to be tested first, because is_number_integer is true for unsigned values too.
  // Comparing as uint64 keeps a huge value such as 2^64 - 1 from turning into -1. A number written
  // as 3.0 is a float and is refused. Enumerations also pass through here, with no check that an
  // enumerator of that value exists.
  if (value->is_number_unsigned()) {
    const auto v = value->get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      out = static_cast<std::int32_t>(v);
      return;
    }
  } else if (value->is_number_integer()) {
    const auto v = value->get<std::int64_t>();
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
      out = static_cast<std::int32_t>(v);
      return;
    }
  }
  WrongKind(name, "a 32-bit integer", *value);
}

void ConfigFields::Field(const char* name, bool& out) const {
  const nlohmann::json* value = Member(m_object, name);
  if (!value) return;
  if (!value->is_boolean()) WrongKind(name, "true or false", *value);
  out = value->get<bool>();
}

void ConfigFields::Field(const char* name, float& out) const {
  const nlohmann::json* value = Member(m_object, name);
  if (!value) return;
  // Integers are accepted as well, so 1 and 1.0 read the same.
  if (!value->is_number()) WrongKind(name, "a number", *value);
  out = value->get<float>();
}

void ConfigFields::Field(const char* name, std::string& out) const {
  const nlohmann::json* value = Member(m_object, name);
  if (!value) return;
  if (!value->is_string()) WrongKind(name, "a string", *value);
  out = value->get<std::string>();
}
