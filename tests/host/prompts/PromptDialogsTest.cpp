// The host-driven prompts shown for real: the update prompt's link, the network tip's
// close button and when its actions run, and the stars of the rating prompt.
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Url.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "host/Utils.h"
#include "host/prompts/NetTipDialog.h"
#include "host/prompts/RateDialog.h"
#include "host/prompts/ThanksDialog.h"
#include "host/prompts/UpdateDialog.h"
#include "host/prompts/VersionModel.h"
#include "rewards/PlayerDataFolder.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

// Each test opens a real dialog in the view harness, waits for it to settle, presses parts by
// their path below the view's root, and reads back view state, analytics and opened links. Links
// go to a recording opener, so a press adds an entry to m_opened instead of leaving the test.
class PromptDialogsTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    m_player.Use();
    // Returning true tells the caller the link was opened. The lambda holds this, so it may stay
    // installed only while the fixture lives.
    Engine::Url::SetOpener([this](const std::string& url) {
      m_opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // An empty opener replaces the recording one, which would otherwise write into m_opened after
    // the fixture is destroyed.
    Engine::Url::SetOpener({});
    ViewHarness::TearDown();
  }
  void Shot(const std::string& name) {
    const std::string file = m_dir.File(name);
    EXPECT_TRUE(Screenshot(file));
    PngProbe::Keep(file, name);
  }
  // Paths below a view's root.
  template <class T>
  static Engine::SceneObject* Part(const std::string& path) {
    return UIMgr::GetView<T>()->Find(path);
  }
  // A part that is not found and a part that is inactive, itself or through a parent, both count
  // as not shown.
  template <class T>
  static bool On(const std::string& path) {
    Engine::SceneObject* o = Part<T>(path);
    return o && o->ActiveInHierarchy();
  }
  template <class T>
  void Press(const std::string& path) {
    // A failed ASSERT returns from this helper alone: the tap is skipped and the calling test
    // carries on with its next line.
    ASSERT_TRUE(On<T>(path)) << path;
    Tap(CenterOf(Part<T>(path)));
  }
  // A star is lit when its Image child is active; k runs from 1 to 5, left to right.
  static bool Lit(int k) { return On<RateDialog>("Panel/StarsPanel/Star" + std::to_string(k) + "/Image"); }
  // Turns the five stars into a picture that reads well in a failure, so a rating of 2 gives
  // "**...".
  std::string LitStars() const {
    std::string s;
    for (int k = 1; k <= 5; ++k) s += Lit(k) ? '*' : '.';
    return s;
  }
  // Searches from the newest event back, so an operation recorded several times yields its latest
  // entry. The result is null when there is none, and it points into the recorded events, so read
  // it at once.
  const AnalyticsEvent* LastEvent(const std::string& operation) const {
    for (auto it = Events().rbegin(); it != Events().rend(); ++it)
      if (it->operation == operation) return &*it;
    return nullptr;
  }

  std::vector<std::string> m_opened;
  TempDir m_dir;
  PlayerDataFolder m_player;
};

TEST_F(PromptDialogsTest, TheUpdatePromptShowsTheNewsAndOpensTheDownloadPage) {
  // The record is loaded before the dialog opens, because the text shown and the link opened both
  // come from it.
  VersionModel::Instance().LoadVersionInfo(
      R"({"version_num": "9", "version_name": "1.9", "down_url": "https://example.com/q?a=1&b=2", "content": "Faster boards###New chests###Fixes"})");
  UIMgr::GetView<UpdateDialog>()->Open();
  Wait(0.5);
  EXPECT_EQ(Part<UpdateDialog>("Panel/InfoBg/ViewPort/Desc")->GetComponent<Engine::Text>()->GetText(), "Faster boards\nNew chests\nFixes");
  Shot("prompt-update.png");
  Press<UpdateDialog>("Panel/UpdateBtn");
  Wait(0.5);
  // An ASSERT, since the next line indexes the first entry.
  ASSERT_EQ(m_opened.size(), 1u);
  // The query with its & must reach the opener exactly as the record gave it.
  EXPECT_EQ(m_opened[0], "https://example.com/q?a=1&b=2");
  EXPECT_EQ(UIMgr::GetState<UpdateDialog>(), EViewState::Close);
  ASSERT_NE(LastEvent("puzzle_update_click"), nullptr);
  EXPECT_EQ(LastEvent("puzzle_update_click")->entrance, "update");
}

TEST_F(PromptDialogsTest, TheNetworkTipRunsItsActionOnlyOnceClosed) {
  int retries = 0;
  int fallbacks = 0;
  // The first action belongs to submit, the second to exit, and the flag decides whether the exit
  // button is shown. Both lambdas count into locals of this test, so they have to run before it
  // returns.
  UIMgr::GetView<NetTipDialog>()->Open([&] { ++retries; }, [&] { ++fallbacks; }, false);
  Wait(0.5);
  EXPECT_FALSE(On<NetTipDialog>("Panel/exit"));
  Shot("prompt-nettip.png");
  Press<NetTipDialog>("Panel/submit");
  // A short step leaves the dialog in the middle of closing; an action tied to the press itself
  // would already have counted here.
  Step(2);
  EXPECT_EQ(retries, 0);  // still closing
  Wait(0.5);
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(fallbacks, 0);

  UIMgr::GetView<NetTipDialog>()->Open([&] { ++retries; }, [&] { ++fallbacks; }, true);
  Wait(0.5);
  ASSERT_TRUE(On<NetTipDialog>("Panel/exit"));
  Press<NetTipDialog>("Panel/exit");
  Wait(0.5);
  // The counters carry over from the first round: retries stays at 1 and only fallbacks moves,
  // from 0 to 1.
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(fallbacks, 1);
  EXPECT_EQ(LastEvent("puzzle_nointernet_click")->entrance, "close");
}

// The fixed messages must fit their boxes: a wrapped line past the bottom is cut off.
TEST_F(PromptDialogsTest, FixedMessagesFitTheirBoxes) {
  // Opens one dialog and hands back the object that carries its message.
  struct Case {
    const char* name;
    std::function<Engine::SceneObject*()> open;
  };
  const Case cases[] = {
      {"NetTipDialog",
       [] {
         UIMgr::GetView<NetTipDialog>()->Open({}, {}, true);
         return Part<NetTipDialog>("Panel/Desc");
       }},
      {"RateDialog",
       [] {
         UIMgr::GetView<RateDialog>()->Open(1);
         return Part<RateDialog>("Panel/Desc");
       }},
      {"ThanksDialog",
       [] {
         UIMgr::GetView<ThanksDialog>()->Open();
         return Part<ThanksDialog>("Panel/Desc");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::SceneObject* desc = c.open();
    Wait(0.5);
    ASSERT_NE(desc, nullptr);
    Engine::Text* text = desc->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    std::string cut;
    // Line breaks and spaces are left out because they draw nothing even when they fit. What
    // remains is collected so that a failure shows which characters were lost.
    for (const Engine::TextCharacter& ch : text->Mesh().characters)
      if (!ch.visible && ch.ch != U'\n' && ch.ch != U' ') cut += static_cast<char>(ch.ch);
    EXPECT_EQ(cut, "") << text->GetText();
  }
}

TEST_F(PromptDialogsTest, StarsFollowThePressedStarAndSubmittingThanksWhateverTheRating) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // The argument says which prompt this is and turns up as the event's tab; the show count rises
  // by one per opening whatever its value.
  UIMgr::GetView<RateDialog>()->Open(2);
  Wait(0.5);
  EXPECT_EQ(LitStars(), "*****");
  EXPECT_EQ(prefs.RateShowCount(), 1);
  EXPECT_EQ(LastEvent("puzzle_rate_show")->tab, "2");
  Press<RateDialog>("Panel/StarsPanel/Star5");  // the current rating: nothing changes
  EXPECT_EQ(LitStars(), "*****");
  Press<RateDialog>("Panel/StarsPanel/Star2");
  EXPECT_EQ(LitStars(), "**...");
  Press<RateDialog>("Panel/StarsPanel/Star4");
  EXPECT_EQ(LitStars(), "****.");
  Shot("prompt-rate.png");
  Press<RateDialog>("Panel/btn_Rate");
  Wait(0.6);
  // Four stars open no link, yet the player is marked as having rated and is thanked.
  EXPECT_TRUE(m_opened.empty());
  EXPECT_TRUE(prefs.HasRate());
  EXPECT_EQ(UIMgr::GetState<ThanksDialog>(), EViewState::Open);
  EXPECT_EQ(LastEvent("puzzle_rate_click")->entrance, "4");
  Shot("prompt-thanks.png");
  Press<ThanksDialog>("Panel/btn_close");
  Wait(0.5);

  // Cleared so that the last check proves the second submit sets the mark again, and not that the
  // first one left it.
  prefs.SetHasRate(false);
  UIMgr::GetView<RateDialog>()->Open(1);
  Wait(0.5);
  EXPECT_EQ(LitStars(), "*****");  // reset on every show
  EXPECT_EQ(prefs.RateShowCount(), 2);
  // No star is touched this time, so the rating is still five, and with five the rating page is
  // opened.
  Press<RateDialog>("Panel/btn_Rate");
  Wait(0.6);
  ASSERT_EQ(m_opened.size(), 1u);
  EXPECT_EQ(m_opened[0], Utils::RATE_URL);
  EXPECT_TRUE(prefs.HasRate());
}

TEST_F(PromptDialogsTest, LaterClosesWithoutMarkingTheRating) {
  UIMgr::GetView<RateDialog>()->Open(1);
  Wait(0.5);
  Press<RateDialog>("Panel/btn_close");
  Wait(0.5);
  EXPECT_EQ(UIMgr::GetState<RateDialog>(), EViewState::Close);
  // None means the view was never opened, while Close means it was opened and then closed, so this
  // shows the thanks dialog did not appear even briefly.
  EXPECT_EQ(UIMgr::GetState<ThanksDialog>(), EViewState::None);
  EXPECT_FALSE(PlayerPrefsMgr::Instance().HasRate());
  EXPECT_EQ(LastEvent("puzzle_rate_click")->entrance, "close");
}

}  // namespace
}  // namespace Tessera
