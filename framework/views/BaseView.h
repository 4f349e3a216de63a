// BaseView: the base of every view. Holds the view's scene object (absent until the
// first Open), its history marks and its wait operation, and gives views their
// control lookups and timed-routine conveniences.
//
// A derived view names its ViewType and fills in Init, OnShow, UpdateData, OnClose
// and OnDestroy; Path is "UI/" + the class name unless it says otherwise.
//
// Routines started here run on the view manager's scene object, so they carry on
// while the view is closed; the ones still running when the view is destroyed are
// stopped then, so none of them outlives the view. Tweens that touch the view's
// objects are linked to its scene object.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/models/TypeName.h"
#include "framework/views/IView.h"

namespace Tessera {

class BaseView : public IView {
 public:
  BaseView() = default;
  ~BaseView() override;
  BaseView(const BaseView&) = delete;
  BaseView& operator=(const BaseView&) = delete;

  const ViewClass& ClassName() const final;

  int order() const override { return 0; }
  std::string Path() const override { return "UI/" + ClassName(); }
  bool ShowBanner() const override { return false; }
  bool NeedUpdate() const override { return false; }
  int Background() const override { return -1; }
  void Update() override {}
  void OnBack() override {}
  void Show() override;
  void Hide() override { Close(); }
  void Close() override;
  void Back() override { OnBack(); }

  Engine::RectTransform* root() const final;
  Engine::SceneObject* GetSceneObject() const { return m_SceneObject.Get(); }
  const ViewClass& BackFromView() const final { return m_BackFromView; }
  void SetBackFromView(ViewClass view) final { m_BackFromView = std::move(view); }
  const ViewClass& OpenFromView() const final { return m_OpenFromView; }
  void SetOpenFromView(ViewClass view) final { m_OpenFromView = std::move(view); }

  std::shared_ptr<InterruptOperation> Waiting() final;
  void Finish() final;
  void Open() final;
  void Destroy() final;
  // Close() for callbacks that pass an argument (a button's sender and the like).
  template <class A>
  void Close(const A& /*sender*/) {
    Close();
  }

  // The descendant at a slash path below the view's root (or below go), or null with
  // the error "找不到该控件! <url>".
  Engine::SceneObject* Find(std::string_view url) const { return Find(GetSceneObject(), url); }
  Engine::SceneObject* Find(Engine::SceneObject* go, std::string_view url) const;
  // Its component of type T; a missing path logs "找不到改控件! <url>", a missing
  // component "没有组件! <T>".
  template <class T>
  T* Find(std::string_view url) const {
    return Find<T>(GetSceneObject(), url);
  }
  template <class T>
  T* Find(Engine::SceneObject* go, std::string_view url) const {
    Engine::SceneObject* found = go ? go->Find(url) : nullptr;
    if (!found) {
      Engine::Log::Error(Engine::Log::Format("找不到改控件! ", url));
      return nullptr;
    }
    T* component = found->GetComponent<T>();
    if (!component) Engine::Log::Error(Engine::Log::Format("没有组件! <", TypeName<T>(), ">"));
    return component;
  }

  // Timed routines on the view manager's scene object.
  Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
  void StopCoroutine(Engine::RoutineHandle& handle);
  // cb once at the end of this frame; action once, sec seconds of game time from now.
  Engine::RoutineHandle WaitForFrame(std::function<void()> cb);
  Engine::RoutineHandle WaitForSeconds(float sec, std::function<void()> action);

 protected:
  // Pulls the top edge of the root's first child (the panel) down for a notch:
  // sets its upper-right offset to offset.
  virtual void AdjustIphoneX(Engine::Vector2 offset);
  // Activates the scene object and moves it above its siblings; false (with the
  // error "请使用Open()") when there is none yet.
  bool Activate();
  // Deactivates and tells the manager; false when there was nothing to close.
  bool Deactivate();

  std::shared_ptr<InterruptOperation> operation;
  ViewClass m_BackFromView;
  ViewClass m_OpenFromView;
  Engine::Ref<Engine::SceneObject> m_SceneObject;

 private:
  std::vector<Engine::RoutineHandle> m_routines;
  mutable ViewClass m_className;
};

}  // namespace Tessera
