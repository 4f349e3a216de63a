// Banner: an empty view of the Other layer. The banner itself is drawn by the host;
// this class only gives the name a place in the view cache.
#pragma once
#include "framework/views/BaseView.h"

namespace Tessera {

class Banner : public BaseView {
 public:
  EViewType ViewType() const override { return EViewType::Other; }
  void Init() override {}
  void OnShow() override {}
  void UpdateData(int /*code*/) override {}
  void OnClose() override {}
  void OnDestroy() override {}
};

}  // namespace Tessera
