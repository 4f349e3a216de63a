// IView: what a model needs from a view that observes it. The view manager's views
// implement it; a view registers with a model while shown and must unregister before
// it is destroyed (models keep plain pointers).
#pragma once

namespace Tessera {

class IView {
 public:
  virtual ~IView() = default;
  // A model this view observes changed; code is an ENotice value.
  virtual void UpdateData(int code) = 0;
};

}  // namespace Tessera
