#include "screens/help/HelpView.h"

#include "framework/views/UIMgr.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void HelpView::Open(bool isAuto) {
  mIsAuto = isAuto;
  Open();
}

void HelpView::Init() {
  if (auto* ok = Find<UIButton>("IPX/btn_ok")) ok->OnClick([this](UIButton&) { OnOk(); });
}

void HelpView::OnOk() {
  if (!mIsAuto) {
    Close();
    return;
  }
  // The level map is the home screen: opening it starts the history afresh.
  if (IView* map = UIMgr::GetView("LevelView")) map->Open();
}

}  // namespace Tessera
