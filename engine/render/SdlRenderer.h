// SdlRenderer: draws a DrawList with an SDL_Renderer (the window's, or a software
// renderer on a surface for screenshots). It owns the textures it makes from sprite
// surfaces and pages (glyphs, small sprites), keyed like the draw list refers to them;
// pages are uploaded again when their version changes. A sprite's pixels are dropped from the
// sprite cache once a window's renderer has them as a texture, and textures that no
// frame has drawn for a while are destroyed. On a 32-bit ARGB surface, upright quads
// are drawn straight from the sprite's or page's own pixels (SoftBlit); only the rest
// become textures and triangles. Lives as long as its SDL renderer.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Vertex;

namespace Engine {

class SdlRenderer {
 public:
  // Null (logged) when SDL cannot make one.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
  static std::unique_ptr<SdlRenderer> ForSurface(SDL_Surface* surface);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  SDL_Renderer* Native() const { return m_renderer; }
  void OutputSize(int& width, int& height) const;
  // Clears to `clear`, draws the list (does not present).
  void Render(const DrawList& list, Color clear);
  void Present();

 private:
  explicit SdlRenderer(SDL_Renderer* renderer);  // out of line: SDL_Vertex is incomplete here
  SDL_Texture* TextureFor(const TextureKey& key);
  // The CPU pixels behind a key (sprite cache or page); null when there are none.
  static SDL_Surface* PixelsFor(const TextureKey& key);
  void RenderDirect(const DrawList& list, const DrawCommand& cmd);
  void DropUnused();
  void RenderSplit(SDL_Texture* tex, const SDL_Vertex* vertices, const int* indices, int count,
                   float texSize);

  struct KeyHash {
    std::size_t operator()(const TextureKey& k) const;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    unsigned version = 0;
    unsigned lastUsed = 0;
  };
  // A texture no frame has drawn for this many frames is destroyed (made again when needed).
  static constexpr unsigned kUnusedFrames = 600;
  SDL_Renderer* m_renderer;
  bool m_software = false;
  SDL_Surface* m_target = nullptr;  // set when quads are drawn straight into the surface
  unsigned m_frame = 0;
  std::vector<SDL_Vertex> m_split;
  std::unordered_map<TextureKey, Entry, KeyHash> m_textures;
};

}  // namespace Engine
