// ConfigFields: the members of one JSON object of a table, read into a record's fields.
// A record type names its fields once, in its Read(const ConfigFields&):
//
//   void Read(const ConfigFields& in) { in.Field("key", key); in.Field("name", name); }
//
// A missing member (or null) leaves the field at its default; a member of the wrong kind
// (a string for an integer, 2^40 for a 32-bit field) throws ConfigFieldError, which
// fails the whole table. Members no field names are ignored.
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

class ConfigFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConfigFields {
 public:
  explicit ConfigFields(const nlohmann::json& object) : m_object(object) {}

  void Field(const char* name, std::int32_t& out) const;
  void Field(const char* name, bool& out) const;
  void Field(const char* name, float& out) const;
  void Field(const char* name, std::string& out) const;
  // Enumerations are stored as their integer values.
  template <class E>
  requires std::is_enum_v<E>
  void Field(const char* name, E& out) const {
    auto value = static_cast<std::int32_t>(out);
    Field(name, value);
    out = static_cast<E>(value);
  }

 private:
  const nlohmann::json& m_object;
};
