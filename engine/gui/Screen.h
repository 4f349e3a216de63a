// Screen: the pixel size of what the UI is drawn into: the window's drawable area,
// or a fixed size in headless runs (1080 x 1920 unless --window says otherwise).
// The UI system refreshes it from the window at the start of every frame, so a
// window the player resizes re-lays out the canvases in the same frame.
#pragma once

namespace Engine {

class Screen {
 public:
  static int Width() { return s_width; }
  static int Height() { return s_height; }
  // Headless runs and tests set it; windowed runs get it from the window each frame.
  static void SetSize(int width, int height) {
    s_width = width > 0 ? width : 1;
    s_height = height > 0 ? height : 1;
  }
  // Window points to drawable pixels (high-DPI windows have more pixels than points).
  static float PixelsPerPoint() { return s_pixelsPerPoint; }
  static void SetPixelsPerPoint(float p) { s_pixelsPerPoint = p > 0.f ? p : 1.f; }

 private:
  static inline int s_width = 1080;
  static inline int s_height = 1920;
  static inline float s_pixelsPerPoint = 1.f;
};

}  // namespace Engine
