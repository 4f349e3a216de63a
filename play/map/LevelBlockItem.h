// LevelBlockItem: the cell of the level map's list, one row of level buttons. Every
// row's "Content" part holds six levels (row r: 6r + 6 to 6r + 11, the highest first);
// row 0 also shows its "Bottom" part with levels 1 to 5. Buttons beyond the playable
// levels are hidden, so the top row may be partly empty.
//
// Children: "Bottom", "Content" (their children are LevelItem buttons) and "TopClound",
// a cloud hidden once the cell is first used.
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/gui/RecyclingListView.h"
#include "engine/scene/Component.h"

namespace Tessera {

class LevelScrollRect;

class LevelBlockItem : public Engine::Component, public Engine::IRecyclingCell {
 public:
  static constexpr std::int32_t start = 5;   // buttons in the bottom part of row 0
  static constexpr std::int32_t length = 6;  // buttons in every content part

  // Bound to list item `item`: fills the row that item carries.
  void UpdateContent(int item) override;
  void FillData(std::int32_t dataIndex);
  std::int32_t DataIndex() const { return m_dataIndex; }

 private:
  void InitCell();
  // Fills the buttons of part with levels first .. first + count - 1, highest first.
  static void UpdateInfo(Engine::SceneObject* part, std::int32_t first, std::int32_t count,
                         std::int32_t playable);

  bool m_bInit = false;
  Engine::Ref<Engine::SceneObject> m_trans;
  Engine::Ref<Engine::SceneObject> bottom;
  Engine::Ref<Engine::SceneObject> content;
  Engine::Ref<Engine::SceneObject> topCloud;
  Engine::Ref<LevelScrollRect> m_list;
  std::int32_t m_dataIndex = -1;
};

}  // namespace Tessera
