// InviteToastDialog: the wrong-code notice over the code dialog. Template
// "UI/InviteToastDialog" with the button "Panel/btn_close".
#pragma once
#include "framework/views/Dialog.h"

namespace Tessera {

class InviteToastDialog : public Dialog {
 public:
  EViewType ViewType() const override { return EViewType::Transition; }
  void Init() override;
  void OnShow() override {}
  void OnClose() override {}
  void OnDestroy() override {}
};

}  // namespace Tessera
