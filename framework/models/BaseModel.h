// BaseModel<T>: base of the game's models. A model is a process-wide singleton made on
// the first Instance() call through T's default constructor and kept for the life of
// the process. It holds the views that observe it (in registration order) and sends
// them change codes: a model changes and stores a value, then calls DataUpdate with the
// matching ENotice. A view that throws is logged; the others are still updated.
// A view that is deleted leaves every model at once (see ViewObserverList), so a
// model never calls a view that is gone, even one that forgot to unregister.
//
//   class CurrencyModel : public BaseModel<CurrencyModel> {
//    protected:
//     CurrencyModel() = default;
//   };
#pragma once
#include <cstddef>

#include "framework/models/ENotice.h"
#include "framework/models/Singleton.h"
#include "framework/models/ViewObserverList.h"
#include "framework/views/IView.h"

namespace Tessera {

template <class T>
class BaseModel {
 public:
  static T& Instance() {
    static T* instance = new Detail::Constructible<T>();
    return *instance;
  }

  BaseModel(const BaseModel&) = delete;
  BaseModel& operator=(const BaseModel&) = delete;

  // Null and already registered views are ignored.
  void RegisterDataUpdate(IView* view) { m_DataUpdateViews.Add(view); }
  void UnRegisterDataUpdate(IView* view) { m_DataUpdateViews.Remove(view); }

  // Tells every registered view, in registration order. Views registered or removed
  // by a view's UpdateData take effect from the next call; deleted ones are skipped.
  void DataUpdate(int code) { m_DataUpdateViews.Send(code); }
  void DataUpdate(ENotice code) { DataUpdate(ToInt(code)); }

  bool IsRegistered(const IView* view) const { return m_DataUpdateViews.Contains(view); }
  std::size_t RegisteredViewCount() const { return m_DataUpdateViews.Count(); }

 protected:
  BaseModel() = default;
  ~BaseModel() = default;

 private:
  ViewObserverList m_DataUpdateViews;
};

}  // namespace Tessera
