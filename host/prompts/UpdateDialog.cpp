/*
 * Tells the player about a newer version and opens its download link on request. Both buttons
 * close the dialog and report the choice; the text and the link are read from VersionModel at the
 * moment they are needed, so the dialog keeps no copy.
 */
#include "host/prompts/UpdateDialog.h"

#include "engine/app/Url.h"
#include "engine/gui/Text.h"
#include "framework/views/Analytics.h"
#include "host/prompts/VersionModel.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void UpdateDialog::Init() {
  if (auto* skip = Find<UIButton>("Panel/SkipBtn")) {
    skip->OnClick([this](UIButton&) {
      Close();
      Analytics::UploadWithDate("puzzle_update_click", "skip", "", "");
    });
  }
  if (auto* update = Find<UIButton>("Panel/UpdateBtn")) {
    update->OnClick([this](UIButton&) {
      Engine::Url::Open(VersionModel::Instance().VersionInfo().down_url);
      Close();
      Analytics::UploadWithDate("puzzle_update_click", "update", "", "");
    });
  }
}

void UpdateDialog::OnShow() {
  // Set on every show, so a record loaded again in the meantime is the one displayed.
  if (auto* desc = Find<Engine::Text>("Panel/InfoBg/ViewPort/Desc")) desc->SetText(VersionModel::Instance().VersionInfo().content);
  Analytics::UploadWithDate("puzzle_update_show", "", "", "");
}

}  // namespace Tessera
