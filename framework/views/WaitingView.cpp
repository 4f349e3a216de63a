/*
 * Writes one log line when the view is shown and another when it closes.
 */
#include "framework/views/WaitingView.h"

#include "engine/core/Log.h"
#include "framework/views/UIMgr.h"

namespace Tessera {

void WaitingView::OnShow() {
  Engine::Log::Info("WaitingView Show");
}

void WaitingView::OnClose() {
  Engine::Log::Info("WaitingView Close");
}

}  // namespace Tessera
