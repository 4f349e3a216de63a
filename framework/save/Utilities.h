// Utilities: the JSON writer of the save file, its XOR scrambling, the device clock,
// and the canvas helpers the board uses to move points between rectangles.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Tessera {

class Utilities {
 public:
  // Compact JSON text of data (no white space, members in the value's own order).
  // Strings are escaped as JSON requires, so any text survives a save and a load.
  // With addQuoteEscapes the result is ready to sit inside a quoted JSON string:
  // every quote and backslash of the text gets a backslash in front.
  static std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes);

  // Each UTF-16 code unit of the UTF-8 text XOR-ed with the low 16 bits of key; the
  // same call undoes it. Units that land on a lone surrogate are kept as 3-byte
  // sequences, so scrambling never loses a character.
  static std::string EncryptDecrypt(std::string_view inText, int key);

  // Milliseconds (with fraction) from 1970-01-01 00:00 UTC to now, by the device clock.
  static double SystemTimeInMilliseconds();

  // The first canvas on the rectangle's object or above it; null when there is none.
  static Engine::Canvas* GetCanvas(const Engine::RectTransform& transform);
  // That canvas's camera; null without a canvas or for a plain screen overlay.
  static Engine::Camera* GetCanvasCamera(const Engine::RectTransform& canvasChild);
  // The position of from's pivot in to's local space, measured from to's pivot, going
  // through the screen with camera (null for an overlay canvas).
  static Engine::Vector2 SwitchToRectTransform(const Engine::RectTransform& from, const Engine::RectTransform& to,
                                               const Engine::Camera* camera);
};

}  // namespace Tessera
