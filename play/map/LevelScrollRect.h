// LevelScrollRect: the level map's recycling list. Rows are BlockData, laid from the
// bottom (reversed), all of one size. Setting DataList hands the rows to the list and
// rebinds every visible cell; the list keeps a pointer to the caller's rows (the view
// owns them for as long as the list lives).
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/gui/RecyclingListView.h"
#include "play/map/BlockData.h"

namespace Tessera {

class LevelScrollRect : public Engine::RecyclingListView {
 public:
  float GetCellSize(int index) const override;

  const std::vector<BlockData>* DataList() const { return m_data; }
  void SetDataList(const std::vector<BlockData>* rows);
  // The row bound to a cell's item number, or null past the end.
  const BlockData* Row(int item) const;
  // Moves to a normalised scroll position and rebinds the cells for it now.
  void ForceUpdateScroll(Engine::Vector2 pos);
  using Engine::RecyclingListView::ForceUpdateScroll;

 private:
  const std::vector<BlockData>* m_data = nullptr;
};

}  // namespace Tessera
