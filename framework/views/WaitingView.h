// WaitingView: the small spinner shown while the game waits for the host. It has the
// highest order of the Other layer, so it always lies above the network tip.
#pragma once
#include "framework/views/BaseView.h"

namespace Tessera {

class WaitingView : public BaseView {
 public:
  std::string Path() const override { return "UI/WaitingView"; }
  int order() const override { return 10; }
  EViewType ViewType() const override { return EViewType::Other; }
  void Init() override {}
  void OnShow() override;
  void UpdateData(int /*code*/) override {}
  void OnClose() override;
  void OnDestroy() override {}

 private:
  EViewType _viewType = EViewType::Other;
};

}  // namespace Tessera
