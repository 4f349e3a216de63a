#include "framework/save/Utilities.h"

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/util/Utf16.h"

namespace Tessera {

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
  // The library's compact form escapes strings; invalid UTF-8 becomes U+FFFD
  // instead of throwing halfway through a save.
  std::string text = data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (!addQuoteEscapes) return text;
  std::string escaped;
  escaped.reserve(text.size() + text.size() / 4);
  for (char c : text) {
    if (c == '"' || c == '\\') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

std::string Utilities::EncryptDecrypt(std::string_view inText, int key) {
  const auto mask = static_cast<char16_t>(static_cast<std::uint32_t>(key) & 0xFFFFu);
  // Lone surrogates are our own output read back; anything else malformed becomes U+FFFD.
  std::u16string units =
      *Engine::Utf16::FromUtf8(inText, Engine::Utf16::OnMalformed::Replace, /*allowLoneSurrogates=*/true);
  for (char16_t& u : units) u = static_cast<char16_t>(u ^ mask);
  return Engine::Utf16::ToUtf8(units);
}

double Utilities::SystemTimeInMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Tessera
