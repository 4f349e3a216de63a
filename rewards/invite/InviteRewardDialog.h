// InviteRewardDialog: shows the coins an invite paid. Template "UI/InviteRewardDialog":
// under "Panel" the texts "Title" and "Desc" and the button "VideoBtn". Closing runs
// the caller's callback. It lies in the layer above the dialogs, so the code dialog
// stays open beneath it.
#pragma once
#include <cstdint>
#include <functional>

#include "framework/views/Dialog.h"

namespace Tessera {

class InviteRewardDialog : public Dialog {
 public:
  EViewType ViewType() const override { return EViewType::Guide; }

  using Dialog::Open;
  void Open(bool bInGame, std::int32_t amount, std::function<void()> callback);

  void Init() override;
  void OnShow() override;
  void OnClose() override;
  void OnDestroy() override {}

 private:
  std::function<void()> m_callback;
  std::int32_t m_amount = 0;
  bool m_inGame = false;
};

}  // namespace Tessera
