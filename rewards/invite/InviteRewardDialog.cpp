#include "rewards/invite/InviteRewardDialog.h"

#include <string>

#include "engine/gui/Text.h"
#include "framework/views/Analytics.h"
#include "play/GameControl.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void InviteRewardDialog::Open(bool bInGame, std::int32_t amount, std::function<void()> callback) {
  m_inGame = bInGame;
  m_amount = amount;
  m_callback = std::move(callback);
  Open();
}

void InviteRewardDialog::Init() {
  if (auto* title = Find<Engine::Text>("Panel/Title")) title->SetText("CONGRATULATION");
  if (auto* ok = Find<UIButton>("Panel/VideoBtn")) {
    ok->OnClick([this](UIButton&) {
      Close();
      // A code taken from the settings turns cash mode on while the map and the other
      // cached screens were built without it: start over from loading so every screen is
      // made again with the cash bars, reward marks and chests. (This view stays alive
      // until the next frame, so the handler may finish.)
      if (m_inGame) GameControl::BackToStart();
      Analytics::UploadWithDate("puzzle_invite_click", "enjoy it", "", "");
    });
  }
}

void InviteRewardDialog::OnShow() {
  if (auto* desc = Find<Engine::Text>("Panel/Desc"))
    desc->SetText("<size=70><color=#FFF603>You get " + std::to_string(m_amount) +
                  " coins.</color></size>\nGo buy props and solve puzzle!");
}

void InviteRewardDialog::OnClose() {
  // Once per display: the callback may open the next screen.
  auto callback = std::move(m_callback);
  m_callback = nullptr;
  if (callback) callback();
}

}  // namespace Tessera
