// UpdateDialog: a newer version exists (VersionModel); the player opens the download
// page or skips. Template "UI/UpdateDialog": "Panel" with the buttons "SkipBtn" and
// "UpdateBtn" and the text "InfoBg/ViewPort/Desc" (what the new version brings).
#pragma once
#include "framework/views/Dialog.h"

namespace Tessera {

class UpdateDialog : public Dialog {
 public:
  void Init() override;
  void OnShow() override;
  void OnClose() override {}
  void OnDestroy() override {}
};

}  // namespace Tessera
