// InviteDialog: asks for an invite code (at start-up, or from the settings). A listed
// code, or the host's lottery switch being on, pays InviteModel::CoinReward coins
// through InviteRewardDialog, opened over this one (this dialog closes with it); a
// wrong code shakes the input and shows InviteToastDialog. Template "UI/InviteDialog":
// under "Panel" the text "Desc", the input "TextInput" and the buttons "CancelBtn" (no
// code) and "VideoBtn" (get).
#pragma once
#include <functional>

#include "engine/tween/Tween.h"
#include "framework/views/Dialog.h"

namespace Engine {
class InputField;
class Text;
class RectTransform;
}  // namespace Engine

namespace Tessera {

class InviteDialog : public Dialog {
 public:
  using Dialog::Open;
  void Open(bool bInGame, std::function<void()> callback);

  void Init() override;
  void OnShow() override;
  void OnClose() override {}
  // Back counts as "I have no key", so the start-up chain goes on.
  void OnBack() override { OnNoCode(); }
  void OnDestroy() override {}

  // Set directly by the start-up check before it opens the view.
  std::function<void()> m_callback;
  bool m_inGame = false;

 private:
  void OnNoCode();
  void OnGetBonus();
  void Pay();
  void WrongCode();

  Engine::Ref<Engine::Text> descTxt;
  Engine::Ref<Engine::InputField> codeInput;
  Engine::Ref<Engine::SceneObject> inputBg;
  Engine::Vector2 m_inputHome;
  bool m_paid = false;  // this showing has paid its claim
  Engine::Sequence m_shake;
};

}  // namespace Tessera
