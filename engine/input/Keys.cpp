/*
 * Maps SDL key codes and text names to Key values, and Key values back to names. Letters and
 * digits are mapped by arithmetic and names by position, so both lean on the order of the
 * enumeration in Keys.h; a key added there needs its name at the same place here. Anything unknown
 * ends as Key::None or an empty name.
 */
#include "engine/input/Keys.h"

#include <SDL.h>

#include <array>
#include <cctype>

namespace Engine {
namespace {

constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Count);

// Names in the order of the enumeration.
constexpr std::array<std::string_view, KEY_COUNT> KEY_NAMES = {
    "",  "back", "enter", "space", "left", "right", "up", "down", "a", "b", "c", "d", "e", "f", "g", "h",
    "i", "j",    "k",     "l",     "m",    "n",     "o",  "p",    "q", "r", "s", "t", "u", "v", "w", "x",
    "y", "z",    "0",     "1",     "2",    "3",     "4",  "5",    "6", "7", "8", "9"};

// A forgotten name leaves the last entry empty and fails here; the order of the other names is not
// checked.
static_assert(KEY_NAMES[KEY_COUNT - 1] == "9", "one name per key, in the order of the enumeration");

Key Offset(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

}  // namespace

Key KeyFromSdlKeycode(std::int32_t keycode) {
  // SDLK_c is 2 past SDLK_a, so it becomes Key::C.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return Offset(Key::A, keycode - SDLK_a);
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return Offset(Key::Digit0, keycode - SDLK_0);
  switch (keycode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::None;
  }
}

std::string_view KeyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  return index < KEY_COUNT ? KEY_NAMES[index] : std::string_view();
}

Key KeyFromName(std::string_view name) {
  if (name.empty()) return Key::None;
  // Starts past None, whose name is empty.
  for (std::size_t i = 1; i < KEY_COUNT; ++i) {
    const std::string_view candidate = KEY_NAMES[i];
    if (candidate.size() != name.size()) continue;
    bool same = true;
    for (std::size_t c = 0; c < name.size() && same; ++c) {
      // Only the given name is lowered, so the table must stay lower-case.
      same = std::tolower(static_cast<unsigned char>(name[c])) == candidate[c];
    }
    if (same) return static_cast<Key>(i);
  }
  return Key::None;
}

}  // namespace Engine
