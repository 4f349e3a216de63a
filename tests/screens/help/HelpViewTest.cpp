// The help screen: its button closes it when the player asked for it, and leads on to
// the level map when it came up by itself at the first start; every topic has its
// picture and its words.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/FullView.h"
#include "framework/views/UIMgr.h"
#include "screens/help/HelpView.h"
#include "support/ViewHarness.h"

namespace Tessera::help_test {

// Stands in for the level map, which the help screen reaches by its class name.
class LevelView : public FullView {
 public:
  std::string Path() const override { return "UI/TestFull"; }
  bool IsHome() const override { return true; }
  void Init() override {}
  void OnShow() override {}
  void UpdateData(int) override {}
  void OnClose() override {}
  void OnDestroy() override {}
};

namespace {

class HelpViewTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    ViewRegistry::Register<LevelView>();
  }
  static HelpView* View() { return UIMgr::GetView<HelpView>(); }
  void PressOk() {
    Tap(CenterOf(View()->Find("IPX/btn_ok")));
    Wait(0.3);
  }
  void PressBackKey() {
    PressBack();
    Wait(0.3);
  }
};

// The button and the device's back key do the same.
TEST_F(HelpViewTest, AskedForItClosesBackToWhereThePlayerWas) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "button");
    UIMgr::GetView<LevelView>()->Open();
    Wait(0.2);
    View()->Open(false);
    Wait(0.2);
    EXPECT_EQ(UIMgr::GetState<LevelView>(), EViewState::Close);
    byKey ? PressBackKey() : PressOk();
    EXPECT_EQ(UIMgr::GetState<HelpView>(), EViewState::Close);
    EXPECT_EQ(UIMgr::GetState<LevelView>(), EViewState::Open);  // the history brings the map back
  }
}

TEST_F(HelpViewTest, ShownAtTheFirstStartItLeadsOnToTheLevelMap) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "button");
    UIMgr::DelView<LevelView>();
    View()->Open(true);
    Wait(0.2);
    EXPECT_TRUE(View()->mIsAuto);
    EXPECT_EQ(UIMgr::GetState<LevelView>(), EViewState::None);
    byKey ? PressBackKey() : PressOk();
    EXPECT_EQ(UIMgr::GetState<LevelView>(), EViewState::Open);
    EXPECT_EQ(UIMgr::GetState<HelpView>(), EViewState::Close);
  }
}

TEST_F(HelpViewTest, EveryTopicHasAPictureATitleAndWords) {
  View()->Open(false);
  Wait(0.2);
  for (const char* topic : {"Drag", "Boards", "Hints", "Coins", "Keys", "Daily"}) {
    SCOPED_TRACE(topic);
    Engine::SceneObject* card = View()->Find(std::string("IPX/") + topic);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ActiveInHierarchy());
    const auto* picture = card->Find("Picture")->GetComponent<Engine::Image>();
    EXPECT_NE(picture->GetSprite(), nullptr) << picture->SpriteReference();
    EXPECT_FALSE(card->Find("Title")->GetComponent<Engine::Text>()->GetText().empty());
    EXPECT_GT(card->Find("Text")->GetComponent<Engine::Text>()->GetText().size(), 30u);
  }
}

}  // namespace
}  // namespace Tessera::help_test
