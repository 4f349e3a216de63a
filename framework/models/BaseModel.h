// BaseModel<T>: base of the game's models. A model is a process-wide singleton made on
// the first Instance() call through T's default constructor and kept for the life of
// the process. It holds the views that observe it (in registration order) and sends
// them change codes: a model changes and stores a value, then calls DataUpdate with the
// matching ENotice. A view that throws is logged; the others are still updated.
//
//   class CurrencyModel : public BaseModel<CurrencyModel> {
//    protected:
//     CurrencyModel() = default;
//   };
#pragma once
#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "framework/models/ENotice.h"
#include "framework/views/IView.h"
#include "framework/models/Singleton.h"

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
  void RegisterDataUpdate(IView* view) {
    if (!view) return;
    const auto& current = *m_DataUpdateViews;
    if (std::find(current.begin(), current.end(), view) != current.end()) return;
    auto next = std::make_shared<std::vector<IView*>>(current);
    next->push_back(view);
    m_DataUpdateViews = std::move(next);
  }

  void UnRegisterDataUpdate(IView* view) {
    if (!view) return;
    const auto& current = *m_DataUpdateViews;
    auto it = std::find(current.begin(), current.end(), view);
    if (it == current.end()) return;
    auto next = std::make_shared<std::vector<IView*>>(current);
    next->erase(next->begin() + (it - current.begin()));
    m_DataUpdateViews = std::move(next);
  }

  // Tells every registered view, in registration order. Views registered or removed
  // by a view's UpdateData take effect from the next call.
  void DataUpdate(int code) {
    auto views = m_DataUpdateViews;
    for (IView* view : *views) {
      try {
        view->UpdateData(code);
      } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
      } catch (...) {
        Engine::Log::Error("unknown exception in UpdateData");
      }
    }
  }
  void DataUpdate(ENotice code) { DataUpdate(ToInt(code)); }

  bool IsRegistered(const IView* view) const {
    const auto& v = *m_DataUpdateViews;
    return std::find(v.begin(), v.end(), view) != v.end();
  }
  std::size_t RegisteredViewCount() const { return m_DataUpdateViews->size(); }

 protected:
  BaseModel() : m_DataUpdateViews(std::make_shared<const std::vector<IView*>>()) {}
  ~BaseModel() = default;

 private:
  // Replaced on change, never edited in place (see DataUpdate).
  std::shared_ptr<const std::vector<IView*>> m_DataUpdateViews;
};

}  // namespace Tessera
