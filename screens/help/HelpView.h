// HelpView: how to play, in pictures: dragging shapes, the board kinds, hints, coins,
// keys and chests, daily tasks. Shown by itself on a cash-mode player's first start
// (mIsAuto: its button then leads on to the level map) and from the level map's help
// button (its button just closes it).
//
// Template "UI/HelpView": everything under "IPX", the part kept clear of a notch, with
// the button "IPX/btn_ok".
#pragma once
#include "framework/views/FullView.h"

namespace Tessera {

class HelpView : public FullView {
 public:
  using FullView::Open;
  void Open(bool isAuto);

  void Init() override;
  void OnShow() override {}
  void UpdateData(int /*code*/) override {}
  void OnClose() override {}
  void OnDestroy() override {}
  // The device's back key does what the button does.
  void OnBack() override { OnOk(); }

  bool mIsAuto = false;

 private:
  void OnOk();
};

}  // namespace Tessera
