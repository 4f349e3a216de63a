// Keys: the keyboard and device keys game code reacts to, by name, so nothing above the
// engine reads platform events. EventSystem reports which of them went down in a frame
// (EventSystem::KeyDown) and lets tests and scripts press them (EventSystem::InjectKey).
// The back key is Escape on desktop and AC_BACK on Android; both arrive as Key::Back.
#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

enum class Key : std::uint8_t {
  None,
  Back,
  Enter,
  Space,
  Left,
  Right,
  Up,
  Down,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  // clang-format on
  Count
};

// The key an SDL key code stands for; Key::None for keys the game has no name for.
Key KeyFromSdlKeycode(std::int32_t keycode);

// Lower-case names for scripts and logs: "back", "enter", "space", "left", "a", "0".
std::string_view KeyName(Key key);
// The key of a name (as KeyName gives it, in any case); Key::None when there is none.
Key KeyFromName(std::string_view name);

}  // namespace Engine
