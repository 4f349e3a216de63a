/*
 * Drives a view through its life. Open loads the scene object and runs Init the first time, then
 * goes on to Show, which activates the object, tells the view manager and calls OnShow last. Close
 * runs the reverse through Deactivate and ends in OnClose. Destroy stops the view's routines and
 * drops the scene object, so a later Open loads and initialises again.
 */
#include "framework/views/BaseView.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "framework/models/ControlRoutines.h"
#include "framework/models/InterruptOperation.h"
#include "framework/views/UIMgr.h"

namespace Tessera {
namespace {

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle by the time the routine resumes.
Engine::Routine AtEndOfFrame(std::function<void()> cb) {
  co_await Engine::EndOfFrame();
  if (cb) cb();
}

Engine::Routine AfterSeconds(float sec, std::function<void()> action) {
  co_await Engine::Seconds(sec);
  if (action) action();
}

}  // namespace

BaseView::~BaseView() {
  for (Engine::RoutineHandle& h : m_routines) Engine::RoutineScheduler::Stop(h);
}

const ViewClass& BaseView::ClassName() const {
  // Worked out on first use, not in the constructor, where typeid would still name BaseView
  // instead of the derived class.
  if (m_className.empty()) m_className = ShortTypeName(typeid(*this));
  return m_className;
}

Engine::RectTransform* BaseView::root() const {
  Engine::SceneObject* go = m_SceneObject.Get();
  return go ? &go->Rect() : nullptr;
}

bool BaseView::Activate() {
  Engine::SceneObject* go = m_SceneObject.Get();
  if (!go) {
    Engine::Log::Error("请使用Open()");
    return false;
  }
  go->SetActive(true);
  go->SetAsLastSibling();
  return true;
}

bool BaseView::Deactivate() {
  Engine::SceneObject* go = m_SceneObject.Get();
  // A view that is already closed stays as it is: closing it again would run its
  // OnClose twice.
  if (!go || !go->ActiveSelf()) return false;
  go->SetActive(false);
  if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseView(this);
  return true;
}

void BaseView::Show() {
  UIMgr* mgr = UIMgr::Instance();
  ENGINE_REJECT_IF(!mgr, , "[UIMgr] Show | the scene has no view manager; ", ClassName(), " is not shown");
  if (!Activate()) return;
  mgr->ShowView(this);
  OnShow();
}

void BaseView::Close() {
  // OnClose depends on Deactivate's result, so closing a view that was never opened or is already
  // closed does nothing.
  if (Deactivate()) OnClose();
}

void BaseView::Open() {
  UIMgr* mgr = UIMgr::Instance();
  ENGINE_REJECT_IF(!mgr, , "[UIMgr] Open | the scene has no view manager; ", ClassName(), " is not opened");
  if (!m_SceneObject) {
    Engine::SceneObject* go = mgr->LoadView(this);
    // The reference stays empty after a failed load, so the next Open tries again.
    if (!go) return;
    // Must be set before the two calls below, since AdjustIphoneX and the Find lookups reach the
    // scene object through it.
    m_SceneObject = go;
    if (ViewType() == EViewType::Main && mgr->IsIPhoneX) AdjustIphoneX({0.f, -100.f});
    Init();
  }
  Show();
}

void BaseView::Destroy() {
  // Runs first, while the scene object is still there for the derived view to use.
  OnDestroy();
  for (Engine::RoutineHandle& h : m_routines) Engine::RoutineScheduler::Stop(h);
  m_routines.clear();
  if (Engine::SceneObject* go = m_SceneObject.Get()) {
    // Tweens of the view are linked to its root; none may call back into a deleted view.
    Engine::TweenManager::KillTarget(go->Id());
    Engine::SceneObject::Destroy(go);
  }
  m_SceneObject.Reset();
}

std::shared_ptr<InterruptOperation> BaseView::Waiting() {
  if (!operation) operation = std::make_shared<InterruptOperation>();
  operation->Waiting();
  return operation;
}

void BaseView::Finish() {
  if (operation) operation->Finish();
}

void BaseView::AdjustIphoneX(Engine::Vector2 offset) {
  Engine::SceneObject* go = m_SceneObject.Get();
  if (!go || go->ChildCount() == 0) return;
  go->Child(0)->Rect().SetOffsetMax(offset);
}

Engine::SceneObject* BaseView::Find(Engine::SceneObject* go, std::string_view url) const {
  Engine::SceneObject* found = go ? go->Find(url) : nullptr;
  if (!found) Engine::Log::Error(Engine::Log::Format("找不到该控件! ", url));
  return found;
}

Engine::RoutineHandle BaseView::StartCoroutine(Engine::Routine routine) {
  // Drops handles of finished routines, so the list does not grow with each timed call over a
  // long-lived view.
  std::erase_if(m_routines, [](Engine::RoutineHandle h) { return !Engine::RoutineScheduler::IsRunning(h); });
  Engine::RoutineHandle h = ControlRoutines::Start(std::move(routine));
  // A routine that has already ended when Start returns needs no stopping later, so it is not
  // recorded.
  if (h && Engine::RoutineScheduler::IsRunning(h)) m_routines.push_back(h);
  return h;
}

void BaseView::StopCoroutine(Engine::RoutineHandle& handle) {
  Engine::RoutineScheduler::Stop(handle);
  handle = {};
}

Engine::RoutineHandle BaseView::WaitForFrame(std::function<void()> cb) {
  return StartCoroutine(AtEndOfFrame(std::move(cb)));
}

Engine::RoutineHandle BaseView::WaitForSeconds(float sec, std::function<void()> action) {
  return StartCoroutine(AfterSeconds(sec, std::move(action)));
}

}  // namespace Tessera
