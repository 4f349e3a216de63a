/*
 * Builds SDL events for pointers, the back key and text, and hands them to the event system. Mouse
 * and touch share one builder, which picks the kind by the sign of finger and converts bottom-left
 * pixels to the units SDL uses for it.
 */
#include "app/script/InjectedInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/gui/Screen.h"
#include "engine/input/EventSystem.h"

namespace Desktop::Script {
namespace {

using Engine::Vector2;

void Pointer(Uint32 mouseType, Uint32 touchType, Vector2 screen, std::int64_t finger) {
  SDL_Event e{};
  if (finger < 0) {
    // Window points, top-left origin.
    const float k = Engine::Screen::PixelsPerPoint();
    const int x = static_cast<int>(std::lround(screen.x / k));
    // Flipped first, then scaled: with a height of 600 and 2 pixels per point, screen.y 500
    // becomes 50.
    const int y =
        static_cast<int>(std::lround((static_cast<float>(Engine::Screen::Height()) - screen.y) / k));
    e.type = mouseType;
    if (mouseType == SDL_MOUSEMOTION) {
      e.motion.which = 0;
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.which = 0;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
  } else {
    e.type = touchType;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = static_cast<SDL_FingerID>(finger);
    // SDL touch positions are fractions of the window: on a 1000 by 2000 screen, (250, 500)
    // becomes (0.25, 0.75).
    e.tfinger.x = screen.x / static_cast<float>(Engine::Screen::Width());
    e.tfinger.y = 1.f - screen.y / static_cast<float>(Engine::Screen::Height());
  }
  Engine::EventSystem::HandleSdlEvent(e);
}

}  // namespace

void InjectedInput::Down(Vector2 screen, std::int64_t finger) {
  Pointer(SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, screen, finger);
}
void InjectedInput::Move(Vector2 screen, std::int64_t finger) {
  Pointer(SDL_MOUSEMOTION, SDL_FINGERMOTION, screen, finger);
}
void InjectedInput::Up(Vector2 screen, std::int64_t finger) {
  Pointer(SDL_MOUSEBUTTONUP, SDL_FINGERUP, screen, finger);
}

void InjectedInput::Back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  Engine::EventSystem::HandleSdlEvent(e);
}

void InjectedInput::Text(std::string_view utf8) {
  // Leaves one byte of SDL's fixed buffer for the terminating zero.
  constexpr std::size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
  while (!utf8.empty()) {
    std::size_t n = std::min(kRoom, utf8.size());
    // Back off to the start of a UTF-8 sequence (continuation bytes are 10xxxxxx).
    if (n < utf8.size()) {
      while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
      // Only continuation bytes were found, so there is no clean place to cut. Taking a full chunk
      // keeps n above zero; otherwise the loop would never end.
      if (n == 0) n = std::min(kRoom, utf8.size());
    }
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, utf8.data(), n);
    e.text.text[n] = '\0';
    Engine::EventSystem::HandleSdlEvent(e);
    utf8.remove_prefix(n);
  }
}

}  // namespace Desktop::Script
