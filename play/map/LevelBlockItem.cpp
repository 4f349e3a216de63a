/*
 * Turns a recycled list cell into one row of level buttons. UpdateContent receives an item number,
 * looks up the row's index in the LevelScrollRect above the cell, and FillData numbers the buttons
 * through UpdateInfo, which has the playable ones redraw themselves. The parts are looked up on
 * first use, so either entry point may come first.
 */
#include "play/map/LevelBlockItem.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "play/GameHelper.h"
#include "play/map/LevelItem.h"
#include "play/map/LevelScrollRect.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void LevelBlockItem::InitCell() {
  m_bInit = true;
  Engine::SceneObject* self = Owner();
  m_trans = self;
  bottom = self->Find("Bottom");
  content = self->Find("Content");
  topCloud = self->Find("TopClound");
  if (Engine::SceneObject* cloud = topCloud.Get()) cloud->SetActive(false);
  for (Engine::SceneObject* o = self->Parent(); o; o = o->Parent()) {
    if (auto* list = o->GetComponent<LevelScrollRect>()) {
      m_list = list;
      break;
    }
  }
  if (!content) Engine::Log::Error("[LevelBlockItem] Init | '" + self->Path() + "' has no Content part");
}

void LevelBlockItem::UpdateContent(int item) {
  if (!m_bInit) InitCell();
  const LevelScrollRect* list = m_list.Get();
  const BlockData* row = list ? list->Row(item) : nullptr;
  // With no list above the cell, or no such row in it, the item number itself serves as the row
  // index.
  FillData(row ? row->index : item);
}

void LevelBlockItem::FillData(std::int32_t dataIndex) {
  if (!m_bInit) InitCell();
  m_dataIndex = dataIndex;
  const std::int32_t playable = GameHelper::LevelCount();
  UpdateInfo(content.Get(), dataIndex * length + length, length, playable);
  if (Engine::SceneObject* part = bottom.Get()) {
    if (dataIndex == 0) {
      UpdateInfo(part, 1, start, playable);
      part->SetActive(true);
    } else {
      part->SetActive(false);
    }
  }
}

void LevelBlockItem::UpdateInfo(Engine::SceneObject* part, std::int32_t first, std::int32_t count,
                                std::int32_t playable) {
  if (!part) return;
  for (std::int32_t i = 0; i < count && i < part->ChildCount(); ++i) {
    Engine::SceneObject* child = part->Child(i);
    auto* item = child->GetComponent<LevelItem>();
    if (!item || !child->GetComponent<UIButton>()) continue;
    // The first child gets the highest number: in row 1, first is 12 and count is 6, so child 0
    // shows 17 and child 5 shows 12.
    const std::int32_t level = first + count - i - 1;
    item->SetKey(level);
    if (level > playable) {
      child->SetActive(false);
      continue;
    }
    if (!child->ActiveSelf()) child->SetActive(true);
    // Init has to come first, since UpdateUI draws through the references it finds; on a reused
    // cell it returns at once.
    item->Init();
    item->UpdateUI(level);
  }
}

}  // namespace Tessera
