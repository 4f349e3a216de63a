/*
 * Hands the map's rows to the recycling list and gives them back by item number, with one fixed
 * size for every cell.
 */
#include "play/map/LevelScrollRect.h"

#include "engine/gui/ScrollRect.h"

namespace Tessera {

float LevelScrollRect::GetCellSize(int /*index*/) const {
  return defaultCellSize;
}

void LevelScrollRect::SetDataList(const std::vector<BlockData>* rows) {
  // Stored before the count is set, so that cells bound from then on find their rows through Row.
  m_data = rows;
  SetItemCount(rows ? static_cast<int>(rows->size()) : 0);
}

const BlockData* LevelScrollRect::Row(int item) const {
  if (!m_data || item < 0 || item >= static_cast<int>(m_data->size())) return nullptr;
  return &(*m_data)[static_cast<std::size_t>(item)];
}

void LevelScrollRect::ForceUpdateScroll(Engine::Vector2 pos) {
  if (Engine::ScrollRect* scroll = Scroll()) scroll->SetNormalizedPosition(pos);
  ForceUpdateScroll();
}

}  // namespace Tessera
