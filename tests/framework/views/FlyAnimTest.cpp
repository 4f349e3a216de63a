// Reward icons flying from one place to another.
#include <gtest/gtest.h>

#include "TestViews.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"
#include "framework/views/ViewHooks.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

using namespace TestViews;

// Runs the flying reward icons of UIMgr under a stepped clock and checks when icons start, where
// they are and when the callback runs. SetUp opens FullA, takes its Panel as the parent and
// remembers how many children it already has. Icons are appended after those children, so Item and
// Items count from base. Wait lets time pass between the checks, and the callbacks write into
// locals of each test.
class FlyAnimTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    UIMgr::GetView<FullA>()->Open();
    parent = UIMgr::GetView<FullA>()->Find("Panel");
    base = parent->ChildCount();
  }
  Engine::SceneObject* Item(int i) const { return parent->Child(base + i); }
  int Items() const { return parent->ChildCount() - base; }

  Engine::SceneObject* parent = nullptr;
  int base = 0;
};

TEST_F(FlyAnimTest, IconsStartOneByOneFlyForASecondAndAreGoneAtTheEnd) {
  const Engine::Vector2 start(-300.f, -600.f), end(300.f, 700.f);
  int done = 0;
  UIMgr::TokenAnim(parent, start, end, 4, [&] { ++done; });
  ASSERT_EQ(Items(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Item(i)->ActiveSelf());
    EXPECT_EQ(Item(i)->Rect().AnchoredPosition(), start);
  }
  // At 0.15 s two of four icons are active, so starts are staggered, and the second falls due
  // before this moment.
  Wait(0.15);
  EXPECT_TRUE(Item(0)->ActiveSelf());
  EXPECT_TRUE(Item(1)->ActiveSelf());
  EXPECT_FALSE(Item(2)->ActiveSelf());
  EXPECT_FALSE(Item(3)->ActiveSelf());
  const float scale0 = Item(0)->Rect().LocalScale().x;
  EXPECT_GT(scale0, 0.8f);
  EXPECT_LT(scale0, 0.9f);
  Wait(0.4);
  // Halfway the first one is well on its way, the last just left.
  const Engine::Vector2 p0 = Item(0)->Rect().AnchoredPosition();
  const Engine::Vector2 p3 = Item(3)->Rect().AnchoredPosition();
  // The path spans 1300 units in y, so at 0.55 s the first icon must be above -600 + 390 = -210.
  EXPECT_GT(p0.y, start.y + 0.3f * (end.y - start.y));
  EXPECT_LT(p0.y, end.y);
  EXPECT_LT(p3.y, p0.y);
  EXPECT_EQ(done, 0);
  Wait(0.9);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Items(), 0);
  // Extra time after completion would show a callback that runs twice.
  Wait(0.5);
  EXPECT_EQ(done, 1);
}

TEST_F(FlyAnimTest, GemsTellTheGameModelBeforeTheCallback) {
  std::vector<std::string> order;
  ViewHooks::SetGemsTweenListener([&] { order.push_back("gems"); });
  UIMgr::GemsAnim(parent, {}, {100.f, 100.f}, 2, [&] { order.push_back("done"); });
  UIMgr::CashAnim(parent, {}, {100.f, 100.f}, 2, [&] { order.push_back("cash"); });
  // Long enough for all three animations with two icons each. The cash one adds no "gems" entry of
  // its own.
  Wait(1.3);
  EXPECT_EQ(order, (std::vector<std::string>{"gems", "done", "cash"}));
}

TEST_F(FlyAnimTest, NoIconsStillCompletes) {
  int done = 0;
  UIMgr::TokenAnim(parent, {}, {}, 0, [&] { ++done; });
  Step(2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Items(), 0);
}

TEST_F(FlyAnimTest, IconsOfADestroyedParentGoWithItAndTheCallbackStillRuns) {
  int done = 0;
  UIMgr::TokenAnim(parent, {}, {0.f, 500.f}, 3, [&] { ++done; });
  Wait(0.3);
  // From here on parent must not be used, so only the counter is checked.
  Engine::SceneObject::Destroy(parent);
  Wait(1.3);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Tessera
