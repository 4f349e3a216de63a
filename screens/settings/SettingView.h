// SettingView: the settings dialog. Two sliders switch music and sound effects; below
// them a list of buttons whose set depends on where it was opened: from the level map
// the privacy and terms pages, from a level the daily rewards and the way back to the
// map. The invite-code button shows in both forms while invite codes are on and cash
// mode is off. The panel shrinks with a shorter button list, once the list's layout of
// the frame is done.
//
// Template "UI/SettingView": the frame "Panel" with "MusicToggleSlider",
// "SoundEffectsToggleSlider" (CustomToggleSlider), "CloseButton" and the vertical list
// "BtnList" holding "PrivacyPolicyButton", "TermsBtn", "RewardBtn", "LevelBtn" and
// "InviteBtn". Every button but the close button reports "puzzle_setting_click".
#pragma once
#include "engine/core/Routine.h"
#include "framework/views/Dialog.h"

namespace Engine {
class SceneObject;
class VerticalLayoutGroup;
}  // namespace Engine

namespace Tessera {

class CustomToggleSlider;
class UIButton;

class SettingView : public Dialog {
 public:
  static constexpr float BTN_AREA_HEIGHT = 430.f;

  using Dialog::Open;
  void Open(bool inGame);

  void Init() override;
  void OnShow() override;
  void OnClose() override;
  void OnDestroy() override {}
  // The device's back key closes it, as the close button does.
  void OnBack() override { Close(); }

  bool InGame() const { return m_inGame; }
  // The panel height for a button list that would like to be btnListHeight tall.
  static float PanelHeight(float originPanelHeight, float btnListHeight);

 private:
  void FitPanel();
  void OnMusic(bool isOn);
  void OnSound(bool isOn);
  void OnPrivacy();
  void OnTerms();
  void OnReward();
  void OnLevel();
  void OnInvite();

  Engine::Ref<CustomToggleSlider> musicToggle;
  Engine::Ref<CustomToggleSlider> soundToggle;
  Engine::Ref<Engine::SceneObject> privacyBtn;
  Engine::Ref<Engine::SceneObject> termBtn;
  Engine::Ref<Engine::SceneObject> inviteBtn;
  Engine::Ref<UIButton> rewardBtn;
  Engine::Ref<UIButton> levelBtn;
  Engine::Ref<Engine::SceneObject> panelTrans;
  Engine::Ref<Engine::VerticalLayoutGroup> m_btnList;
  float originPanelHeight = 0.f;
  float originBtnAreaHeight = BTN_AREA_HEIGHT;
  bool m_inGame = false;
  Engine::RoutineHandle m_fit;
};

}  // namespace Tessera
