// The host bridge over the real start scene (its receiver object included), a fake
// host installed under the host class, and a fresh data folder.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "host/BannerSwitch.h"
#include "host/PlatformToStage.h"
#include "host/StageToPlatform.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"
#include "ui/text/Toast.h"

class BridgeFixture : public ViewHarness {
 protected:
  void SetUp() override {
    StageToPlatform::Reset();
    BannerSwitch::state = false;
    Engine::Resources::SetPersistentDataPath(m_data.Path());
    PlayerPrefsMgr::ResetInstance();
    TimeMgr::ResetInstance();
    host = FakeHost::Install();
    ViewHarness::SetUp();
    ASSERT_NE(PlatformToStage::Instance(), nullptr) << "the start scene carries the receiver";
  }
  void TearDown() override {
    ViewHarness::TearDown();
    FakeHost::Uninstall();
    StageToPlatform::Reset();
    Engine::Log::SetEnabled(true);
  }

  PlatformToStage& Receiver() const { return *PlatformToStage::Instance(); }

  // The toast's text while it shows, "" otherwise.
  static std::string ToastShown() {
    if (Tessera::UIMgr::GetState<Tessera::Toast>() != Tessera::EViewState::Open) return {};
    return Tessera::UIMgr::GetView<Tessera::Toast>()->Message();
  }

  int CountLogged(const std::string& line) const {
    int n = 0;
    for (const auto& l : LogLines()) n += l == line ? 1 : 0;
    return n;
  }

  // Replies as the host sends them: through the message queue, delivered next frame.
  void HostReplies(const std::string& text) {
    FakeHost::Reply(text);
    Step();
  }

  std::shared_ptr<FakeHost> host;

 private:
  TempDir m_data;
};
