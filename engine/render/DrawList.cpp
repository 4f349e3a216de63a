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

DrawCommand& DrawList::CommandFor(const TextureKey& texture) {
  if (!m_commands.empty()) {
    DrawCommand& last = m_commands.back();
    if (last.texture == texture && last.clipped == m_clipped && (!m_clipped || last.clip == m_clip))
      return last;
  }
  DrawCommand cmd;
  cmd.texture = texture;
  cmd.clipped = m_clipped;
  cmd.clip = m_clip;
  cmd.firstIndex = static_cast<int>(m_indices.size());
  m_commands.push_back(cmd);
  return m_commands.back();
}

void DrawList::AddQuad(const TextureKey& texture, const DrawVertex corners[4]) {
  DrawCommand& cmd = CommandFor(texture);
  int base = static_cast<int>(m_vertices.size());
  m_vertices.insert(m_vertices.end(), corners, corners + 4);
  const int idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  m_indices.insert(m_indices.end(), idx, idx + 6);
  cmd.indexCount += 6;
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
