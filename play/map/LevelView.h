// LevelView: the home screen, a map of numbered level buttons that scrolls upward from
// level 1, under a top bar (coins; cash and points in cash mode), a gift entry (cash
// mode) and a bottom bar (help and cash-out in cash mode, settings, daily rewards).
// Every show rebuilds the rows, captures the cash draws left for the reward marks and
// moves the current level into view.
//
// Template "UI/LevelView": "ScrollBack" (the scenery, a ScrollBackground) and "IPX"
// with "list" (a LevelScrollRect whose cells are LevelBlockItem rows, content at
// "list/Viewport/Content") and "OverLay" ("TopBar/Coin|Cash|Point", each a button with
// a "Text"; "GiftEntryBtn"; "BottomBar/BtnList/Help|CashOut|Setting|Reward").
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/views/FullView.h"
#include "play/map/BlockData.h"
#include "play/map/LevelScrollRect.h"
#include "play/map/ScrollBackground.h"

namespace Engine {
class Text;
}

namespace Tessera {

class LevelView : public FullView {
 public:
  static constexpr float LOCATE_SECONDS = 0.3f;

  bool IsHome() const override { return true; }

  // Rows for n playable levels: five in the bottom part of row 0, six in every row.
  static std::int32_t RowCount(std::int32_t playable);
  // Where Locate moves the content for the current level cur (> 9): the content's
  // top edge, measured up from the bottom of the viewport, with row cur's block in the
  // middle of the view.
  static float LocateTarget(std::int32_t cur, float cellSize, float viewportHeight, float bottomPadding,
                            float contentHeight);

  // Builds the rows anew for the playable levels (and the marks for the draws left).
  void RefreshBlocks();
  // Scrolls to the current level: at once to the bottom for the first levels, else an
  // animation of LOCATE_SECONDS.
  void Locate();

  LevelScrollRect* List() const { return recyclingScrollRectItem.Get(); }
  Engine::SceneObject* Content() const { return content.Get(); }
  const std::vector<BlockData>& Blocks() const { return m_blockList; }
  bool IsLocating() const { return m_locate.IsActive(); }

  void Init() override;
  void OnShow() override;
  void UpdateData(int code) override;
  void OnClose() override;
  void OnDestroy() override {}

 protected:
  void AdjustIphoneX(Engine::Vector2 offset) override;

 private:
  void UpdateCoinText();
  void UpdateCashText();
  void UpdatePointText();
  void BindButton(const char* path, const char* entrance, bool eventBefore, void (*action)());

  Engine::Ref<LevelScrollRect> recyclingScrollRectItem;
  Engine::Ref<Engine::SceneObject> content;
  Engine::Ref<ScrollBackground> m_background;
  Engine::Ref<Engine::Text> m_cashText, m_pointText, m_coinText;
  std::vector<BlockData> m_blockList;
  Engine::Tween m_locate;
};

}  // namespace Tessera
