// IView: every screen and dialog of the game. A view is a plain object that owns one
// scene object made from the template at Path(); the view manager (UIMgr) creates
// views on demand, caches one per class and deletes them. Models keep plain IView
// pointers to the views that observe them: a view registers in OnShow and unregisters
// in OnClose. A view that is deleted (by the manager, or any other way) is taken out
// of every model's list at once, so no model is left holding a view that is gone.
//
// Life of a view: Open() loads the template once (then Init(), once) and shows it
// (OnShow() at every show); Close()/Hide() deactivate it (OnClose()); Destroy() (only
// through UIMgr::DelView) runs OnDestroy() and destroys the scene object.
#pragma once
#include <memory>
#include <string>

#include "framework/views/EViewType.h"

namespace Engine {
class RectTransform;
}

namespace Tessera {

class InterruptOperation;

// A view class, named by its short class name ("LevelView"); empty means none.
using ViewClass = std::string;

class IView {
 public:
  // Leaves every model this view still observes.
  virtual ~IView();

  // The short class name; the view cache and the history use it.
  virtual const ViewClass& ClassName() const = 0;

  virtual std::string Path() const = 0;
  virtual EViewType ViewType() const = 0;
  virtual bool NeedUpdate() const = 0;
  virtual bool ShowBanner() const = 0;
  // Position in an ordered layer: higher draws above.
  virtual int order() const = 0;
  // The rectangle of the view's scene object; null while it has none.
  virtual Engine::RectTransform* root() const = 0;
  virtual const ViewClass& BackFromView() const = 0;
  virtual void SetBackFromView(ViewClass view) = 0;
  virtual const ViewClass& OpenFromView() const = 0;
  virtual void SetOpenFromView(ViewClass view) = 0;
  virtual int Background() const = 0;

  // A wait that routines can be held on until Finish().
  virtual std::shared_ptr<InterruptOperation> Waiting() = 0;
  virtual void Finish() = 0;

  virtual void Init() = 0;
  virtual void OnShow() = 0;
  // A model this view observes changed; code is an ENotice value.
  virtual void UpdateData(int code) = 0;
  virtual void Update() = 0;
  virtual void OnBack() = 0;
  virtual void OnClose() = 0;
  virtual void OnDestroy() = 0;

  virtual void Open() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Close() = 0;
  virtual void Back() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Tessera
