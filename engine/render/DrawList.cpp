#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::Clear() {
  m_vertices.clear();
  m_indices.clear();
  m_commands.clear();
  m_clipped = false;
  m_clip = RectF();
}

void DrawList::SetClip(bool clipped, const RectF& clip) {
  m_clipped = clipped;
  m_clip = clipped ? clip : RectF();
}

DrawCommand& DrawList::NewCommand(const TextureKey& texture) {
  DrawCommand cmd;
  cmd.texture = texture;
  cmd.clipped = m_clipped;
  cmd.clip = m_clip;
  cmd.firstIndex = static_cast<int>(m_indices.size());
  m_commands.push_back(cmd);
  return m_commands.back();
}

DrawVertex* DrawList::AppendQuad(const TextureKey& texture) {
  DrawCommand& cmd = CommandFor(texture);
  const std::size_t base = m_vertices.size();
  const std::size_t firstIndex = m_indices.size();
  m_vertices.resize(base + 4);
  m_indices.resize(firstIndex + 6);
  const int b = static_cast<int>(base);
  int* idx = m_indices.data() + firstIndex;
  idx[0] = b;
  idx[1] = b + 1;
  idx[2] = b + 2;
  idx[3] = b;
  idx[4] = b + 2;
  idx[5] = b + 3;
  cmd.indexCount += 6;
  return m_vertices.data() + base;
}

void DrawList::AddQuad(const TextureKey& texture, const DrawVertex corners[4]) {
  DrawVertex* v = AppendQuad(texture);
  for (int i = 0; i < 4; ++i) v[i] = corners[i];
}

void DrawList::AddMesh(const TextureKey& texture, const DrawVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  DrawCommand& cmd = CommandFor(texture);
  int base = static_cast<int>(m_vertices.size());
  m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) m_indices.push_back(base + indices[i]);
  cmd.indexCount += indexCount;
}

}  // namespace Engine
