/*
 * Runs the loading sequence as a chain of callbacks, where each answer starts the next question.
 * The bar's finish action leads to GetCredits, then UpdateCredits, UpdateRate, CheckSwitch and
 * GoToMain. The callbacks hold weak references and do nothing once the component is gone. Errors
 * in the two host answers meet in Fail, whose retry goes back to StartLoading, so the steps must
 * bear being run again.
 */
#include "play/start/LoadingMgr.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Number.h"
#include "framework/clock/DateTime.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "host/HostJson.h"
#include "host/StageToPlatform.h"
#include "host/prompts/NetTipDialog.h"
#include "play/start/LoadingView.h"
#include "play/start/StartupScenes.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/invite/InviteDialog.h"
#include "rewards/invite/InviteModel.h"

namespace Tessera {

void LoadingMgr::StartLoading() {
  LoadingView* view = UIMgr::GetView<LoadingView>();
  if (!view) return;
  // The view outlives this scene component: its callbacks hold a weak reference.
  Engine::Ref<LoadingMgr> self(this);
  view->Open([self] {
    if (LoadingMgr* mgr = self.Get()) mgr->LoadingHandler();
  });
}

void LoadingMgr::GetCredits() {
  Engine::Ref<LoadingMgr> self(this);
  StageToPlatform::GetUserInfo([self](const std::string& json) {
    if (LoadingMgr* mgr = self.Get()) mgr->UpdateCredits(json);
  });
}

// Takes an empty answer and one that throws while being read as the same failure. The model is
// filled field by field, so a throw part way leaves the earlier fields set until a retry writes
// them again.
void LoadingMgr::UpdateCredits(const std::string& json) {
  if (json.empty()) {
    Engine::Log::Error("msg is Empty");
    Fail();
    return;
  }
  nlohmann::json userInfo;
  try {
    userInfo = HostJson::ParseObject(json);
    LuckyLotteryModel& model = LuckyLotteryModel::Instance();
    model.m_currency = HostJson::Text(userInfo, "currency");
    model.SetCash(HostJson::Float(userInfo, "cash"));
    model.SetPoint(HostJson::Int32(userInfo, "point"));
  } catch (const std::exception& e) {
    Engine::Log::Error(Engine::Log::Format("[LoadingMgr] UpdateCredits | ", e.what()));
    Fail();
    return;
  }
  // An answer that arrives after the scene has changed is dropped without the network tip.
  if (Engine::SceneManager::ActiveSceneName() != LOADING_SCENE) return;
  Engine::Ref<LoadingMgr> self(this);
  // userInfo is captured by value because UpdateRate still needs its timestamp after this method
  // has returned.
  StageToPlatform::GetMidValueRate([self, userInfo](const std::string& msg) {
    if (LoadingMgr* mgr = self.Get()) mgr->UpdateRate(userInfo, msg);
  });
}

void LoadingMgr::UpdateRate(const nlohmann::json& userInfo, const std::string& msg) {
  try {
    Engine::Number::Error error = Engine::Number::Error::None;
    // The bounds lie just inside the range of a float, so the narrowing cast below cannot
    // overflow.
    const auto rate = Engine::Number::ParseDouble(msg, -3.4e38, 3.4e38, &error);
    if (!rate) throw std::runtime_error("rate \"" + msg + "\": " + Engine::Number::Describe(error));
    LuckyLotteryModel::Instance().CurrencyRate = static_cast<float>(*rate);
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    // -1 stands for not yet recorded, so a retry or a later start keeps the first value.
    if (prefs.VersionCodeForFirstInstall() == -1) prefs.SetVersionCodeForFirstInstall(StageToPlatform::GetVersionCode());
    const std::int64_t ms = HostJson::Int64(userInfo, "timestamp");
    // The stamp is in milliseconds; dividing by 1000.0 keeps the fraction, so 1500 becomes 1.5
    // seconds.
    const DateTime serverTime = TimeUtil::GetTimeByStamp(static_cast<double>(ms) / 1000.0);
    Engine::Log::Info("ServerTime: " + serverTime.ToString());
    TimeMgr::Instance().SyncTime(serverTime);
  } catch (const std::exception& e) {
    Engine::Log::Error(Engine::Log::Format("[LoadingMgr] UpdateRate | ", e.what()));
    Fail();
    return;
  }
  // Stands outside the try block, so an exception from the invite step is not reported as a bad
  // rate answer.
  CheckSwitch();
}

void LoadingMgr::CheckSwitch() {
  if (!InviteModel::Instance().NeedsStartupDialog()) {
    GoToMain();
    return;
  }
  InviteDialog* dialog = UIMgr::GetView<InviteDialog>();
  // A missing dialog does not hold up the start: loading goes on as if no invite were needed.
  if (!dialog) {
    GoToMain();
    return;
  }
  Engine::Ref<LoadingMgr> self(this);
  dialog->Open(false, [self] {
    if (LoadingMgr* mgr = self.Get()) mgr->GoToMain();
  });
}

void LoadingMgr::GoToMain() { StartRoutine(LoadMain()); }

// A coroutine, so the wait does not block the frame and the full bar can be seen before the scene
// changes.
Engine::Routine LoadingMgr::LoadMain() {
  if (LoadingView* view = UIMgr::GetView<LoadingView>()) view->SetFull();
  co_await Engine::Seconds(FULL_WAIT_SECONDS);
  Engine::SceneManager::LoadScene(MAIN_SCENE);
}

// Without a tip view there is no retry, and loading stays where it is.
void LoadingMgr::Fail() {
  NetTipDialog* tip = UIMgr::GetView<NetTipDialog>();
  if (!tip) return;
  Engine::Ref<LoadingMgr> self(this);
  tip->Open(
      [self] {
        if (LoadingMgr* mgr = self.Get()) mgr->StartLoading();
      },
      nullptr, false);
}

}  // namespace Tessera
