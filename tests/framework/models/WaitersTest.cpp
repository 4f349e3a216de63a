/*
 * Covers two ways to wait: a counter that runs its action when the count comes back to zero, and
 * an operation that a routine awaits until Finish is called.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/models/ActionWaiter.h"
#include "framework/models/InterruptOperation.h"
#include "support/EngineFixture.h"

namespace Tessera {
namespace {

TEST(ActionWaiterTest, RunsOnceWhenTheCountReturnsToZero) {
  int runs = 0;
  ActionWaiter waiter([&] { ++runs; });
  waiter.AddWaiter();
  waiter.AddWaiter();
  waiter.RemoveWaiter();
  EXPECT_EQ(runs, 0);
  waiter.RemoveWaiter();
  EXPECT_EQ(runs, 1);
  waiter.RemoveWaiter();  // already at zero
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(waiter.WaitCount(), 0);
}

TEST(ActionWaiterTest, CleanRunsAtOnceAndResetRunsNothing) {
  int first = 0, second = 0;
  ActionWaiter waiter([&] { ++first; });
  waiter.AddWaiter();
  waiter.AddWaiter();
  // Two waiters are still open; cleaning runs the action without waiting for them.
  waiter.CleanWaiter();
  EXPECT_EQ(first, 1);
  waiter.AddWaiter();
  waiter.ResetWaiter([&] { ++second; });
  EXPECT_EQ(waiter.WaitCount(), 0);
  // Still 1 in total: the reset dropped the open waiter and ran neither the old action nor the new
  // one.
  EXPECT_EQ(first + second, 1);
  waiter.AddWaiter();
  waiter.RemoveWaiter();
  EXPECT_EQ(second, 1);
}

class Runner : public Engine::Component {};

// Holds the operation by reference, so the caller must keep it alive until the routine has
// resumed.
Engine::Routine WaitOn(InterruptOperation& op, std::int64_t* resumedAt) {
  co_await op;
  *resumedAt = Engine::Time::FrameCount();
}

// Takes shared ownership and moves it into the await, so the caller may let go of its own pointer
// while the routine waits.
Engine::Routine WaitOnShared(std::shared_ptr<InterruptOperation> op, std::int64_t* resumedAt) {
  co_await std::move(op);
  *resumedAt = Engine::Time::FrameCount();
}

class InterruptOperationTest : public EngineFixture {};

TEST_F(InterruptOperationTest, RoutineStaysSuspendedUntilFinishThenResumesNextFrame) {
  auto* runner = Engine::SceneObject::Create("Runner")->AddComponent<Runner>();
  InterruptOperation op;
  EXPECT_TRUE(op.keepWaiting());
  std::int64_t resumedAt = -1;
  runner->StartRoutine(WaitOn(op, &resumedAt));
  Frames(5);
  EXPECT_EQ(resumedAt, -1);
  op.Finish();
  EXPECT_EQ(resumedAt, -1);  // never inside the call
  Frames(1);
  // Five frames passed before Finish, so the routine resumes in the sixth.
  EXPECT_EQ(resumedAt, 6);
}

TEST_F(InterruptOperationTest, SharedOperationOutlivesItsLastOwnerWhileAwaited) {
  auto* runner = Engine::SceneObject::Create("Runner")->AddComponent<Runner>();
  auto op = std::make_shared<InterruptOperation>();
  std::weak_ptr<InterruptOperation> watch = op;
  std::int64_t resumedAt = -1;
  runner->StartRoutine(WaitOnShared(op, &resumedAt));
  op->Finish();
  op.reset();
  // The test's own pointer is gone, so the waiting routine is what keeps the operation alive.
  EXPECT_FALSE(watch.expired());
  Frames(1);
  EXPECT_EQ(resumedAt, 1);
}

}  // namespace
}  // namespace Tessera
