// DrawList: the geometry of one frame, ready for the renderer: triangles in screen
// pixels (top-left origin, as SDL draws), grouped into commands by texture and clip
// rectangle. The UI system rebuilds it every frame into the same storage, which never
// shrinks (and is not filled with defaults again), so a frame allocates nothing and
// writes each vertex once once it has grown to the screen's size. The list refers to
// textures by key (sprite + size bucket, or a page of packed glyphs or sprites); the renderer turns keys into
// its own textures, so one list can be drawn by any renderer, or by none (tests).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct DrawVertex {  // the layout of SDL_Vertex
  float x = 0.f, y = 0.f;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0.f, v = 0.f;
};

// Page: a page of a TexturePages (glyphs, or small sprites packed together).
enum class TextureKind : std::uint8_t { None, Sprite, Page };

struct TextureKey {
  TextureKind kind = TextureKind::None;
  bool grey = false;
  int variant = 0;  // sprite size bucket, or page index
  const void* source = nullptr;
  bool operator==(const TextureKey&) const = default;
};

struct DrawCommand {
  TextureKey texture;
  bool clipped = false;
  RectF clip;  // screen pixels, top-left origin
  int firstIndex = 0;
  int indexCount = 0;
};

class DrawList {
 public:
  void Clear();
  // Clip for the primitives that follow.
  void SetClip(bool clipped, const RectF& clip);
  // Four corners in order (any winding); two triangles 0-1-2 and 0-2-3.
  void AddQuad(const TextureKey& texture, const DrawVertex corners[4]);
  // The same, but the caller writes the four corners in place into the returned
  // vertices (valid until the next call that adds to the list).
  DrawVertex* AppendQuad(const TextureKey& texture);
  // A triangle mesh; indices are relative to the given vertices.
  void AddMesh(const TextureKey& texture, const DrawVertex* vertices, int vertexCount, const int* indices,
               int indexCount);

  std::span<const DrawVertex> Vertices() const { return {m_vertices.data(), m_vertexCount}; }
  std::span<const int> Indices() const { return {m_indices.data(), m_indexCount}; }
  const std::vector<DrawCommand>& Commands() const { return m_commands; }
  int QuadCount() const { return static_cast<int>(m_indexCount) / 6; }

 private:
  DrawCommand& CommandFor(const TextureKey& texture) {
    // Quads in a row mostly share a texture and clip: that case stays inline.
    if (!m_commands.empty()) {
      DrawCommand& last = m_commands.back();
      if (last.texture == texture && last.clipped == m_clipped && (!m_clipped || last.clip == m_clip))
        return last;
    }
    return NewCommand(texture);
  }
  // Room for n more vertices and indices (grows the storage, keeping what is there).
  void Reserve(std::size_t vertices, std::size_t indices) {
    if (m_vertexCount + vertices > m_vertices.size() || m_indexCount + indices > m_indices.size())
      Grow(vertices, indices);
  }
  void Grow(std::size_t vertices, std::size_t indices);
  DrawCommand& NewCommand(const TextureKey& texture);

  std::vector<DrawVertex> m_vertices;  // storage; the list is the first m_vertexCount
  std::vector<int> m_indices;
  std::size_t m_vertexCount = 0;
  std::size_t m_indexCount = 0;
  std::vector<DrawCommand> m_commands;
  bool m_clipped = false;
  RectF m_clip;
};

}  // namespace Engine
