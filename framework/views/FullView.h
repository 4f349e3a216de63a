// FullView: a full-screen view of the Main layer, one at a time, with history:
// opening one hides the current one and remembers it; closing it re-opens the one
// below. A home view (IsHome) starts the history afresh. Showing one also tells the
// banner switch whether this screen wants the banner.
#pragma once
#include "framework/views/BaseView.h"

namespace Tessera {

class FullView : public BaseView {
 public:
  EViewType ViewType() const override { return EViewType::Main; }
  virtual bool IsHome() const { return false; }
  // The framework does nothing on the back key; a screen that reacts overrides this.
  void OnBack() override {}
  void Show() override;
};

}  // namespace Tessera
