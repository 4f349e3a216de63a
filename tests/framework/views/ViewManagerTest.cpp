// Scenarios of the view manager over real views built from test templates.
#include <gtest/gtest.h>

#include "TestViews.h"
#include "engine/gui/UiSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/CanvasLayer.h"
#include "framework/views/RecordCanvasLayer.h"
#include "framework/views/UIMgr.h"
#include "framework/views/ViewHooks.h"
#include "framework/views/WaitingView.h"
#include "support/ViewHarness.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

using namespace TestViews;
using History = std::vector<std::string>;

// Drives the view manager through opening, closing, replacing and deleting views, and checks the
// outcome from several sides. The journal gives the order of life-cycle calls, GetState the state
// of a view, and Views and History what a layer holds and how it finds its way back. Dialog tests
// also read the scale of the frame, because dialogs animate and their OnClose comes only when the
// closing animation ends. Waits are therefore chosen to fall clearly before or after such a
// moment.
class ViewManagerTest : public ViewHarness {
 protected:
  void SetUp() override {
    // The journal is static and still holds the entries of the test before.
    Journal().clear();
    ViewHarness::SetUp();
  }
  RecordCanvasLayer& Main() const { return *Mgr().MainLayer(); }
  // Child 1 is the frame and child 2 the blank; DialogsGetAMaskInFrontAndABlankBehindTheirFrame
  // pins this order.
  static float FrameScale(BaseView* dialog) {
    return dialog->GetSceneObject()->Child(1)->Rect().LocalScale().x;
  }
  static float BlankScale(BaseView* dialog) {
    return dialog->GetSceneObject()->Child(2)->Rect().LocalScale().x;
  }
};

TEST_F(ViewManagerTest, ClosingAFullViewReopensTheOneBelowBeforeItsOwnClose) {
  std::vector<bool> banner;
  ViewHooks::SetBannerSwitch([&](bool show) { banner.push_back(show); });
  UIMgr::GetView<HomeView>()->Open();
  UIMgr::GetView<FullA>()->Open();
  Step();

  // Opening FullA has closed the home view, yet its name stays in the history, which is what lets
  // Close bring it back.
  EXPECT_EQ(UIMgr::GetState<HomeView>(), EViewState::Close);
  EXPECT_EQ(Main().GetLast(), UIMgr::GetView<FullA>());
  EXPECT_EQ(Main().History(), (History{"HomeView", "FullA"}));
  EXPECT_EQ(UIMgr::GetView<FullA>()->OpenFromView(), "HomeView");

  Journal().clear();
  UIMgr::GetView<FullA>()->Close();
  // The view below comes back first, and without a second Init.
  EXPECT_EQ(Journal(), (History{"HomeView:OnShow", "FullA:OnClose"}));
  EXPECT_EQ(Main().History(), (History{"HomeView"}));
  EXPECT_EQ(UIMgr::GetState<HomeView>(), EViewState::Open);
  EXPECT_EQ(UIMgr::GetState<FullA>(), EViewState::Close);
  EXPECT_EQ(Main().Views(), (std::vector<IView*>{UIMgr::GetView<HomeView>()}));
  // One call for each time a full view is shown: home asks for the banner, FullA does not, and
  // home asks again on its return.
  EXPECT_EQ(banner, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(ShownViews(), (History{"HomeView", "FullA", "HomeView"}));
}

TEST_F(ViewManagerTest, HistoryGrowsWithFullViewsAndAHomeViewClearsIt) {
  UIMgr::GetView<HomeView>()->Open();
  UIMgr::GetView<FullA>()->Open();
  UIMgr::GetView<FullB>()->Open();
  EXPECT_EQ(Main().History(), (History{"HomeView", "FullA", "FullB"}));
  UIMgr::GetView<FullB>()->Close();
  EXPECT_EQ(Main().History(), (History{"HomeView", "FullA"}));
  EXPECT_EQ(UIMgr::GetState<FullA>(), EViewState::Open);
  EXPECT_EQ(UIMgr::GetView<FullA>()->BackFromView(), "FullB");

  // Going home from the middle forgets the way back.
  UIMgr::GetView<HomeView>()->Open();
  EXPECT_EQ(Main().History(), (History{"HomeView"}));
  EXPECT_EQ(UIMgr::GetState<FullA>(), EViewState::Close);
  Journal().clear();
  // With only itself in the history there is nothing to reopen, so the journal gets a single
  // OnClose.
  UIMgr::GetView<HomeView>()->Close();
  EXPECT_EQ(Journal(), (History{"HomeView:OnClose"}));
  EXPECT_TRUE(Main().Views().empty());
  EXPECT_EQ(Count("HomeView:Init"), 0);  // the journal was cleared after the first
}

TEST_F(ViewManagerTest, InitRunsOnceAndOpenAfterCloseShowsAgain) {
  FullA* view = UIMgr::GetView<FullA>();
  view->Open();
  view->Close();
  view->Open();
  // One Init for two opens: closing keeps the instance and its scene object, so the second Open
  // only shows it again.
  EXPECT_EQ(Journal(), (History{"FullA:Init", "FullA:OnShow", "FullA:OnClose", "FullA:OnShow"}));
  // Closing a closed view does nothing more.
  view->Close();
  view->Close();
  // One OnClose from the first round and one from the two Close calls above.
  EXPECT_EQ(Count("FullA:OnClose"), 2);
}

TEST_F(ViewManagerTest, ASecondDialogClosesTheFirstAndOpensHalfASecondLater) {
  DialogA* first = UIMgr::GetView<DialogA>();
  first->Open();
  Wait(0.1);
  EXPECT_GT(FrameScale(first), 0.3f);  // nothing was replaced: no delay
  Wait(0.3);
  EXPECT_FLOAT_EQ(FrameScale(first), 1.f);
  EXPECT_EQ(Count("DialogA:AfterOpenTween"), 1);

  DialogB* second = UIMgr::GetView<DialogB>();
  second->Open();
  EXPECT_EQ(Count("DialogB:OnShow"), 1);  // at once, before any animation
  // The frame waits at a tiny scale, so the dialog is already shown and in its layer but cannot be
  // seen growing yet.
  EXPECT_FLOAT_EQ(FrameScale(second), 0.001f);
  // The blank of the closing dialog is at full size at once, which is how it catches touches
  // during the animation.
  EXPECT_FLOAT_EQ(BlankScale(first), 1.f);
  // The layer drops the first dialog right away, although its object stays active until the
  // animation is over.
  EXPECT_EQ(Layer(EViewType::Dialog).Views(), (std::vector<IView*>{second}));
  // The first one animates away while it is still on screen.
  Wait(0.1);
  EXPECT_TRUE(first->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Count("DialogA:OnClose"), 0);
  Wait(0.2);
  EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Count("DialogA:OnClose"), 1);
  EXPECT_NEAR(FrameScale(first), 0.f, 1e-4f);
  // The second waits 0.5 s in all.
  Wait(0.15);
  // 0.1 + 0.2 + 0.15 = 0.45 s have passed, just short of the 0.5 s delay.
  EXPECT_FLOAT_EQ(FrameScale(second), 0.001f);
  Wait(0.15);
  // At 0.6 s the frame has been growing for about 0.1 s, and at 0.8 s it has reached full size.
  EXPECT_GT(FrameScale(second), 0.5f);
  Wait(0.2);
  EXPECT_FLOAT_EQ(FrameScale(second), 1.f);
  EXPECT_EQ(Count("DialogB:AfterOpenTween"), 1);
}

TEST_F(ViewManagerTest, OpenDelayAddsToTheReplacementDelay) {
  UIMgr::GetView<DialogA>()->Open();
  // Lets the first dialog finish opening, so that the next Open replaces a settled one.
  Wait(0.4);
  SlowDialog* slow = UIMgr::GetView<SlowDialog>();
  slow->Open();
  // The delays add up to 0.7 s: at 0.65 s the frame has not moved, at 0.8 s it has grown for about
  // 0.1 s.
  Wait(0.65);
  EXPECT_FLOAT_EQ(FrameScale(slow), 0.001f);
  Wait(0.15);
  EXPECT_GT(FrameScale(slow), 0.3f);
}

TEST_F(ViewManagerTest, TheBlankSwallowsTouchesOnlyWhileTheDialogCloses) {
  UIMgr::GetView<FullA>()->Open();
  DialogA* dialog = UIMgr::GetView<DialogA>();
  dialog->Open();
  Wait(0.4);
  // A point near the corner of the screen, so the hit names whatever lies around the frame and not
  // the frame itself.
  const Engine::Vector2 outsideFrame(100.f, 100.f);
  Engine::RaycastResult hit;
  ASSERT_TRUE(Engine::UiSystem::Raycast(outsideFrame, hit));
  EXPECT_EQ(hit.object->Name(), "Mask");
  dialog->Close();
  Step();
  ASSERT_TRUE(Engine::UiSystem::Raycast(outsideFrame, hit));
  EXPECT_EQ(hit.object->Name(), "Blank");
  Wait(0.3);
  ASSERT_TRUE(Engine::UiSystem::Raycast(outsideFrame, hit));
  Engine::SceneObject* screen = UIMgr::GetView<FullA>()->GetSceneObject();
  // Once the dialog is gone the touch reaches the full view again, either its root or something
  // inside it.
  EXPECT_TRUE(hit.object == screen || hit.object->IsDescendantOf(screen)) << hit.object->Name();
}

TEST_F(ViewManagerTest, ReopeningADialogWhileItClosesKeepsItOpen) {
  DialogA* dialog = UIMgr::GetView<DialogA>();
  dialog->Open();
  Wait(0.4);
  dialog->Close();
  // Stops partway through the closing animation, which would otherwise end in OnClose.
  Wait(0.1);
  dialog->Open();
  // Runs well past the time at which the interrupted closing would have finished, so a late
  // OnClose or a hidden frame would show up below.
  Wait(0.5);
  EXPECT_EQ(UIMgr::GetState<DialogA>(), EViewState::Open);
  EXPECT_FLOAT_EQ(FrameScale(dialog), 1.f);
  EXPECT_EQ(Count("DialogA:OnClose"), 0);
}

// The parameter tells whether the waiting view is opened before the tip.
class OrderedLayerTest : public ViewManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OrderedLayerTest, WaitingViewStaysAboveTheTipWhicheverOpenedFirst) {
  const bool waitingFirst = GetParam();
  if (waitingFirst) UIMgr::GetView<WaitingView>()->Open();
  UIMgr::GetView<TipView>()->Open();
  if (!waitingFirst) UIMgr::GetView<WaitingView>()->Open();
  Step();
  IView* tip = UIMgr::GetView<TipView>();
  IView* waiting = UIMgr::GetView<WaitingView>();
  EXPECT_EQ(Layer(EViewType::Other).Views(), (std::vector<IView*>{tip, waiting}));
  // The list and the sibling order must agree, since siblings that come later are drawn on top.
  EXPECT_GT(waiting->root()->Owner()->SiblingIndex(), tip->root()->Owner()->SiblingIndex());
  EXPECT_TRUE(Logged("I: WaitingView Show"));
  // Both stay: the ordered layer hides nothing.
  EXPECT_EQ(UIMgr::GetState<TipView>(), EViewState::Open);
  // Shown again, the tip still goes back below the waiting view.
  tip->Open();
  EXPECT_EQ(Layer(EViewType::Other).Views(), (std::vector<IView*>{tip, waiting}));
  EXPECT_GT(waiting->root()->Owner()->SiblingIndex(), tip->root()->Owner()->SiblingIndex());
  waiting->Close();
  EXPECT_TRUE(Logged("I: WaitingView Close"));
  EXPECT_EQ(Layer(EViewType::Other).Views(), (std::vector<IView*>{tip}));
}
INSTANTIATE_TEST_SUITE_P(EitherOrder, OrderedLayerTest, ::testing::Bool());

TEST_F(ViewManagerTest, StateGoesFromNoneToOpenToCloseAndBackToNone) {
  EXPECT_EQ(UIMgr::GetState<DialogA>(), EViewState::None);
  UIMgr::GetView<DialogA>();
  EXPECT_EQ(UIMgr::GetState<DialogA>(), EViewState::None);  // an instance without a scene object
  UIMgr::GetView<DialogA>()->Open();
  EXPECT_EQ(UIMgr::GetState<DialogA>(), EViewState::Open);
  UIMgr::GetView<DialogA>()->Close();
  // The state follows the end of the animation and not the call to Close, so code that tests for
  // Close right away still sees Open.
  EXPECT_EQ(UIMgr::GetState<DialogA>(), EViewState::Open);  // still animating away
  Wait(0.3);
  EXPECT_EQ(UIMgr::GetState<DialogA>(), EViewState::Close);
  UIMgr::DelView<DialogA>();
  EXPECT_EQ(UIMgr::GetState<DialogA>(), EViewState::None);
}

TEST_F(ViewManagerTest, DeletingAnOpenViewClosesItAtOnceAndTheNextRequestBuildsANewOne) {
  UIMgr::GetView<FullA>()->Open();
  DialogA* dialog = UIMgr::GetView<DialogA>();
  dialog->Open();
  // A handle that turns false when its object is destroyed, so it can be tested after the view
  // itself is gone.
  Engine::Ref<Engine::SceneObject> object(dialog->GetSceneObject());
  Journal().clear();

  UIMgr::DelView<DialogA>();
  // Deletion does not wait for the closing animation: both calls are in the journal when DelView
  // returns.
  EXPECT_EQ(Journal(), (History{"DialogA:OnClose", "DialogA:OnDestroy"}));
  EXPECT_TRUE(Layer(EViewType::Dialog).Views().empty());
  EXPECT_EQ(Mgr().FindView("DialogA"), nullptr);
  // The object is checked only after a step, since its destruction need not be complete when
  // DelView returns.
  Step();
  EXPECT_FALSE(object);
  // Its opening animation died with it; nothing calls back into the old view.
  Wait(0.5);
  EXPECT_EQ(Count("DialogA:AfterOpenTween"), 0);
  // The back key reaches the full view now.
  PressBack();
  Step();
  EXPECT_EQ(Count("FullA:OnBack"), 1);

  UIMgr::GetView<DialogA>()->Open();
  // The journal was cleared after the first Init, so this one belongs to the new instance.
  EXPECT_EQ(Count("DialogA:Init"), 1);
  EXPECT_NE(UIMgr::GetView<DialogA>()->GetSceneObject(), nullptr);
  // Deleting what was never made does nothing.
  UIMgr::DelView<DialogB>();
  EXPECT_EQ(Count("DialogB:OnDestroy"), 0);
}

TEST_F(ViewManagerTest, ClearForLogoutDeletesEveryView) {
  UIMgr::GetView<HomeView>()->Open();
  UIMgr::GetView<DialogA>()->Open();
  UIMgr::GetView<TipView>()->Open();
  Mgr().ClearForLogout();
  // Nothing is left in the cache, so a later GetView has to build a new instance.
  EXPECT_EQ(Mgr().CachedViewCount(), 0u);
  EXPECT_EQ(Count("HomeView:OnDestroy") + Count("DialogA:OnDestroy") + Count("TipView:OnDestroy"), 3);
  for (EViewType t : {EViewType::Main, EViewType::Dialog, EViewType::Other})
    EXPECT_TRUE(Layer(t).Views().empty());
}

TEST_F(ViewManagerTest, BackKeySkipsTheToastAndOtherLayers) {
  UIMgr::GetView<Toast>()->OpenMsg("Hello");
  UIMgr::GetView<TipView>()->Open();
  PressBack();
  Step();
  EXPECT_EQ(Count("TipView:OnBack"), 0);
  // The key is neither handed to the tip nor taken as a request to close the toast.
  EXPECT_EQ(UIMgr::GetState<Toast>(), EViewState::Open);
  EXPECT_EQ(UIMgr::GetState<TipView>(), EViewState::Open);
}

TEST_F(ViewManagerTest, BackKeyGoesToTheTopLayerAndNotToADialogThatIsClosing) {
  UIMgr::GetView<FullA>()->Open();
  UIMgr::GetView<DialogA>()->Open();
  UIMgr::GetView<GuideDialog>()->Open();
  PressBack();
  Step();
  EXPECT_EQ(Journal().back(), "GuideDialog:OnBack");
  UIMgr::GetView<GuideDialog>()->Close();
  // The guide dialog has to finish closing first, because a dialog in the middle of closing still
  // takes the key without acting on it.
  Wait(0.3);
  PressBack();
  Step();
  EXPECT_EQ(Journal().back(), "DialogA:OnBack");

  UIMgr::GetView<DialogA>()->Close();
  Step();
  PressBack();
  Step();
  // Mid-closing: the dialog ignores it, and the full view below does not get it either.
  EXPECT_EQ(Count("DialogA:OnBack"), 1);
  EXPECT_EQ(Count("FullA:OnBack"), 0);
  Wait(0.3);
  PressBack();
  Step();
  EXPECT_EQ(Count("FullA:OnBack"), 1);
}

TEST_F(ViewManagerTest, ShowWithoutOpenLogsAndDoesNothing) {
  FullA* view = UIMgr::GetView<FullA>();
  view->Show();
  EXPECT_TRUE(Logged("E: 请使用Open()"));
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(Main().Views().empty());
  UIMgr::GetView<DialogA>()->Show();
  // None and not Close: Show did not even create the scene object.
  EXPECT_EQ(UIMgr::GetState<DialogA>(), EViewState::None);
  EXPECT_TRUE(ShownViews().empty());
}

TEST_F(ViewManagerTest, ViewsThatAskForItAreUpdatedEveryFrameWhileShown) {
  UIMgr::GetView<TickingView>()->Open();
  UIMgr::GetView<TipView>()->Open();
  Frames(3);
  // One update for each frame. TipView, which does not override NeedUpdate, gets none even though
  // it is open.
  EXPECT_EQ(Count("TickingView:Update"), 3);
  EXPECT_EQ(Count("TipView:Update"), 0);
  UIMgr::GetView<TickingView>()->Close();
  Frames(2);
  EXPECT_EQ(Count("TickingView:Update"), 3);
}

TEST_F(ViewManagerTest, ShownViewsAreReportedExceptTheToast) {
  UIMgr::GetView<Toast>()->OpenMsg("Hi");
  UIMgr::GetView<DialogA>()->Open();
  // Two views were opened but only the dialog is reported.
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].operation, "puzzle_interface_show");
  EXPECT_EQ(Events()[0].entrance, "DialogA");
  // The tab is left empty at this level; with the host hooks connected it goes out as the
  // install-day label, such as "day 0".
  EXPECT_EQ(Events()[0].tab, "");
  EXPECT_EQ(Events()[0].remark, "");
}

TEST_F(ViewManagerTest, DialogsGetAMaskInFrontAndABlankBehindTheirFrame) {
  UIMgr::GetView<DialogA>()->Open();
  Engine::SceneObject* root = UIMgr::GetView<DialogA>()->GetSceneObject();
  ASSERT_EQ(root->ChildCount(), 3);
  EXPECT_EQ(root->Child(0)->Name(), "Mask");
  EXPECT_EQ(root->Child(1)->Name(), "Frame");
  EXPECT_EQ(root->Child(2)->Name(), "Blank");
  // The view type picks the canvas: the same template hangs under DialogCanvas for DialogA and
  // under GuideCanvas for GuideDialog.
  EXPECT_EQ(root->Parent(), Mgr().DialogCanvas.Get());
  UIMgr::GetView<GuideDialog>()->Open();
  EXPECT_EQ(UIMgr::GetView<GuideDialog>()->GetSceneObject()->Parent(), Mgr().GuideCanvas.Get());
}

TEST_F(ViewManagerTest, GetViewByNameUsesTheRegistry) {
  EXPECT_NE(dynamic_cast<WaitingView*>(UIMgr::GetView("WaitingView")), nullptr);
  // Both ways of asking share one cache, so a name and a type lead to the same instance.
  EXPECT_EQ(UIMgr::GetView("WaitingView"), UIMgr::GetView<WaitingView>());
  EXPECT_EQ(UIMgr::GetView("NoSuchView"), nullptr);
  EXPECT_TRUE(Logged("E: [UIMgr] GetView | no view class named NoSuchView"));
}

TEST_F(ViewManagerTest, BackToHomeOpensTheMainView) {
  UIMgr::GetView<FullA>()->Open();
  UIMgr::BackToHome();
  EXPECT_EQ(UIMgr::GetState<FullA>(), EViewState::Close);
  // The game's own MainView is opened, not the HomeView of these tests. As a home view it drops
  // FullA from the history.
  EXPECT_EQ(Main().History(), (History{"MainView"}));
}

}  // namespace
}  // namespace Tessera
