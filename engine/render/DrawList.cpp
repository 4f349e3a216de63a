/*
 * Gathers quads and meshes into one shared vertex array and one index array, split into commands
 * that each cover a run of indices with one texture and clip state. Adding geometry picks a
 * command, makes room, writes at the current counts and then advances them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {

void DrawList::Clear() {
  // Only the counts drop; the arrays keep their size, so refilling the list needs no new
  // allocation.
  m_vertexCount = 0;
  m_indexCount = 0;
  m_commands.clear();
  m_clipped = false;
  m_clip = RectF();
}

// Affects commands made from now on, since NewCommand copies the clip state.
void DrawList::SetClip(bool clipped, const RectF& clip) {
  m_clipped = clipped;
  m_clip = clipped ? clip : RectF();
}

DrawCommand& DrawList::NewCommand(const TextureKey& texture) {
  DrawCommand cmd;
  cmd.texture = texture;
  cmd.clipped = m_clipped;
  cmd.clip = m_clip;
  cmd.firstIndex = static_cast<int>(m_indexCount);
  m_commands.push_back(cmd);
  return m_commands.back();
}

void DrawList::Grow(std::size_t vertices, std::size_t indices) {
  // At least doubles: with size 256 and 254 used, 4 more need 258 and give 512.
  auto grown = [](std::size_t size, std::size_t needed) { return std::max({needed, size * 2, std::size_t{256}}); };
  if (m_vertexCount + vertices > m_vertices.size()) m_vertices.resize(grown(m_vertices.size(), m_vertexCount + vertices));
  if (m_indexCount + indices > m_indices.size()) m_indices.resize(grown(m_indices.size(), m_indexCount + indices));
}

// Returns four slots that may hold old data, so the caller must fill them all, and before adding
// more, as growth can move the array.
DrawVertex* DrawList::AppendQuad(const TextureKey& texture) {
  DrawCommand& cmd = CommandFor(texture);
  Reserve(4, 6);
  const int b = static_cast<int>(m_vertexCount);
  int* idx = m_indices.data() + m_indexCount;
  // Two triangles share the corner 0 to 2 diagonal: b = 8 gives 8, 9, 10 and 8, 10, 11.
  idx[0] = b;
  idx[1] = b + 1;
  idx[2] = b + 2;
  idx[3] = b;
  idx[4] = b + 2;
  idx[5] = b + 3;
  cmd.indexCount += 6;
  DrawVertex* v = m_vertices.data() + m_vertexCount;
  m_vertexCount += 4;
  m_indexCount += 6;
  return v;
}

void DrawList::AddQuad(const TextureKey& texture, const DrawVertex corners[4]) {
  DrawVertex* v = AppendQuad(texture);
  for (int i = 0; i < 4; ++i) v[i] = corners[i];
}

void DrawList::AddMesh(const TextureKey& texture, const DrawVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  DrawCommand& cmd = CommandFor(texture);
  Reserve(static_cast<std::size_t>(vertexCount), static_cast<std::size_t>(indexCount));
  const int base = static_cast<int>(m_vertexCount);
  std::copy(vertices, vertices + vertexCount, m_vertices.data() + m_vertexCount);
  int* out = m_indices.data() + m_indexCount;
  // Mesh indices count from its own first vertex: with base 8, index 2 becomes 10.
  for (int i = 0; i < indexCount; ++i) out[i] = base + indices[i];
  m_vertexCount += static_cast<std::size_t>(vertexCount);
  m_indexCount += static_cast<std::size_t>(indexCount);
  cmd.indexCount += indexCount;
}

}  // namespace Engine
