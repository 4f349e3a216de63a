/*
 * Takes a typed invite code and turns the model's answer into screens. The get button passes the
 * text to InviteModel::Claim, which also pays; this dialog then opens the reward or shakes the
 * input. The caller's callback runs after the dialog closes, by the no-code way at once and by the
 * paid way only when the reward dialog is done.
 */
#include "rewards/invite/InviteDialog.h"

#include <string>

#include "engine/gui/InputField.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"
#include "framework/views/Analytics.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/invite/InviteModel.h"
#include "rewards/invite/InviteRewardDialog.h"
#include "rewards/invite/InviteToastDialog.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void InviteDialog::Open(bool bInGame, std::function<void()> callback) {
  m_inGame = bInGame;
  m_callback = std::move(callback);
  Open();
}

void InviteDialog::Init() {
  descTxt = Find<Engine::Text>("Panel/Desc");
  codeInput = Find<Engine::InputField>("Panel/TextInput");
  inputBg = Find("Panel/TextInput");
  // The resting place is taken once, before a shake can move the input; WrongCode measures its
  // steps from it.
  if (Engine::SceneObject* bg = inputBg.Get()) m_inputHome = bg->Rect().AnchoredPosition();
  if (auto* none = Find<UIButton>("Panel/CancelBtn")) none->OnClick([this](UIButton&) { OnNoCode(); });
  if (auto* get = Find<UIButton>("Panel/VideoBtn")) get->OnClick([this](UIButton&) { OnGetBonus(); });
  if (Engine::InputField* input = codeInput.Get()) input->SetText("");
}

void InviteDialog::OnShow() {
  // Allows one payment per showing. Left set from an earlier showing, it would make the get button
  // do nothing.
  m_paid = false;
  if (Engine::Text* desc = descTxt.Get())
    desc->SetText("Enter your Treasure Key to get <color=#FFF603>" + std::to_string(InviteModel::CoinReward) +
                  "</color> coins!");
}

void InviteDialog::OnNoCode() {
  Analytics::UploadWithDate("puzzle_invite_click", "none", "", "");
  Close();
  SwitchModel::Instance().LoadTreasureData();
  if (m_callback) m_callback();
}

void InviteDialog::OnGetBonus() {
  // Paid already: the reward is still up, and the dialog goes when it closes.
  if (m_paid) return;
  Analytics::UploadWithDate("puzzle_invite_click", "get", "", "");
  // The text goes on as typed, since the model does the trimming. A missing input gives an empty
  // text, which can still be paid while the lottery switch is on.
  const std::string typed = codeInput.Get() ? codeInput.Get()->GetText() : std::string();
  switch (InviteModel::Instance().Claim(typed)) {
    case InviteModel::ClaimResult::PaidByCode:
      Pay();
      Analytics::UploadWithDate("puzzle_invite", "success", typed, "");
      break;
    // No success event here: the switch paid without the code being looked at, so the typed text
    // proves nothing.
    case InviteModel::ClaimResult::PaidBySwitch:
      Pay();
      break;
    case InviteModel::ClaimResult::WrongCode:
      WrongCode();
      break;
  }
}

void InviteDialog::Pay() {
  // The coins were added by the claim; the reward dialog only shows them. This dialog
  // stays beneath it and closes with it: once invited the lottery switch reads as on,
  // so a dialog left open would pay again for every press.
  m_paid = true;
  // The in-game flag tells the reward dialog whether its button must also restart from loading.
  // The handler holds this dialog's pointer and runs when the reward closes, so this dialog has to
  // live until then.
  UIMgr::GetView<InviteRewardDialog>()->Open(m_inGame, InviteModel::CoinReward, [this] {
    Close();
    if (m_callback) m_callback();
  });
}

void InviteDialog::WrongCode() {
  if (Engine::InputField* input = codeInput.Get()) input->SetText("");
  UIMgr::GetView<InviteToastDialog>()->Open();
  Engine::SceneObject* bg = inputBg.Get();
  if (bg) {
    // A second wrong code may come in mid-shake. The old sequence is stopped and the input put
    // back first, so the two don't move it at once and the new one starts from rest.
    m_shake.Kill();
    Engine::RectTransform& rect = bg->Rect();
    rect.SetAnchoredPosition(m_inputHome);
    auto move = [&rect](Engine::Vector2 to, float seconds) {
      return Engine::Tween::To([&rect] { return rect.AnchoredPosition(); },
                               [&rect](Engine::Vector2 v) { rect.SetAnchoredPosition(v); }, to, seconds);
    };
    const Engine::Vector2 home = m_inputHome;
    // From a home of (0, 0) the input goes to (-1, -1), to (2, 2) and back. One pass takes 0.15
    // seconds, the two loops 0.3. The link ties the sequence to the object whose rect its steps
    // refer to.
    m_shake = Engine::Tween::Sequence()
                  .Append(move(home - Engine::Vector2{1.f, 1.f}, 0.0375f))
                  .Append(move(home + Engine::Vector2{2.f, 2.f}, 0.075f))
                  .Append(move(home, 0.0375f))
                  .SetLoops(2)
                  .SetLink(bg->Id());
  }
  Analytics::UploadWithDate("puzzle_invite", "error", "", "");
}

}  // namespace Tessera
