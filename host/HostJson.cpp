/*
 * Turns fields of the host's JSON into checked C++ values and throws on what does not fit.
 * ParseObject and ParseArray share Parse and differ in the type they accept. The field readers go
 * through Required for presence; the integer ones then hand the value and their bounds to Whole,
 * which decides whether it fits.
 */
#include "host/HostJson.h"

#include <limits>

#include "engine/util/Number.h"

namespace HostJson {
namespace {

const nlohmann::json& Required(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) throw HostJsonError(std::string("\"") + key + "\" is missing");
  return *it;
}

[[noreturn]] void NotANumber(const char* key, const nlohmann::json& value) {
  throw HostJsonError(std::string("\"") + key + "\" is not a whole number: " + value.dump());
}

std::int64_t Whole(const char* key, const nlohmann::json& value, std::int64_t min, std::int64_t max) {
  using namespace Engine::Number;
  std::optional<std::int64_t> v;
  if (value.is_number_integer()) {
    // The library parses a non-negative integer as unsigned, so it is compared with max before the
    // cast: 3000000000 read by Int32 is above 2147483647, leaves v empty and ends in NotANumber.
    // No test against min is needed while both callers pass a negative one.
    if (value.is_number_unsigned()) {
      const auto u = value.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(max)) v = static_cast<std::int64_t>(u);
    } else {
      const auto s = value.get<std::int64_t>();
      if (s >= min && s <= max) v = s;
    }
  } else if (value.is_number_float()) {
    v = ToInteger(value.get<double>(), min, max);
  } else if (value.is_string()) {
    v = ParseInt64(value.get_ref<const std::string&>(), min, max);
  }
  if (!v) NotANumber(key, value);
  return *v;
}

nlohmann::json Parse(const std::string& text) {
  // With exceptions off, bad text yields a discarded value, which the next line turns into the
  // same error type as the other failures here.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw HostJsonError("not JSON: " + text.substr(0, 80));
  return json;
}

}  // namespace

nlohmann::json ParseObject(const std::string& text) {
  nlohmann::json json = Parse(text);
  if (!json.is_object()) throw HostJsonError("not a JSON object: " + text.substr(0, 80));
  return json;
}

nlohmann::json ParseArray(const std::string& text) {
  nlohmann::json json = Parse(text);
  if (!json.is_array()) throw HostJsonError("not a JSON array: " + text.substr(0, 80));
  return json;
}

std::int32_t Int32(const nlohmann::json& object, const char* key) {
  return static_cast<std::int32_t>(Whole(key, Required(object, key), std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Int32Or(const nlohmann::json& object, const char* key, std::int32_t fallback) {
  auto it = object.find(key);
  // Only an absent or null key gives the fallback; a value that is present but bad still throws
  // through Int32.
  if (it == object.end() || it->is_null()) return fallback;
  return Int32(object, key);
}

std::int64_t Int64(const nlohmann::json& object, const char* key) {
  return Whole(key, Required(object, key), std::numeric_limits<std::int64_t>::min(),
               std::numeric_limits<std::int64_t>::max());
}

float Float(const nlohmann::json& object, const char* key) {
  const nlohmann::json& value = Required(object, key);
  std::optional<double> v;
  const double limit = std::numeric_limits<float>::max();
  if (value.is_number()) {
    const double d = value.get<double>();
    // Checked as a double before the narrowing cast below: 1e39 is above the largest float, about
    // 3.4e38, and is refused. NaN fails both comparisons and is refused too.
    if (d >= -limit && d <= limit) v = d;
  } else if (value.is_string()) {
    v = Engine::Number::ParseDouble(value.get_ref<const std::string&>(), -limit, limit);
  }
  if (!v) throw HostJsonError(std::string("\"") + key + "\" is not a number: " + value.dump());
  return static_cast<float>(*v);
}

std::string Text(const nlohmann::json& object, const char* key) {
  const nlohmann::json& value = Required(object, key);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  throw HostJsonError(std::string("\"") + key + "\" is not a text: " + value.dump());
}

bool SwitchOn(const nlohmann::json& object, const char* key) {
  const nlohmann::json& value = Required(object, key);
  if (value.is_string()) return value.get_ref<const std::string&>() == "1";
  // The integer test comes first, so 1.0 and true are off.
  return value.is_number_integer() && value.get<std::int64_t>() == 1;
}

}  // namespace HostJson
