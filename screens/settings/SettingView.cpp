/*
 * Connects the sliders and buttons of the settings dialog to the sound manager, the other views
 * and the scene change, and fits the panel to its button list. Init finds the nodes and attaches
 * the handlers. Open(bool) stores which form is wanted, OnShow switches the buttons to that form
 * and schedules FitPanel, and OnClose cancels a fit still waiting. The handlers for the sliders
 * and list buttons act first and then report the click.
 */
#include "screens/settings/SettingView.h"

#include "engine/gui/LayoutGroups.h"
#include "engine/scene/SceneObject.h"
#include "framework/save/SaveManager.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "host/Utils.h"
#include "play/GameControl.h"
#include "play/GameModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/daily/DailyTaskView.h"
#include "rewards/invite/InviteDialog.h"
#include "rewards/invite/InviteModel.h"
#include "screens/settings/CustomToggleSlider.h"
#include "ui/buttons/UIButton.h"
#include "ui/sound/SoundManager.h"

namespace Tessera {
namespace {

constexpr const char* SETTING_CLICK = "puzzle_setting_click";

void ReportSettingClick(const char* entrance) { Analytics::UploadWithDate(SETTING_CLICK, entrance, "", ""); }

// A changed switch is written at once, so a game killed right after keeps it.
void SaveSoundSwitches() {
  // Without a save manager nothing is written, but the caller goes on and still reports the click.
  if (SaveManager::Exists()) SaveManager::Instance()->Save();
}

}  // namespace

// The flag is set before the dialog opens because OnShow chooses the buttons from it. The
// inherited Open() leaves the flag as it was last set.
void SettingView::Open(bool inGame) {
  m_inGame = inGame;
  Open();
}

float SettingView::PanelHeight(float originPanelHeight, float btnListHeight) {
  // The panel gives up the part of the button area that the list leaves free: with a panel of 1000
  // and a list of 300 it becomes 1000 - (430 - 300) = 870. A list of 430 or more keeps the
  // original height, so the panel is not enlarged.
  if (btnListHeight < BTN_AREA_HEIGHT) return originPanelHeight - (BTN_AREA_HEIGHT - btnListHeight);
  return originPanelHeight;
}

void SettingView::Init() {
  panelTrans = Find("Panel");
  if (Engine::SceneObject* panel = panelTrans.Get()) originPanelHeight = panel->Rect().GetRect().height;

  musicToggle = Find<CustomToggleSlider>("Panel/MusicToggleSlider");
  soundToggle = Find<CustomToggleSlider>("Panel/SoundEffectsToggleSlider");
  // The sliders take the switches as they are before anyone listens, so nothing is reported.
  if (SoundManager* sound = SoundManager::Instance()) {
    if (CustomToggleSlider* music = musicToggle.Get()) music->SetToggle(sound->IsMusicOn());
    if (CustomToggleSlider* effects = soundToggle.Get()) effects->SetToggle(sound->IsSoundEffectsOn());
  }
  if (CustomToggleSlider* music = musicToggle.Get()) music->OnValueChanged.Add([this](bool on) { OnMusic(on); });
  if (CustomToggleSlider* effects = soundToggle.Get()) effects->OnValueChanged.Add([this](bool on) { OnSound(on); });

  if (auto* close = Find<UIButton>("Panel/CloseButton")) close->OnClick([this](UIButton&) { Close(); });
  // Gives null when the path has no button, so the callers below leave their reference unset and
  // OnShow passes over it. The action is captured by value, since the handler outlives this call.
  auto bind = [this](const char* path, void (SettingView::*action)()) -> UIButton* {
    UIButton* button = Find<UIButton>(path);
    if (button) button->OnClick([this, action](UIButton&) { (this->*action)(); });
    return button;
  };
  if (UIButton* b = bind("Panel/BtnList/PrivacyPolicyButton", &SettingView::OnPrivacy)) privacyBtn = b->Owner();
  if (UIButton* b = bind("Panel/BtnList/TermsBtn", &SettingView::OnTerms)) termBtn = b->Owner();
  rewardBtn = bind("Panel/BtnList/RewardBtn", &SettingView::OnReward);
  levelBtn = bind("Panel/BtnList/LevelBtn", &SettingView::OnLevel);
  if (UIButton* b = bind("Panel/BtnList/InviteBtn", &SettingView::OnInvite)) inviteBtn = b->Owner();
  m_btnList = Find<Engine::VerticalLayoutGroup>("Panel/BtnList");
  originBtnAreaHeight = BTN_AREA_HEIGHT;
}

void SettingView::OnShow() {
  if (Engine::SceneObject* b = privacyBtn.Get()) b->SetActive(!m_inGame);
  if (Engine::SceneObject* b = termBtn.Get()) b->SetActive(!m_inGame);
  if (UIButton* b = rewardBtn.Get()) b->Owner()->SetActive(m_inGame);
  if (UIButton* b = levelBtn.Get()) b->Owner()->SetActive(m_inGame);
  // Asked at each show and not in Init, so the button follows the current switches.
  if (Engine::SceneObject* b = inviteBtn.Get())
    b->SetActive(InviteModel::Instance().NeedCheck() && !SwitchModel::Instance().bShowCash());
  // At most one fit is pending, even when the dialog is shown again before the last one ran.
  StopCoroutine(m_fit);
  m_fit = WaitForFrame([this] { FitPanel(); });
}

void SettingView::OnClose() { StopCoroutine(m_fit); }

void SettingView::FitPanel() {
  Engine::SceneObject* panel = panelTrans.Get();
  Engine::VerticalLayoutGroup* list = m_btnList.Get();
  if (!panel || !list) return;
  const float height = PanelHeight(originPanelHeight, list->PreferredHeight());
  Engine::RectTransform& rect = panel->Rect();
  // With stretched anchors the size delta is not the height, so the difference between wanted and
  // current height is added to it. A delta of -200 at height 1000 becomes -330 for a wanted height
  // of 870.
  rect.SetSizeDelta({rect.SizeDelta().x, rect.SizeDelta().y + (height - rect.GetRect().height)});
}

void SettingView::OnMusic(bool isOn) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundTypeOnOff(SoundManager::SoundType::Music, isOn);
  // Saved after the manager has the new state, so the file does not get the old one.
  SaveSoundSwitches();
  ReportSettingClick("music");
}

void SettingView::OnSound(bool isOn) {
  if (SoundManager* sound = SoundManager::Instance())
    sound->SetSoundTypeOnOff(SoundManager::SoundType::SoundEffect, isOn);
  SaveSoundSwitches();
  ReportSettingClick("sounds");
}

void SettingView::OnPrivacy() {
  Utils::PrivacyPolicy();
  ReportSettingClick("privacy");
}

void SettingView::OnTerms() {
  Utils::TermsOfUse();
  ReportSettingClick("termsofuse");
}

void SettingView::OnReward() {
  if (DailyTaskView* daily = UIMgr::GetView<DailyTaskView>()) daily->Open();
  // Also reached when the daily view is missing: the dialog still closes and the click is
  // reported.
  Close();
  ReportSettingClick("reward");
}

void SettingView::OnLevel() {
  // The level map is reached by name: it is the home screen, built in its own folder.
  if (IView* map = UIMgr::GetView("LevelView")) map->Open();
  Close();
  // The way back to the map, without a finished level: a waiting daily prize is offered.
  GameControl::Instance().LoadScene(false, PlanRewardType{}, 0);
  StageToPlatform::PlayFullAd(GameModel::Instance().LevelNumber, "", {});
  ReportSettingClick("level");
}

void SettingView::OnInvite() {
  // The settings stay open here, unlike after the reward and level buttons.
  if (InviteDialog* invite = UIMgr::GetView<InviteDialog>()) invite->Open(true, {});
  ReportSettingClick("code");
}

}  // namespace Tessera
