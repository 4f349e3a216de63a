// The settings dialog through its real template: the buttons of its two forms and the
// invite button rule, the panel fitted to the button list, the sliders switching and
// storing music and sound effects, and what each button does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Url.h"
#include "engine/gui/Image.h"
#include "engine/io/Files.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "framework/clock/TimeMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/config/GlobalCfg.h"
#include "framework/save/SaveManager.h"
#include "framework/views/FullView.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "host/Utils.h"
#include "play/GameModel.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/daily/DailyCustomControl.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/daily/DailyTaskView.h"
#include "rewards/invite/InviteDialog.h"
#include "rewards/invite/InviteModel.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "screens/settings/CustomToggleSlider.h"
#include "screens/settings/SettingView.h"
#include "support/FakeHost.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"
#include "ui/sound/SoundManager.h"

namespace Tessera::settings_test {

// Stands in for the level map: the settings reach it by its class name.
class LevelView : public FullView {
 public:
  // A plain test template is enough, as the tests ask only for this view's state and never for its
  // content.
  std::string Path() const override { return "UI/TestFull"; }
  bool IsHome() const override { return true; }
  void Init() override {}
  void OnShow() override {}
  void UpdateData(int) override {}
  void OnClose() override {}
  void OnDestroy() override {}
};

namespace {

// These are node names under Panel/BtnList; Shown and TapButton put that path in front.
constexpr const char* kPrivacy = "PrivacyPolicyButton";
constexpr const char* kTerms = "TermsBtn";
constexpr const char* kReward = "RewardBtn";
constexpr const char* kLevel = "LevelBtn";
constexpr const char* kInvite = "InviteBtn";
constexpr float kPanelHeight = 1000.f;  // the template's panel, made for three buttons

class SettingViewTest : public ViewHarness {
 protected:
  // The level map and the SaveManager component are registered before anything needs them: the
  // node tree below creates its components by type name, and the dialog looks up the map by class
  // name.
  void SetUp() override {
    StageToPlatform::Reset();
    ViewHarness::SetUp();
    m_player.Use();
    host = FakeHost::Install();
    ViewRegistry::Register<LevelView>();
    Engine::ComponentRegistry::Register<SaveManager>("SaveManager");
    // The services the settings switch, as the main scene declares them.
    auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([
      {"name": "SaveManager", "components": [{"type": "SaveManager"}]},
      {"name": "SoundManager", "components": [{"type": "SoundManager", "soundInfos": [
        {"id": "music", "audioClip": "Audio/background-tune", "type": "Music", "playAndLoopOnStart": true},
        {"id": "button-click", "audioClip": "Audio/button-click", "type": "SoundEffect"}]}]}])"));
    for (const auto& node : *doc) Engine::NodeTree::Build(doc, node, nullptr, "test");
    // One step lets the new components go through a frame before a test uses
    // SoundManager::Instance().
    Step(1);
    SwitchModel::Instance().Reset();
    // Records each address instead of opening a browser and reports success. The function holds a
    // pointer to this fixture, so TearDown has to replace it before the fixture goes away.
    Engine::Url::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    Engine::Url::SetOpener({});
    FakeHost::Uninstall();
    ViewHarness::TearDown();
    StageToPlatform::Reset();
  }

  static SettingView* View() { return UIMgr::GetView<SettingView>(); }
  static SoundManager& Sound() { return *SoundManager::Instance(); }
  // The code list is the same either way; only the switch changes, so a missing invite button is
  // never due to an empty list.
  static void SetInviteCodes(bool on) {
    InviteModel::Instance().LoadTreasureData(std::string(R"({"switch": ")") + (on ? "1" : "0") +
                                             R"(", "invite_code": [{"invite_code": "QUILLET"}]})");
  }
  // Feeds the model the same kind of JSON text as its configuration, with only the switch varying
  // between the cases.
  static void SetCashMode(bool on) {
    SwitchModel::Instance().LoadTreasureData(std::string(R"({"switch": ")") + (on ? "1" : "0") +
                                             R"(", "open_when": 6, "show_interval": 6})");
  }
  // The clock is set first, to a fixed moment, so the tasks do not depend on the day the test
  // runs. The lottery table is loaded before the daily tasks are initialised.
  static void SetUpDailyTasks() {
    TimeMgr::Instance().SyncTime(*DateTime::FromParts(2026, 6, 1, 10, 0, 0));
    DailyCustomControl::Instance();
    LotteryCfgTable::Instance().LoadABCfg("", ConfigMgr::Instance());
    DailyTaskProxy::Instance().OnInit();
  }
  void OpenSettings(bool inGame) {
    View()->Open(inGame);
    Wait(0.5);
  }
  // Waits out the closing and insists on the closed state, so that the next case in a loop starts
  // with a real opening of the dialog.
  void CloseSettings() {
    Tap(CenterOf(View()->Find("Panel/CloseButton")));
    Wait(0.5);
    ASSERT_EQ(UIMgr::GetState<SettingView>(), EViewState::Close);
  }
  static bool Shown(const char* button) {
    Engine::SceneObject* node = View()->Find(std::string("Panel/BtnList/") + button);
    return node && node->ActiveInHierarchy();
  }
  // Read from the live rectangle, so it gives the height after the dialog has fitted the panel,
  // not the template's value.
  static float PanelHeightNow() { return View()->Find("Panel")->Rect().GetRect().height; }
  // Keeps the entrances in the order they were reported, so comparing the whole list also catches
  // an extra, a missing or a swapped report.
  std::vector<std::string> SettingClicks() const {
    std::vector<std::string> out;
    for (const AnalyticsEvent& e : Events())
      if (e.operation == "puzzle_setting_click") out.push_back(e.entrance);
    return out;
  }
  void TapButton(const char* button) { Tap(CenterOf(View()->Find(std::string("Panel/BtnList/") + button))); }
  CustomToggleSlider& Slider(const char* name) {
    return *View()->Find(std::string("Panel/") + name)->GetComponent<CustomToggleSlider>();
  }
  // The sound section of the save file as it is on disk now.
  static nlohmann::ordered_json SavedSound() {
    const auto text = Engine::Files::ReadAll(SaveManager::SaveFilePath());
    if (!text) return {};
    auto save = SaveManager::ParseSaveText(SaveManager::Scramble(*text));
    return save && save->contains("sound_manager") ? (*save)["sound_manager"] : nlohmann::ordered_json{};
  }

  PlayerDataFolder m_player;
  // The installed host, kept so that tests can count and inspect the calls the program made to it.
  std::shared_ptr<FakeHost> host;
  // Addresses handed to the opener, in order; filled only by the function set in SetUp.
  std::vector<std::string> opened;
};

TEST_F(SettingViewTest, EachFormShowsItsButtonsAndThePanelFitsTheList) {
  struct Case {
    const char* name;
    bool inGame, inviteCodes, cashMode;
    std::vector<const char*> shown;
    float panelHeight;
  };
  // The form decides the first two buttons: privacy and terms on the map, reward and level in a
  // game. The invite button joins them only with invite codes on and cash mode off. Without it the
  // list is 150 shorter, and so is the panel: 1000 - 150 = 850.
  const std::vector<Case> cases = {
      {"map, invite codes on", false, true, false, {kPrivacy, kTerms, kInvite}, kPanelHeight},
      {"level, invite codes on", true, true, false, {kReward, kLevel, kInvite}, kPanelHeight},
      {"map, invite codes off", false, false, false, {kPrivacy, kTerms}, kPanelHeight - 150.f},
      {"level, invite codes off", true, false, false, {kReward, kLevel}, kPanelHeight - 150.f},
      {"map, cash mode", false, true, true, {kPrivacy, kTerms}, kPanelHeight - 150.f},
      {"level, cash mode", true, true, true, {kReward, kLevel}, kPanelHeight - 150.f},
  };
  // One dialog for every case: visibility and height are worked out again at each show.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both switches are set while the dialog is closed, because it takes them into account when it
    // is shown.
    SetInviteCodes(c.inviteCodes);
    SetCashMode(c.cashMode);
    OpenSettings(c.inGame);
    for (const char* button : {kPrivacy, kTerms, kReward, kLevel, kInvite}) {
      // The string_view makes find compare the names by their characters; two plain char pointers
      // would be compared by address.
      const bool wanted = std::find(c.shown.begin(), c.shown.end(), std::string_view(button)) != c.shown.end();
      EXPECT_EQ(Shown(button), wanted) << button;
    }
    EXPECT_FLOAT_EQ(PanelHeightNow(), c.panelHeight);
    CloseSettings();
  }
  EXPECT_TRUE(SettingClicks().empty());  // closing reports nothing
}

TEST_F(SettingViewTest, TheBackKeyClosesItWithoutAReport) {
  OpenSettings(true);
  PressBack();
  Wait(0.5);
  EXPECT_EQ(UIMgr::GetState<SettingView>(), EViewState::Close);
  EXPECT_TRUE(SettingClicks().empty());
}

TEST(SettingPanel, AShortListShrinksThePanelByWhatItLacks) {
  // The full list is 430 high. A list of 330 lacks 100, which gives 1000 - 100 = 900; 280 lacks
  // 150 and gives 850. At 430 nothing is lacking, and at 520 the panel stays at 1000 instead of
  // growing.
  const std::vector<std::pair<float, float>> cases = {{330.f, 900.f}, {280.f, 850.f}, {430.f, 1000.f}, {520.f, 1000.f}};
  for (const auto& [list, panel] : cases) EXPECT_FLOAT_EQ(SettingView::PanelHeight(1000.f, list), panel) << list;
}

TEST_F(SettingViewTest, SlidersStartFromTheSwitchesWithoutReportingAndStoreEveryChange) {
  // Music is turned off before opening while effects stay on, so the two sliders must start
  // differently and a fixed starting state cannot pass.
  Sound().SetSoundTypeOnOff(SoundManager::SoundType::Music, false);
  OpenSettings(false);
  EXPECT_FALSE(Slider("MusicToggleSlider").IsOn);
  EXPECT_TRUE(Slider("SoundEffectsToggleSlider").IsOn);
  // Putting the sliders into their starting state must not look like a choice of the player.
  EXPECT_TRUE(SettingClicks().empty());

  Tap(CenterOf(View()->Find("Panel/MusicToggleSlider")));
  Step(2);
  EXPECT_TRUE(Sound().IsMusicOn());
  // The default passed to value() is the opposite of what is expected, here and below, so a key
  // missing from the saved section fails the check instead of passing by luck.
  EXPECT_EQ(SavedSound().value("is_music_on", false), true);
  Tap(CenterOf(View()->Find("Panel/MusicToggleSlider/OnText")));  // anywhere on the slider
  Step(2);
  EXPECT_FALSE(Sound().IsMusicOn());
  EXPECT_EQ(SavedSound().value("is_music_on", true), false);

  Tap(CenterOf(View()->Find("Panel/SoundEffectsToggleSlider")));
  Step(2);
  EXPECT_FALSE(Sound().IsSoundEffectsOn());
  EXPECT_EQ(SavedSound().value("is_sound_effects_on", true), false);
  // The two music taps, on and then off, are reported separately, followed by the one for the
  // effects.
  EXPECT_EQ(SettingClicks(), (std::vector<std::string>{"music", "music", "sounds"}));
}

TEST_F(SettingViewTest, TheSliderShowsItsStateAndReportsEverySet) {
  OpenSettings(false);
  CustomToggleSlider& slider = Slider("MusicToggleSlider");
  std::vector<bool> told;
  // Added after the dialog is open, so the list holds only the calls made below and not the
  // slider's starting state.
  slider.OnValueChanged.Add([&](bool on) { told.push_back(on); });
  Engine::SceneObject* root = slider.Owner();
  // The knob rests at either end of the slide area, measured from its middle: at -half when off
  // and at +half when on.
  const float half = root->Find("SlideArea")->Rect().GetRect().width * 0.5f;
  ASSERT_GT(half, 0.f);
  struct Case {
    bool on;
    float knobX;
    const char *track, *knob, *label, *hiddenLabel;
  };
  // Off is set twice in a row: the look must stay the same, yet the listener must hear of it
  // again. The last case then checks the way back to on.
  for (const Case& c : {Case{false, -half, "Settings/toggle_off", "Settings/knob_off", "OffText", "OnText"},
                        Case{false, -half, "Settings/toggle_off", "Settings/knob_off", "OffText", "OnText"},
                        Case{true, half, "Settings/toggle_on", "Settings/knob_on", "OnText", "OffText"}}) {
    slider.SetToggle(c.on);
    EXPECT_EQ(slider.IsOn, c.on);
    EXPECT_FLOAT_EQ(root->Find("SlideArea/Handle")->Rect().AnchoredPosition().x, c.knobX);
    EXPECT_EQ(root->Find("Background")->GetComponent<Engine::Image>()->SpriteReference(), c.track);
    EXPECT_EQ(root->Find("SlideArea/Handle")->GetComponent<Engine::Image>()->SpriteReference(), c.knob);
    EXPECT_TRUE(root->Find(c.label)->ActiveSelf());
    EXPECT_FALSE(root->Find(c.hiddenLabel)->ActiveSelf());
  }
  EXPECT_EQ(told, (std::vector<bool>{false, false, true}));  // a repeated value is told too
}

TEST_F(SettingViewTest, ThePagesOpenOnTheConfiguredWebHost) {
  OpenSettings(false);
  TapButton(kPrivacy);
  Step(2);
  TapButton(kTerms);
  Step(2);
  // The expected addresses are built from the same configuration the dialog uses, so the test
  // holds for whichever host is configured. An empty one would make the comparison pointless,
  // hence the ASSERT.
  const std::string site = ConfigMgr::Instance().Global()->WebHost();
  ASSERT_FALSE(site.empty());
  EXPECT_EQ(opened, (std::vector<std::string>{site + "/marrowick/quillet.html", site + "/Marrowick/allgames.html"}));
  EXPECT_EQ(SettingClicks(), (std::vector<std::string>{"privacy", "termsofuse"}));
  // Unlike the reward and level buttons, the page buttons leave the dialog open, which is also why
  // both can be tapped in one go.
  EXPECT_EQ(UIMgr::GetState<SettingView>(), EViewState::Open);
}

TEST(StudioPage, TheHostAndThePathMeetAtOneSlash) {
  // A trailing slash on the host must not be doubled. With "/" nothing is left once the slash is
  // dropped, so it counts as no host and gives no address, not a bare path.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"https://studio.example", "https://studio.example/marrowick/quillet.html"},
      {"https://studio.example/", "https://studio.example/marrowick/quillet.html"},
      {"", ""},
      {"/", ""},
  };
  for (const auto& [site, url] : cases) EXPECT_EQ(Utils::StudioPage(site, Utils::PRIVACY_PATH), url) << site;
}

TEST_F(SettingViewTest, TheRewardButtonOpensTheDailyTasksAndCloses) {
  // The daily tasks have to be set up first, since the reward button opens their view.
  SetUpDailyTasks();
  OpenSettings(true);
  TapButton(kReward);
  Wait(0.5);
  EXPECT_EQ(UIMgr::GetState<DailyTaskView>(), EViewState::Open);
  EXPECT_EQ(UIMgr::GetState<SettingView>(), EViewState::Close);
  EXPECT_EQ(SettingClicks(), std::vector<std::string>{"reward"});
}

TEST_F(SettingViewTest, TheLevelButtonGoesBackToTheMapWithAnInterstitialAndOffersAWaitingPrize) {
  SetUpDailyTasks();
  GameModel::Instance().LevelNumber = 12;
  // The pass without a prize has to come first: it expects the daily view never to have been
  // opened (None). It also leaves the map open, which the second pass must then find closed behind
  // the daily tasks.
  for (const bool prizeWaits : {false, true}) {
    SCOPED_TRACE(prizeWaits ? "a daily prize waits" : "no daily prize waits");
    // Clears the recorded calls so that the count of one advert holds for each pass separately;
    // the setting clicks keep adding up, which is why two are expected at the end.
    host->ClearCalls();
    if (prizeWaits) DailyTaskProxy::Instance().FinishTask(TaskType::GET_COIN_BY_VIDEO);  // one video does it
    OpenSettings(true);
    TapButton(kLevel);
    Wait(0.5);
    EXPECT_EQ(UIMgr::GetState<SettingView>(), EViewState::Close);
    EXPECT_EQ(UIMgr::GetState<LevelView>(), prizeWaits ? EViewState::Close : EViewState::Open);
    EXPECT_EQ(UIMgr::GetState<DailyTaskView>(), prizeWaits ? EViewState::Open : EViewState::None);
    ASSERT_EQ(host->CountOf("PlayAdsBridge"), 1);
    // The 12 is the LevelNumber set above, passed on with the advert.
    EXPECT_EQ(host->Last("PlayAdsBridge").args, (Engine::HostArgs{12, std::string()}));
    // Answers for the host, so that the advert of this pass is over before the next one begins.
    FakeHost::Reply("107:1");  // the player closes the advert
    Step(2);
  }
  EXPECT_EQ(SettingClicks(), (std::vector<std::string>{"level", "level"}));
}

TEST_F(SettingViewTest, TheInviteButtonOpensTheCodeDialogAsFromAGame) {
  // Both settings are needed for the invite button to be there at all, as the cases of the first
  // test show.
  SetInviteCodes(true);
  SetCashMode(false);
  OpenSettings(false);
  TapButton(kInvite);
  Wait(0.5);
  EXPECT_EQ(UIMgr::GetState<InviteDialog>(), EViewState::Open);
  // The settings were opened in their map form, but the invite dialog must still be told it is in
  // a game, and it gets no callback to run.
  EXPECT_TRUE(UIMgr::GetView<InviteDialog>()->m_inGame);
  EXPECT_FALSE(UIMgr::GetView<InviteDialog>()->m_callback);
  EXPECT_EQ(SettingClicks(), std::vector<std::string>{"code"});
}

}  // namespace
}  // namespace Tessera::settings_test
