/*
 * Loads an image into an SDL surface with a fixed pixel layout, so colours can be read and
 * compared by plain byte offsets. A file that cannot be loaded leaves the surface null, and the
 * readers then give zero sizes and black.
 */
#include "support/PngProbe.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

PngProbe::PngProbe(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return;
  // RGBA32 puts the bytes in memory as r, g, b, a on any byte order, which At relies on.
  m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
}

PngProbe::~PngProbe() {
  if (m_surface) SDL_FreeSurface(m_surface);
}

int PngProbe::Width() const {
  return m_surface ? m_surface->w : 0;
}
int PngProbe::Height() const {
  return m_surface ? m_surface->h : 0;
}

Rgb PngProbe::At(int x, int y) const {
  if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return {};
  // In an image 600 pixels high, y = 0 reads row 599 and y = 599 reads row 0.
  const int row = m_surface->h - 1 - y;  // the image's rows run downwards
  const auto* p = static_cast<const Uint8*>(m_surface->pixels) + row * m_surface->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

int PngProbe::CountDifferent(const PngProbe& other, int x0, int y0, int x1, int y1, int tolerance) const {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Points outside an image read as black, so a box beyond both images adds nothing.
      const Rgb a = At(x, y), b = other.At(x, y);
      if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
          std::abs(a.b - b.b) > tolerance)
        ++n;
    }
  }
  return n;
}

void PngProbe::Keep(const std::string& file, const std::string& name) {
  const char* dir = std::getenv("QUILLET_SCREENSHOT_DIR");
  if (!dir || !*dir) return;
  // Errors land in ec and are ignored, so a failed copy does not fail the test.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::filesystem::copy_file(file, std::filesystem::path(dir) / name,
                             std::filesystem::copy_options::overwrite_existing, ec);
}
