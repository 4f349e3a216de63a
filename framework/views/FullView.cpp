/*
 * Shows a full-screen view: a failed Activate stops everything, otherwise the manager lists it (a
 * home view restarts the history) before the banner is set and OnShow runs.
 */
#include "framework/views/FullView.h"

#include "framework/views/UIMgr.h"
#include "framework/views/ViewHooks.h"

namespace Tessera {

void FullView::Show() {
  if (!Activate()) return;
  if (UIMgr* mgr = UIMgr::Instance()) {
    if (IsHome()) {
      mgr->ShowHome(this);
    } else {
      mgr->ShowView(this);
    }
  }
  ViewHooks::SwitchBanner(ShowBanner());
  OnShow();
}

}  // namespace Tessera
