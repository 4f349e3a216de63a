// Views that observe models and are deleted: no model may keep calling them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestViews.h"
#include "engine/scene/SceneObject.h"
#include "framework/models/BaseModel.h"
#include "framework/views/UIMgr.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

using namespace TestViews;

// Checks that a view which registered with a model is taken out again however it goes away, since
// the model would otherwise call a freed object. InitObserver registers in Init and notes each
// UpdateData, so the journal shows whether a send reached it. The model is a singleton that
// outlives the tests, and the count checks rely on no view being left in it.
class ScoreModel : public BaseModel<ScoreModel> {
 protected:
  ScoreModel() = default;
};

// Registers once, in Init, and never unregisters: only its deletion can take it out.
class InitObserver : public Recorded<BaseView> {
 public:
  std::string Path() const override { return "UI/TestTip"; }
  EViewType ViewType() const override { return EViewType::Other; }
  void Init() override {
    // The override hides the recording Init, so it is called by name to keep the journal entry.
    Recorded<BaseView>::Init();
    ScoreModel::Instance().RegisterDataUpdate(this);
  }
  void UpdateData(int code) override {
    Note("UpdateData");
    if (onUpdate) onUpdate(code);
  }
  // Lets a test act from inside a send; left empty, the update is only noted.
  std::function<void(int)> onUpdate;
};
class OtherObserver : public InitObserver {};

class ViewModelTest : public ViewHarness {
 protected:
  void SetUp() override {
    Journal().clear();
    ViewHarness::SetUp();
  }
  ScoreModel& model = ScoreModel::Instance();
};

struct Deletion {
  const char* name;
  std::function<void(UIMgr&)> run;
};

TEST_F(ViewModelTest, ADeletedViewLeavesTheModelItRegisteredWithInInit) {
  const Deletion ways[] = {
      {"deleted while open", [](UIMgr&) { UIMgr::DelView<InitObserver>(); }},
      {"deleted while closed",
       [](UIMgr&) {
         // A closed view is still registered, so the deletion has to take it out in this case too.
         UIMgr::GetView<InitObserver>()->Close();
         UIMgr::DelView<InitObserver>();
       }},
      {"logout", [](UIMgr& mgr) { mgr.ClearForLogout(); }},
  };
  for (const Deletion& way : ways) {
    SCOPED_TRACE(way.name);
    Journal().clear();
    InitObserver* view = UIMgr::GetView<InitObserver>();
    view->Open();
    ASSERT_TRUE(model.IsRegistered(view));
    model.DataUpdate(ENotice::Coin);
    ASSERT_EQ(Count("InitObserver:UpdateData"), 1);

    way.run(Mgr());
    // Only the address is compared here, so the pointer serves as a key and is not followed.
    EXPECT_FALSE(model.IsRegistered(view));
    Step(2);  // the instance is freed by now
    ASSERT_EQ(model.RegisteredViewCount(), 0u);
    model.DataUpdate(ENotice::Coin);
    // Still the one call from before the deletion; the second send reached nobody.
    EXPECT_EQ(Count("InitObserver:UpdateData"), 1);
  }
}

TEST_F(ViewModelTest, ViewsOfADestroyedManagerLeaveTheirModels) {
  InitObserver* view = UIMgr::GetView<InitObserver>();
  view->Open();
  ASSERT_TRUE(model.IsRegistered(view));
  Engine::SceneObject::Destroy(Mgr().Owner());
  Step();
  ASSERT_EQ(UIMgr::Instance(), nullptr);
  ASSERT_EQ(model.RegisteredViewCount(), 0u);
  model.DataUpdate(ENotice::Coin);
  // The only send comes after the manager is gone, so not even one entry may exist.
  EXPECT_EQ(Count("InitObserver:UpdateData"), 0);
}

TEST_F(ViewModelTest, AViewDeletedDuringASendIsNotCalledByThatSend) {
  InitObserver* first = UIMgr::GetView<InitObserver>();
  first->Open();
  UIMgr::GetView<OtherObserver>()->Open();
  // The first view registered first and is called first, so it deletes the other while that one is
  // still waiting for its turn in the same send.
  first->onUpdate = [](int) { UIMgr::DelView<OtherObserver>(); };
  model.DataUpdate(ENotice::Cash);
  EXPECT_EQ(Count("InitObserver:UpdateData"), 1);
  EXPECT_EQ(Count("OtherObserver:OnDestroy"), 1);
  EXPECT_EQ(Count("OtherObserver:UpdateData"), 0);
  EXPECT_EQ(model.RegisteredViewCount(), 1u);
  // Empties the singleton model for whichever test runs next.
  UIMgr::DelView<InitObserver>();
}

}  // namespace
}  // namespace Tessera
