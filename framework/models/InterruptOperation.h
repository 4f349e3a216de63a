// InterruptOperation: a wait a routine can be held on until someone calls Finish().
// It starts out waiting. A routine waits with `co_await op;` (op must outlive the
// wait) or `co_await shared;` for a std::shared_ptr<InterruptOperation>, which the
// wait then keeps alive. The flag is read once a frame in the routine pass, so the
// routine resumes in the first frame after Finish(), never inside the call.
#pragma once
#include <memory>

#include "engine/core/Routine.h"

namespace Tessera {

class InterruptOperation {
 public:
  bool keepWaiting() const { return _keepWaiting; }
  void Waiting() { _keepWaiting = true; }
  void Finish() { _keepWaiting = false; }

  auto operator co_await() const& {
    return Engine::Until([this] { return !_keepWaiting; });
  }

 private:
  bool _keepWaiting = true;
};

inline auto operator co_await(std::shared_ptr<InterruptOperation> op) {
  return Engine::Until([op = std::move(op)] { return !op->keepWaiting(); });
}

}  // namespace Tessera
