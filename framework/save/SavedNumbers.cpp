/*
 * Turns a JSON number into a bounded whole number. SavedInteger picks a path by how the JSON
 * library stored the value and reports the outcome through the optional error. SavedMember looks
 * up a section's member and uses SavedInteger on it, turning a refusal into the fallback plus a
 * warning.
 */
#include "framework/save/SavedNumbers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Tessera {
using Engine::Number::Error;

namespace {
std::optional<std::int64_t> Fail(Error* error, Error why) {
  if (error) *error = why;
  return std::nullopt;
}
}  // namespace

std::optional<std::int64_t> SavedInteger(const nlohmann::ordered_json& value, std::int64_t min, std::int64_t max,
                                         Error* error) {
  if (value.is_number_unsigned()) {
    const std::uint64_t u = value.get<std::uint64_t>();
    // A negative max is tested first because its cast would wrap: with max = -1 the limit would
    // become 2^64 - 1 and a stored 3 would pass.
    if (max < 0 || u > static_cast<std::uint64_t>(max)) return Fail(error, Error::OutOfRange);
    const auto v = static_cast<std::int64_t>(u);
    if (v < min) return Fail(error, Error::OutOfRange);
    if (error) *error = Error::None;
    return v;
  }
  // The library also reports unsigned values as integers, so the unsigned branch must come first;
  // 2^63 read here would turn negative.
  if (value.is_number_integer()) {
    const std::int64_t v = value.get<std::int64_t>();
    if (v < min || v > max) return Fail(error, Error::OutOfRange);
    if (error) *error = Error::None;
    return v;
  }
  if (value.is_number_float()) return Engine::Number::ToInteger(value.get<double>(), min, max, error);
  return Fail(error, Error::NotANumber);
}

std::int64_t SavedMember(const nlohmann::ordered_json& section, const char* key, std::int64_t min,
                         std::int64_t max, std::int64_t fallback, const char* owner) {
  if (!section.is_object()) return fallback;
  auto it = section.find(key);
  if (it == section.end() || !it->is_number()) return fallback;
  Error why = Error::None;
  if (auto v = SavedInteger(*it, min, max, &why)) return *v;
  Engine::Log::Warning(Engine::Log::Format(owner, " LoadSave | \"", key, "\" ", it->dump(), " is ",
                                           why == Error::OutOfRange ? "out of range" : "not a whole number",
                                           "; it reads as ", fallback));
  return fallback;
}

}  // namespace Tessera
