// NetTipDialog: the network cannot be reached. "submit" retries, "exit" (shown only
// when the opener allows closing) gives up; the chosen action runs once the dialog has
// finished closing, so it may open the next view at once. Template "UI/NetTipDialog".
#pragma once
#include <functional>

#include "framework/views/Dialog.h"

namespace Tessera {

class NetTipDialog : public Dialog {
 public:
  EViewType ViewType() const override { return EViewType::Other; }

  using Dialog::Open;
  void Open(std::function<void()> retryCallback, std::function<void()> fallback, bool showClose);

  void Init() override;
  void OnShow() override;
  void OnClose() override {}
  // Back acts as the exit button, and only while that button is shown.
  void OnBack() override {
    if (!m_showClose) return;
    bRetry = false;
    Close();
  }
  void OnDestroy() override {}
  void AfterClose() override;

  bool bRetry = false;

 private:
  std::function<void()> m_retryCallback;
  std::function<void()> m_fallback;
  bool m_showClose = false;
  Engine::Ref<Engine::SceneObject> btn_exit;  // the close button
};

}  // namespace Tessera
