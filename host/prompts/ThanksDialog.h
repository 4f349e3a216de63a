// ThanksDialog: thanks the player for a rating. Template "UI/ThanksDialog" with the
// button "Panel/btn_close".
#pragma once
#include "framework/views/Dialog.h"

namespace Tessera {

class ThanksDialog : public Dialog {
 public:
  void Init() override;
  void OnShow() override {}
  void OnClose() override {}
  void OnDestroy() override {}
};

}  // namespace Tessera
