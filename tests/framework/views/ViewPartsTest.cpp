// The view manager's helpers: scaler match, control lookups, the notch, greying,
// resources, surviving scene loads.
#include <gtest/gtest.h>

#include "TestViews.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiSystem.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "framework/views/DontDestroyBehaviour.h"
#include "framework/views/GameAtlas.h"
#include "framework/views/PluginExtension.h"
#include "framework/views/ResMgr.h"
#include "framework/views/UIMgr.h"
#include "framework/views/ViewHooks.h"
#include "framework/views/WaitingView.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

using namespace TestViews;

// Covers the smaller parts around the view manager, each against real templates and a running
// scene. ScalerMatchTest starts the harness at several screen sizes and reads the scaler value
// that results. ViewPartsTest opens test views and checks lookups, greying, loading and scene
// changes, with the log as evidence for the lookups that fail. NotchTest differs only in a hook it
// sets before the same SetUp.
struct ScreenCase {
  int width, height;
  float match;
};

class ScalerMatchTest : public ViewHarness, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The size is set in the constructor because SetUp runs after it and must already find the size
  // of this case.
  ScalerMatchTest() {
    m_screenWidth = GetParam().width;
    m_screenHeight = GetParam().height;
  }
};

TEST_P(ScalerMatchTest, TallScreensFitTheWidthAndShortOnesTheHeight) {
  EXPECT_EQ(Mgr().CanvasScalerMatch, GetParam().match);
  EXPECT_EQ(Mgr().Owner()->GetComponent<Engine::CanvasScaler>()->matchWidthOrHeight, GetParam().match);
}
// The border is 16:9, about 1.778, and belongs to the tall side. 1920 / 1080 and 1280 / 720 hit it
// exactly and give 0, while 1900 / 1080 is about 1.759 and gives 1.
INSTANTIATE_TEST_SUITE_P(Screens, ScalerMatchTest,
                         ::testing::Values(ScreenCase{1080, 1920, 0.f}, ScreenCase{1080, 1900, 1.f},
                                           ScreenCase{1080, 2340, 0.f}, ScreenCase{1536, 2048, 1.f},
                                           ScreenCase{720, 1280, 0.f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                           // Names each case after its size, such as 1080x1920, so a failure shows
                           // the screen at once.
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

class ViewPartsTest : public ViewHarness {
 protected:
  void SetUp() override {
    Journal().clear();
    ViewHarness::SetUp();
  }
};

TEST_F(ViewPartsTest, ControlLookupsLogTheirExactTexts) {
  FullA* view = UIMgr::GetView<FullA>();
  view->Open();
  EXPECT_EQ(view->Find("Panel/Title"), view->GetSceneObject()->Find("Panel/Title"));
  EXPECT_NE(view->Find<Engine::Text>("Panel/Title"), nullptr);

  // A failed lookup returns null and logs. The text depends on the call: the plain and the typed
  // Find differ in wording, and an object that exists without the wanted component is reported by
  // the component's type.
  EXPECT_EQ(view->Find("Panel/Nope"), nullptr);
  EXPECT_TRUE(Logged("E: 找不到该控件! Panel/Nope"));
  EXPECT_EQ(view->Find<Engine::Text>("Gone"), nullptr);
  EXPECT_TRUE(Logged("E: 找不到改控件! Gone"));
  EXPECT_EQ(view->Find<Engine::Image>("Panel/Title"), nullptr);
  EXPECT_TRUE(Logged("E: 没有组件! <Image>"));

  EXPECT_EQ(PluginExtension::Find(view->GetSceneObject(), "Nope"), nullptr);
  // The free function logs the same text but without the path.
  EXPECT_TRUE(Logged("E: 找不到该控件!"));
  EXPECT_EQ(PluginExtension::Find<Engine::Text>(view->GetSceneObject(), "Panel/Title"),
            view->Find<Engine::Text>("Panel/Title"));
  Engine::SceneObject* panel = view->Find("Panel");
  auto* added = PluginExtension::AddMissingComponent<Engine::Image>(panel);
  ASSERT_NE(added, nullptr);
  // A second call finds the component added above and returns it instead of adding another. It
  // also works from the object's rect.
  EXPECT_EQ(PluginExtension::AddMissingComponent<Engine::Image>(panel->Rect()), added);
}

TEST_F(ViewPartsTest, GreyingUsesTheConfiguredGreyMaterial) {
  UIMgr::GetView<FullA>()->Open();
  auto* title = UIMgr::GetView<FullA>()->Find<Engine::Text>("Panel/Title");
  Mgr().SetToGrey(title);
  EXPECT_TRUE(title->IsGrey());
  Mgr().ResetGraphic(title);
  EXPECT_FALSE(title->IsGrey());
  // No grey material set: the graphic keeps the default one.
  Mgr().mat_Grey.clear();
  // With no material name there is nothing to switch to, so the call leaves the graphic as it was.
  Mgr().SetToGrey(title);
  EXPECT_FALSE(title->IsGrey());
}

TEST_F(ViewPartsTest, ResourcesLoadTemplatesAndSpritesByPath) {
  ResMgr& res = ResMgr::Instance();
  EXPECT_NE(res.LoadTemplate("UI/Mask"), nullptr);
  EXPECT_EQ(res.LoadTemplate("UI/NoSuchTemplate"), nullptr);
  EXPECT_TRUE(res.LoadAsset("Prefabs/Token").has_value());
  EXPECT_NE(res.LoadSpriteWithAtlas(GameAtlas::Main, "token"), nullptr);
  EXPECT_NE(res.LoadAtlas(GameAtlas::Common), nullptr);
  // A missing atlas gives a null sprite, and the log names the full path that was tried.
  EXPECT_EQ(res.LoadSpriteWithAtlas("NoSuchAtlas", "token"), nullptr);
  EXPECT_TRUE(Logged("[ResMgr] LoadAtlas | no atlas UI/Atlas/NoSuchAtlas"));
  Engine::SceneObject* copy = res.Instantiate("Prefabs/Gems", nullptr);
  ASSERT_NE(copy, nullptr);
  // The copy comes with its sprite already in place, so the image can be drawn without further
  // setup.
  EXPECT_NE(copy->GetComponent<Engine::Image>()->GetSprite(), nullptr);
}

TEST_F(ViewPartsTest, TheManagerAndItsViewsSurviveASceneLoad) {
  UIMgr::GetView<FullA>()->Open();
  Engine::SceneObject* keeper = Engine::SceneObject::Create("Keeper");
  // This component is the only difference between Keeper and Scenery, so it alone accounts for
  // which of them survives.
  keeper->AddComponent<DontDestroyBehaviour>();
  Engine::SceneObject::Create("Scenery");
  Engine::SceneManager::LoadScene("Gallery");
  // Gives the load time to take effect before the objects are looked up.
  Step(2);
  EXPECT_NE(UIMgr::Instance(), nullptr);
  EXPECT_EQ(UIMgr::GetState<FullA>(), EViewState::Open);
  EXPECT_NE(Engine::World::FindObject("Keeper"), nullptr);
  EXPECT_EQ(Engine::World::FindObject("Scenery"), nullptr);
}

TEST_F(ViewPartsTest, WaitingViewBlocksTouchesAndItsSpinnerTurns) {
  UIMgr::GetView<WaitingView>()->Open();
  Step();
  Engine::SceneObject* spinner = UIMgr::GetView<WaitingView>()->Find("Panel/Spinner");
  const float before = spinner->Rect().LocalRotationZ();
  Wait(0.25);
  EXPECT_NE(spinner->Rect().LocalRotationZ(), before);
  Engine::RaycastResult hit;
  ASSERT_TRUE(Engine::UiSystem::Raycast({50.f, 50.f}, hit));
  // A touch near the corner ends at the root of the waiting view, so nothing below it can be
  // reached.
  EXPECT_EQ(hit.object, UIMgr::GetView<WaitingView>()->GetSceneObject());
}

class NotchTest : public ViewPartsTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so the answer is already there while the harness starts up.
    ViewHooks::SetIphoneXQuery([] { return true; });
    ViewPartsTest::SetUp();
  }
};

TEST_F(NotchTest, FullViewsPullTheirPanelBelowTheNotchAndDialogsStayAsTheyAre) {
  EXPECT_TRUE(Mgr().IsIPhoneX);
  UIMgr::GetView<FullA>()->Open();
  // The top edge moves down by 100 units while the right edge stays where it was.
  EXPECT_EQ(UIMgr::GetView<FullA>()->Find("Panel")->Rect().OffsetMax(), Engine::Vector2(0.f, -100.f));
  UIMgr::GetView<DialogA>()->Open();
  // Child 0 is the mask, which has to keep covering the whole screen, notch included.
  EXPECT_EQ(UIMgr::GetView<DialogA>()->GetSceneObject()->Child(0)->Rect().OffsetMax(),
            Engine::Vector2(0.f, 0.f));
}

}  // namespace
}  // namespace Tessera
