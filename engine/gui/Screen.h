// Screen: the pixel size of what the UI is drawn into: the window's drawable area,
// or a fixed size in headless runs (the reference resolution unless set otherwise).
// The UI system refreshes it from the window at the start of every frame, so a
// window the player resizes re-lays out the canvases in the same frame.
#pragma once

namespace Engine {

// The portrait phone screen the UI is authored for, in pixels.
inline constexpr int REFERENCE_WIDTH = 1080;
inline constexpr int REFERENCE_HEIGHT = 1920;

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
  static inline int s_width = REFERENCE_WIDTH;
  static inline int s_height = REFERENCE_HEIGHT;
  static inline float s_pixelsPerPoint = 1.f;
};

}  // namespace Engine
