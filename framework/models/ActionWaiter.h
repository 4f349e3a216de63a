// ActionWaiter: runs one action when a number of pending things have all finished.
// Each AddWaiter() is matched by a RemoveWaiter(); the removal that brings the count
// back to zero runs the action. Extra removals at zero do nothing.
#pragma once
#include <cstdint>
#include <functional>

namespace Tessera {

class ActionWaiter {
 public:
  using Action = std::function<void()>;

  explicit ActionWaiter(Action ac) : mainAction(std::move(ac)) {}

  void AddWaiter() { ++waitCount; }
  void RemoveWaiter() {
    if (waitCount <= 0) return;
    if (--waitCount == 0) Run();
  }
  // Gives up waiting: count back to zero and the action runs now.
  void CleanWaiter() {
    waitCount = 0;
    Run();
  }
  // A new action and a fresh count; nothing runs.
  void ResetWaiter(Action ac) {
    mainAction = std::move(ac);
    waitCount = 0;
  }

  std::int32_t WaitCount() const { return waitCount; }

 private:
  void Run() {
    Action action = mainAction;  // the action may reset this waiter
    if (action) action();
  }

  Action mainAction;
  std::int32_t waitCount = 0;
};

}  // namespace Tessera
