// InjectedInput: input made by scripts and tests, handed to the event system as SDL
// events, the path every platform event takes, so routing, drag thresholds and
// handlers all take part. Events queue up and are processed at the start of the next
// frame. Positions are screen pixels from the bottom-left.
//
// A pointer is a touch finger (finger >= 0) or the mouse's left button (finger < 0).
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace Desktop::Script {

class InjectedInput {
 public:
  static void Down(Engine::Vector2 screen, std::int64_t finger);
  static void Move(Engine::Vector2 screen, std::int64_t finger);
  static void Up(Engine::Vector2 screen, std::int64_t finger);
  // The device back key (Escape on desktop).
  static void Back();
  // Text for the focused input field, split into as many text events as it needs
  // (never inside a UTF-8 sequence).
  static void Text(std::string_view utf8);
};

}  // namespace Desktop::Script
