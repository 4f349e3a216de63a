/*
 * Parses a hex colour string into a Color, checking the prefix, the length and each digit pair
 * before it writes the result.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace Engine {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::TryParseHex(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  std::size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  for (std::size_t i = 0; i < n / 2; ++i) {
    int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    // Two digits give 0..255, scaled to 0..1: "80" is 8 * 16 + 0 = 128, about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace Engine
