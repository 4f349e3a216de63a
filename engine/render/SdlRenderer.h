// SdlRenderer: draws a DrawList with an SDL_Renderer (the window's, or a software
// renderer on a surface for screenshots). It owns the textures it makes from sprite
// surfaces and glyph pages, keyed like the draw list refers to them; glyph pages are
// uploaded again when their version changes. Lives as long as its SDL renderer.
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
  void RenderSplit(SDL_Texture* tex, const SDL_Vertex* vertices, const int* indices, int count,
                   float texSize);

  struct KeyHash {
    std::size_t operator()(const TextureKey& k) const;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    unsigned version = 0;
  };
  SDL_Renderer* m_renderer;
  bool m_software = false;
  std::vector<SDL_Vertex> m_split;
  std::unordered_map<TextureKey, Entry, KeyHash> m_textures;
};

}  // namespace Engine
