/*
 * Binds three bar buttons to the settings and help screens, each passing the flag that selects how
 * its screen behaves.
 */
#include "screens/lab/MenuLab.h"

#include <functional>

#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/invite/InviteModel.h"
#include "screens/help/HelpView.h"
#include "screens/settings/SettingView.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void MenuLab::Start() {
  // A missing node or button just leaves that action unbound.
  auto bind = [this](const char* path, std::function<void()> action) {
    Engine::SceneObject* node = Owner()->Find(path);
    if (UIButton* button = node ? node->GetComponent<UIButton>() : nullptr)
      button->OnClick([action = std::move(action)](UIButton&) { action(); });
  };
  // The bench reads the host's switches at every press, so QA can change them between two looks.
  auto readSwitches = [] {
    SwitchModel::Instance().LoadTreasureData();
    InviteModel::Instance().LoadTreasureData();
  };
  bind("Bar/Home", [readSwitches] {
    // The switches are loaded before the view is opened, so it draws with fresh values.
    readSwitches();
    UIMgr::GetView<SettingView>()->Open(false);
  });
  bind("Bar/Pause", [readSwitches] {
    readSwitches();
    UIMgr::GetView<SettingView>()->Open(true);
  });
  // False means the help screen's button closes it instead of leading on to the level map.
  bind("Bar/Help", [] { UIMgr::GetView<HelpView>()->Open(false); });
}

}  // namespace Tessera
