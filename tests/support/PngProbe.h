// Reads back a screenshot for tests: pixel colours by screen position (pixels from
// the bottom-left, like the UI's screen positions), and a copy to a folder named by
// the QUILLET_SCREENSHOT_DIR variable, so a developer can keep and look at them.
#pragma once
#include <string>

struct SDL_Surface;

struct Rgb {
  int r = 0, g = 0, b = 0;
  int Luma() const { return (r * 30 + g * 59 + b * 11) / 100; }
};

class PngProbe {
 public:
  explicit PngProbe(const std::string& file);
  ~PngProbe();
  PngProbe(const PngProbe&) = delete;
  PngProbe& operator=(const PngProbe&) = delete;

  bool Ok() const { return m_surface != nullptr; }
  int Width() const;
  int Height() const;
  Rgb At(int x, int y) const;
  // Pixels in the box [x0, x1) x [y0, y1) whose colour differs from other's by more
  // than tolerance in any channel.
  int CountDifferent(const PngProbe& other, int x0, int y0, int x1, int y1, int tolerance = 24) const;

  // Copies file to $QUILLET_SCREENSHOT_DIR/name when the variable is set.
  static void Keep(const std::string& file, const std::string& name);

 private:
  SDL_Surface* m_surface = nullptr;
};
