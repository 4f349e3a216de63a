// MainView: the plain home screen that UIMgr::BackToHome opens. The game itself goes
// home to the level map; this view exists so that going home always has a target.
#pragma once
#include "framework/views/FullView.h"

namespace Tessera {

class MainView : public FullView {
 public:
  bool IsHome() const override { return true; }
  bool ShowBanner() const override { return true; }
  void Init() override {}
  void OnShow() override {}
  void UpdateData(int /*code*/) override {}
  void OnClose() override {}
  void OnDestroy() override {}
};

}  // namespace Tessera
