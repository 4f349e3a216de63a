// PngWriter: a 32-bit ARGB surface written as an 8-bit RGBA PNG, row by row. Made for
// screenshots: the fastest deflate level and the "up" filter keep a 1080 x 1920 frame
// to a few milliseconds, where a general encoder spends more time choosing filters than
// drawing took, and no converted copy of the whole picture is made.
#pragma once
#include <string>

struct SDL_Surface;

namespace Engine {

// False with a reason in *error when the surface is not ARGB8888 or the file cannot be
// written; a failed write leaves no partial file behind.
bool WritePng(const SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace Engine
