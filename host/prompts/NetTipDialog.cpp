/*
 * Offers a retry or a way out when the network fails, and remembers the choice in bRetry while the
 * dialog closes. The buttons only report the click, set that flag and close; AfterClose reads it
 * and runs one of the two stored actions.
 */
#include "host/prompts/NetTipDialog.h"

#include "engine/scene/SceneObject.h"
#include "framework/views/Analytics.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void NetTipDialog::Open(std::function<void()> retryCallback, std::function<void()> fallback, bool showClose) {
  m_retryCallback = std::move(retryCallback);
  m_fallback = std::move(fallback);
  m_showClose = showClose;
  Open();
}

void NetTipDialog::Init() {
  btn_exit = Find("Panel/exit");
  if (auto* exit = Find<UIButton>("Panel/exit")) {
    exit->OnClick([this](UIButton&) {
      Analytics::UploadWithDate("puzzle_nointernet_click", "close", "", "");
      bRetry = false;
      Close();
    });
  }
  if (auto* submit = Find<UIButton>("Panel/submit")) {
    submit->OnClick([this](UIButton&) {
      Analytics::UploadWithDate("puzzle_nointernet_click", "retry", "", "");
      bRetry = true;
      Close();
    });
  }
}

void NetTipDialog::OnShow() {
  bRetry = false;
  if (Engine::SceneObject* exit = btn_exit.Get()) exit->SetActive(m_showClose);
}

void NetTipDialog::AfterClose() {
  Dialog::AfterClose();
  // Taken out first: the action may open this dialog again with new actions.
  auto action = bRetry ? std::move(m_retryCallback) : std::move(m_fallback);
  // A moved-from std::function is left in an unspecified state and the action not chosen still
  // holds its captures, so both are cleared. This must come before the call: clearing afterwards
  // would wipe the actions set by a reopening.
  m_retryCallback = nullptr;
  m_fallback = nullptr;
  if (action) action();
}

}  // namespace Tessera
