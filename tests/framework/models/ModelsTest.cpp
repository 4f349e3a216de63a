/*
 * Exercises shared model and control instances: a model passes a notice code to the views
 * registered with it, and a control hands delayed callbacks to a host component. The views write
 * to one call list, cleared before each test, so order and repetition can be compared. Views are
 * locals registered by pointer with an instance that other tests use too, so they have to be
 * unregistered before they go out of scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/models/BaseControl.h"
#include "framework/models/BaseModel.h"
#include "framework/views/BaseView.h"
#include "support/EngineFixture.h"

namespace Tessera {
namespace {

std::vector<std::string> g_calls;

// A model only calls UpdateData; the rest of a view stays empty here.
class ObserverView : public BaseView {
 public:
  EViewType ViewType() const override { return EViewType::Other; }
  void Init() override {}
  void OnShow() override {}
  void OnClose() override {}
  void OnDestroy() override {}
};

class RecordingView : public ObserverView {
 public:
  explicit RecordingView(std::string name, bool throws = false) : m_name(std::move(name)), m_throws(throws) {}
  void UpdateData(int code) override {
    // Recorded before the throw, so a failing view still shows that it was called.
    g_calls.push_back(m_name + ":" + std::to_string(code));
    if (m_throws) throw std::runtime_error(m_name + " failed to refresh");
  }

 private:
  std::string m_name;
  bool m_throws;
};

class CoinModel : public BaseModel<CoinModel> {
 public:
  void SetCoins(int coins) {
    m_coins = coins;
    // The new value is stored first, so views run after the change and not before it.
    DataUpdate(ENotice::Coin);
  }

 protected:
  CoinModel() = default;

 private:
  int m_coins = 0;
};

int g_initCount = 0;

class TestControl : public BaseControl<TestControl> {
 public:
  TestControl* seenDuringInit = nullptr;

 protected:
  TestControl() = default;
  void Init() override {
    ++g_initCount;
    // Asking for the instance from inside its own Init must give the same object, neither a second
    // one nor another Init call; the test checks both the pointer and the count.
    seenDuringInit = &Instance();
  }
};

class ModelsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_calls.clear();
  }
};

TEST_F(ModelsTest, ViewRegisteredTwiceIsUpdatedOnceAndUnregisteredViewNoMore) {
  RecordingView a("a"), b("b");
  CoinModel& model = CoinModel::Instance();
  EXPECT_EQ(&model, &CoinModel::Instance());
  model.SetCoins(1);  // no views: nothing happens
  EXPECT_TRUE(g_calls.empty());

  model.RegisterDataUpdate(&a);
  model.RegisterDataUpdate(&b);
  model.RegisterDataUpdate(&a);
  model.RegisterDataUpdate(nullptr);
  model.SetCoins(5);
  // ENotice::Coin arrives as 9. The second registration of a adds no second call, and the null
  // view is passed over.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:9", "b:9"}));

  g_calls.clear();
  // One removal is enough although a was registered twice.
  model.UnRegisterDataUpdate(&a);
  model.UnRegisterDataUpdate(nullptr);
  model.SetCoins(6);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:9"}));
  model.UnRegisterDataUpdate(&b);
}

TEST_F(ModelsTest, ThrowingViewIsLoggedAndTheNextViewStillUpdated) {
  RecordingView bad("bad", /*throws=*/true), good("good");
  CoinModel& model = CoinModel::Instance();
  model.RegisterDataUpdate(&bad);
  model.RegisterDataUpdate(&good);
  EXPECT_NO_THROW(model.DataUpdate(ENotice::DailyProgressUpdate));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"bad:11", "good:11"}));
  EXPECT_TRUE(Logged("E: bad failed to refresh"));
  model.UnRegisterDataUpdate(&bad);
  model.UnRegisterDataUpdate(&good);
}

TEST_F(ModelsTest, ViewUnregisteringItselfDuringUpdateDoesNotSkipTheNextView) {
  CoinModel& model = CoinModel::Instance();
  struct SelfRemoving : ObserverView {
    void UpdateData(int) override {
      g_calls.push_back("self");
      // Changes the view list while the model is going through it. Walking the live list by index
      // would move "after" into the freed slot and then step past it.
      CoinModel::Instance().UnRegisterDataUpdate(this);
    }
  } self;
  RecordingView after("after");
  model.RegisterDataUpdate(&self);
  model.RegisterDataUpdate(&after);
  // A plain int works as well as an ENotice and reaches the views unchanged.
  model.DataUpdate(7);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"self", "after:7"}));
  EXPECT_FALSE(model.IsRegistered(&self));
  model.UnRegisterDataUpdate(&after);
}

class Host : public Engine::Component {};

TEST_F(ModelsTest, ControlInitRunsOnceAndTimedCallbacksRunOnTheHost) {
  TestControl& control = TestControl::Instance();
  EXPECT_EQ(&TestControl::Instance(), &control);
  EXPECT_EQ(g_initCount, 1);
  EXPECT_EQ(control.seenDuringInit, &control);

  // No host yet: nothing is scheduled, and it says so.
  bool early = false;
  // The refused callback is not kept for a later host either: early is checked again at the end,
  // after a host has been set and frames have run.
  EXPECT_FALSE(control.WaitForFrame([&] { early = true; }));
  EXPECT_TRUE(Logged("[BaseControl] No view manager"));

  auto* holder = Engine::SceneObject::Create("UIMgr");
  ControlRoutines::SetHost(holder->AddComponent<Host>());
  std::vector<std::string> order;
  control.WaitForSeconds(0.5f,
                         [&] { order.push_back("seconds@" + std::to_string(Engine::Time::FrameCount())); });
  Frames(1);
  // Requested after frame 1, so it runs at the end of frame 2 and records "frame@2".
  control.WaitForFrame([&] { order.push_back("frame@" + std::to_string(Engine::Time::FrameCount())); });
  EXPECT_TRUE(order.empty());  // end of frame means the frame's end, not now
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"frame@2"}));
  Frames(30);  // 0.5 s at 60 fps is reached within these frames
  ASSERT_EQ(order.size(), 2u);
  // rfind with position 0 tests for a prefix; the exact frame of the timed callback is left open.
  EXPECT_EQ(order[1].rfind("seconds@", 0), 0u);
  EXPECT_FALSE(early);
}

}  // namespace
}  // namespace Tessera
