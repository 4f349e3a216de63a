// BaseControl<T>: base of the game's controllers (game logic with timed callbacks).
// A controller is a process-wide singleton made on the first Instance() call; its
// Init() runs once, right after construction, inside that first call. Timed routines
// run on the view manager's scene object (see ControlRoutines), so a controller must
// not schedule anything before the view manager exists.
#pragma once
#include <functional>
#include <utility>

#include "engine/core/Routine.h"
#include "framework/models/ControlRoutines.h"
#include "framework/models/Singleton.h"

namespace Tessera {

template <class T>
class BaseControl {
 public:
  static T& Instance() {
    static T* instance = nullptr;
    if (!instance) {
      // Recorded before Init(), so an Init() that reads Instance() gets this object.
      instance = new Detail::Constructible<T>();
      static_cast<BaseControl*>(instance)->Init();
    }
    return *instance;
  }

  BaseControl(const BaseControl&) = delete;
  BaseControl& operator=(const BaseControl&) = delete;

  Engine::RoutineHandle StartCoroutine(Engine::Routine routine) {
    return ControlRoutines::Start(std::move(routine));
  }
  void StopCoroutine(Engine::RoutineHandle& handle) { ControlRoutines::Stop(handle); }

  // Runs cb once, at the end of the current frame.
  Engine::RoutineHandle WaitForFrame(std::function<void()> cb) {
    return StartCoroutine(AtEndOfFrame(std::move(cb)));
  }
  // Runs action once, sec seconds of game time from now.
  Engine::RoutineHandle WaitForSeconds(float sec, std::function<void()> action) {
    return StartCoroutine(AfterSeconds(sec, std::move(action)));
  }

 protected:
  BaseControl() = default;
  virtual ~BaseControl() = default;
  virtual void Init() = 0;

 private:
  static Engine::Routine AtEndOfFrame(std::function<void()> cb) {
    co_await Engine::EndOfFrame();
    if (cb) cb();
  }
  static Engine::Routine AfterSeconds(float sec, std::function<void()> action) {
    co_await Engine::Seconds(sec);
    if (action) action();
  }
};

}  // namespace Tessera
