#include "rewards/invite/InviteToastDialog.h"

#include "ui/buttons/UIButton.h"

namespace Tessera {

void InviteToastDialog::Init() {
  // The big button of the card does the same as the corner one.
  for (const char* path : {"Panel/btn_close", "Panel/Ok"})
    if (auto* close = Find<UIButton>(path)) close->OnClick([this](UIButton&) { Close(); });
}

}  // namespace Tessera
