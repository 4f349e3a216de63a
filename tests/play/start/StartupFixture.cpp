#include "play/start/StartupFixture.h"

#include "app/Program.h"
#include "engine/core/Time.h"
#include "engine/gui/Text.h"
#include "engine/io/Resources.h"
#include "framework/views/UIMgr.h"
#include "host/HostSetup.h"
#include "host/StageToPlatform.h"
#include "play/start/LoadingView.h"

namespace Tessera {

void StartupFixture::SetUp() {
  UiHarness::SetUp();
  Engine::Resources::SetPersistentDataPath(data.Path());
  host = FakeHost::Install();
  // The host's switch records: cash mode on (so the invite check lets the player through),
  // the shipped bonus limit.
  host->Returns("GetBoxDataBridge", std::string(R"({"switch": "1", "open_when": 6, "show_interval": 6})"));
  host->Returns("GetInviteCodeBridge", std::string(R"({"switch": "1", "invite_code": [{"invite_code": "QUILLET"}]})"));
  host->Returns("GetShowBonusBridge", std::string(R"({"cash_open": 4, "cash_interval": 3, "daily_limit": 10})"));
  host->Returns("GetVersionUpdateBridge", std::string(R"({"version_num": "1", "version_name": "1.0.0", "down_url": "https://example.com", "content": "x"})"));
  host->Returns("GetVersionCodeBridge", std::int32_t{7});
  host->Returns("GetEventDataBridge", std::string(R"([{"group": 101, "cash": 80, "limitinday": 10, "limittimes": 15, "rewardtype": 0, "lotterytype": 0},
      {"group": 104, "cash": 30, "limitinday": -1, "limittimes": -1, "rewardtype": 1, "lotterytype": 0}])"));
  Desktop::RegisterAllTypes();
  ConnectHostHooks();
}

void StartupFixture::TearDown() {
  UiHarness::TearDown();
  FakeHost::Uninstall();
  StageToPlatform::Reset();
}

void StartupFixture::Launch() {
  ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate("Start"));
  Step(2);  // the start scene moves on; the loading scene starts
}

double StartupFixture::RunUntilAsked(const std::string& method, int times, double limit) {
  const double start = Engine::Time::RealtimeSinceStartup();
  // Counts the requests since the host was installed or cleared, so one that was already made
  // returns about 0 seconds without running a frame. Callers therefore test for more than -1.
  while (host->CountOf(method) < times) {
    if (Engine::Time::RealtimeSinceStartup() - start > limit) return -1.0;
    Step();
  }
  return Engine::Time::RealtimeSinceStartup() - start;
}

bool StartupFixture::RunUntilScene(const std::string& scene, double limit) {
  // The limit becomes a number of frames: 0.2 seconds allow 12.
  for (int i = 0; i < static_cast<int>(limit * 60.0) && Scene() != scene; ++i) Step();
  if (Scene() != scene) return false;
  Step();  // the scene's components start
  return true;
}

void StartupFixture::Wait(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

void StartupFixture::AnswerAll(std::int64_t ms) {
  // Waits for one request more than the answers given so far. After one complete start the next
  // call waits for the second request and does not answer the first one twice.
  ASSERT_GT(RunUntilAsked("GetUserInfo", m_userInfoAnswers + 1), -1.0) << "the user information was not asked for";
  AnswerUserInfo(UserInfo(ms));
  ASSERT_GT(RunUntilAsked("GetMidValue", m_rateAnswers + 1, 2.0), -1.0) << "the rate was not asked for";
  AnswerRate("1.5");
}

LoadingView* StartupFixture::Loading() {
  return UIMgr::Instance() ? dynamic_cast<LoadingView*>(UIMgr::Instance()->FindView("LoadingView")) : nullptr;
}

std::string StartupFixture::Percent() {
  LoadingView* view = Loading();
  Engine::Text* text = view ? view->lb_slider.Get() : nullptr;
  return text ? std::string(text->GetText()) : "";
}

}  // namespace Tessera
