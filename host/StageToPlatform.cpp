/*
 * Carries calls from the game to the native host object and brings results back in one of two
 * ways. Immediate calls go through the InvokeAndroid functions, which reach the host object
 * through Invoke and turn an exception into a log line and a default value. Requests answered
 * later first register a callback with the PlatformToStage receiver under an ENotice key and then
 * call the host; the reply arrives through PlatformToStage::Response. The host object and two of
 * the answer texts are kept between calls until Reset.
 */
#include "host/StageToPlatform.h"

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/models/ENotice.h"
#include "framework/views/UIMgr.h"
#include "host/PlatformToStage.h"
#include "ui/text/Toast.h"

using Engine::HostArgs;
using Engine::HostObject;
using Engine::HostResultType;
using Engine::HostValue;
using Engine::Log;
using Tessera::ENotice;
using Tessera::ToInt;

namespace {

// The host's own wording: the method name is not filled in.
void LogFailure(const char* what) {
  Log::Error(std::string("SendMessageToAndroid----------methodName: error") + what);
}

// The toast shows the text as it is (no lookup in the message table).
void ShowToast(const char* text) {
  // The toast is reached through the view manager, so without one the text goes to the log
  // instead.
  if (!Tessera::UIMgr::Instance()) {
    Log::Warning(std::string("[StageToPlatform] no view manager to show \"") + text + "\"");
    return;
  }
  Tessera::UIMgr::GetView<Tessera::Toast>()->OpenMsg(text);
}

// Without a receiver no answer could reach the caller, so the host is not asked.
PlatformToStage* Receiver(const char* operation) {
  // The result is null until a receiver has woken, so callers must test it and return before they
  // call the host.
  PlatformToStage* receiver = PlatformToStage::Instance();
  if (!receiver) {
    Log::Error(std::string("[StageToPlatform] ") + operation +
               " | no receiver of host replies in the scene; the host is not asked");
  }
  return receiver;
}

// The "id" of a draw reply; nullopt (logged) when the reply has none.
std::optional<std::int32_t> ReplyId(const std::string& reply) {
  // Parsing without exceptions lets malformed text take the same logged nullopt path as JSON that
  // is not an object.
  const nlohmann::json j = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
  ENGINE_REJECT_IF(j.is_discarded() || !j.is_object(), std::nullopt,
                   "[StageToPlatform] LaunchEvent | reply is not a JSON object: ", reply);
  const auto it = j.find("id");
  ENGINE_REJECT_IF(it == j.end() || !it->is_number(), std::nullopt,
                   "[StageToPlatform] LaunchEvent | reply has no integer \"id\": ", reply);
  std::optional<std::int64_t> id;
  // Each number form is range-checked in its own type before the cast. 3000000000 parses as
  // unsigned, is above 2147483647 and leaves id empty; -5 takes the signed branch and is kept.
  if (it->is_number_unsigned()) {
    const std::uint64_t v = it->get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(INT32_MAX)) id = static_cast<std::int64_t>(v);
  } else if (it->is_number_integer()) {
    const std::int64_t v = it->get<std::int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX) id = v;
  } else {
    id = Engine::Number::ToInteger(it->get<double>(), INT32_MIN, INT32_MAX);
  }
  ENGINE_REJECT_IF(!id, std::nullopt, "[StageToPlatform] LaunchEvent | reply \"id\" is not a 32-bit integer: ", reply);
  return static_cast<std::int32_t>(*id);
}

}  // namespace

// Host object and primitives ---------------------------------------------------------------

Engine::HostInstance& StageToPlatform::AppObject() {
  // Fetched on first use and then reused. The instance is stored only after the null test, so a
  // failed attempt leaves appObject empty and the next call tries again.
  if (!appObject) {
    std::shared_ptr<Engine::HostInstance> instance =
        HostObject::FindClass(HOST_CLASS_NAME)->CallStaticObject("getInstance");
    if (!instance) throw Engine::HostError("getInstance returned no object");
    appObject = std::move(instance);
  }
  return *appObject;
}

// Lets exceptions from the lookup and from the host call pass through. The four wrappers below
// catch them; a caller that uses this directly has to do so itself.
HostValue StageToPlatform::Invoke(const std::string& methodName, const HostArgs& args, HostResultType type) {
  return AppObject().Call(methodName, args, type);
}

// Failures end in the log and the caller goes on, so code after such a call must not rely on the
// host having acted.
void StageToPlatform::InvokeAndroid(const std::string& methodName, const HostArgs& args) {
  Log::Info("InvokeAndroid: " + methodName);
  try {
    Invoke(methodName, args, HostResultType::Void);
  } catch (const std::exception& e) {
    LogFailure(e.what());
  } catch (...) {
    LogFailure("unknown error");
  }
}

// Gives 0 after a failure, which a caller cannot tell from a host answer of 0.
std::int32_t StageToPlatform::InvokeAndroidInt(const std::string& methodName, const HostArgs& args) {
  try {
    return HostObject::AsInt(Invoke(methodName, args, HostResultType::Int));
  } catch (const std::exception& e) {
    LogFailure(e.what());
  } catch (...) {
    LogFailure("unknown error");
  }
  return 0;
}

std::string StageToPlatform::InvokeAndroidString(const std::string& methodName, const HostArgs& args) {
  try {
    // The conversion is inside the try as well, so an exception from it also ends as a logged
    // failure and an empty string.
    return HostObject::AsString(Invoke(methodName, args, HostResultType::String));
  } catch (const std::exception& e) {
    LogFailure(e.what());
  } catch (...) {
    LogFailure("unknown error");
  }
  return {};
}

// A failed call gives false, so the readiness queries below then report not ready.
bool StageToPlatform::InvokeAndroidBool(const std::string& methodName, const HostArgs& args) {
  try {
    return HostObject::AsBool(Invoke(methodName, args, HostResultType::Bool));
  } catch (const std::exception& e) {
    LogFailure(e.what());
  } catch (...) {
    LogFailure("unknown error");
  }
  return false;
}

// The next use fetches the host object and the cached texts again, and LaunchEvent numbers its
// requests from 0. Callbacks already waiting in PlatformToStage are not touched.
void StageToPlatform::Reset() {
  appObject.reset();
  req_id = 0;
  m_devicesInfo.clear();
  sLevelAbData.clear();
}

// Requests answered later ------------------------------------------------------------------

void StageToPlatform::PlayFullAd(std::int32_t totallevel, const std::string& entrance, Callback action) {
  Log::Info("播放插屏广告！");
  PlatformToStage* receiver = Receiver("PlayFullAd");
  if (!receiver) return;
  // Registered before the host is called, so the callback is in place when the answer comes. If an
  // earlier one still waits under this key, the new action is dropped, the player sees a toast and
  // the host is not asked.
  if (!receiver->AddListener(ToInt(ENotice::FullAdClose), std::move(action))) {
    ShowToast("wait a moment!");
    return;
  }
  InvokeAndroid("PlayAdsBridge", {totallevel, entrance});
}

// True means that the callback is registered and the host call was attempted; false means that
// action will not be called.
bool StageToPlatform::WatchVideo(Callback action) {
  Log::Info("观看激励视频");
  PlatformToStage* receiver = Receiver("WatchVideo");
  if (!receiver) return false;
  if (!receiver->AddListener(ToInt(ENotice::WatchVideo), std::move(action))) {
    ShowToast("wait_moment");
    return false;
  }
  InvokeAndroid("WatchVideoBridge");
  return true;
}

void StageToPlatform::GetUserInfo(Callback action) {
  Log::Info("请求用户信息 104");
  PlatformToStage* receiver = Receiver("GetUserInfo");
  if (!receiver) return;
  // A refused registration keeps the earlier callback; it gets this answer.
  receiver->AddListener(ToInt(ENotice::UserInfo), std::move(action));
  InvokeAndroid("GetUserInfo");
}

void StageToPlatform::GetMidValueRate(Callback action) {
  PlatformToStage* receiver = Receiver("GetMidValueRate");
  if (!receiver) return;
  // As in GetUserInfo, a callback already waiting stays and takes this answer, and the host is
  // asked either way.
  receiver->AddListener(ToInt(ENotice::CurrencyRate), std::move(action));
  InvokeAndroid("GetMidValue");
}

void StageToPlatform::LaunchEvent(std::int32_t scene, Callback action) {
  PlatformToStage* receiver = Receiver("LaunchEvent");
  if (!receiver) return;
  // The lambda keeps its own copy of the number, since req_id moves on at once. The first request
  // after a reset sends 0, and only a reply whose "id" is 0 reaches its action.
  const std::int32_t id = req_id;
  // Wraps instead of overflowing (undefined for a signed int) after 2^31 requests.
  req_id = static_cast<std::int32_t>(static_cast<std::uint32_t>(req_id) + 1u);
  // Response removes this listener before running it, so a reply without a usable id, or with
  // another request's id, also ends the wait and action is not called. A matching reply is passed
  // on as its whole JSON text, not just the id.
  receiver->AddListener(ToInt(ENotice::UserReward), [id, action = std::move(action)](const std::string& reply) {
    const std::optional<std::int32_t> replyId = ReplyId(reply);
    if (!replyId) return;
    if (*replyId != id) {
      Log::Warning(Log::Format("[StageToPlatform] LaunchEvent | the answer to request ", *replyId,
                               " is dropped; request ", id, " was waiting"));
      return;
    }
    if (action) action(reply);
  });
  InvokeAndroid("LaunchEvent", {scene, id});
}

// Calls without an answer ------------------------------------------------------------------

void StageToPlatform::ShowBanner(bool show) {
  // Only tells the host. BannerSwitch::ShowBanner is the entry that also records the state which
  // switches save and restore.
  Log::Info(show ? "Banner : True" : "Banner : False");
  InvokeAndroid("SetBannerActiveBridge", {show});
}

void StageToPlatform::Upload103(const std::string& operationCode, const std::string& statisticsObject,
                                const std::string& entrance, const std::string& tab, const std::string& remark) {
  // The arguments travel as a plain list without names, so their order has to match what the host
  // method expects.
  InvokeAndroid("Upload103Bridge", {operationCode, statisticsObject, entrance, tab, remark});
}

void StageToPlatform::UploadAfEvent(const std::string& parameterName) {
  InvokeAndroid("UploadAfEvent", {parameterName});
}

// Kept for the callers that still name it; the host has no such event.
void StageToPlatform::Upload59(const std::string& /*entrance*/) {}

void StageToPlatform::OpenDetail() { InvokeAndroid("OpenDetail"); }
void StageToPlatform::OpenCheckView() { InvokeAndroid("OpenCheckView"); }

void StageToPlatform::OpenScrollScene(std::int32_t scene) {
  Log::Info("打开老虎机");
  InvokeAndroid("OpenScrollScene", {scene});
}

void StageToPlatform::OpenPointView() { InvokeAndroid("OpenPointView"); }
void StageToPlatform::ShowInfoWidget() { InvokeAndroid("ShowInfoWidgetBridge"); }
// Rating goes through the store page instead.
void StageToPlatform::OpenComment() {}

void StageToPlatform::EnterGame() { InvokeAndroid("EnterGameBridge"); }
void StageToPlatform::AcceptPrivacy() { InvokeAndroid("AcceptPrivacyBridge"); }
void StageToPlatform::DeletePrivacy() { InvokeAndroid("DeletePrivacyBridge"); }
void StageToPlatform::QuitGame() { InvokeAndroid("QuitGameBridge"); }
void StageToPlatform::Share(const std::string& fileName) { InvokeAndroid("ShareBridge", {fileName}); }
void StageToPlatform::Demo1(std::int32_t value) { InvokeAndroid("Demo1Bridge", {value}); }

// Answers at once ---------------------------------------------------------------------------

bool StageToPlatform::IsVideoHasLoad() { return InvokeAndroidBool("IsVideoHasLoadBridge"); }
bool StageToPlatform::LuckyDogIsReady() { return InvokeAndroidBool("LuckyDogIsReady"); }

bool StageToPlatform::SlotIsReady(std::int32_t scene) {
  // Held in a local so that the logged value and the returned one come from a single host call.
  const bool ready = InvokeAndroidBool("SlotIsReady", {scene});
  Log::Info(ready ? "老虎机是否准备好: True" : "老虎机是否准备好: False");
  return ready;
}

// 0 stands for a failed call here, and the text getters below give an empty string in that case,
// so callers that parse the text must expect it to be empty.
std::int32_t StageToPlatform::GetVersionCode() { return InvokeAndroidInt("GetVersionCodeBridge"); }
std::string StageToPlatform::GetVersionName() { return InvokeAndroidString("GetVersionNameBridge"); }
std::string StageToPlatform::GetVersionData() { return InvokeAndroidString("GetVersionUpdateBridge"); }
std::string StageToPlatform::GetBonusData() { return InvokeAndroidString("GetShowBonusBridge"); }
std::string StageToPlatform::GetLotteryData() { return InvokeAndroidString("GetBoxDataBridge"); }
std::string StageToPlatform::GetTreasureData() { return InvokeAndroidString("GetChestDataBridge"); }
std::string StageToPlatform::GetInviteData() { return InvokeAndroidString("GetInviteCodeBridge"); }
std::string StageToPlatform::GetLotteryCfgData() { return InvokeAndroidString("GetEventDataBridge"); }

std::string StageToPlatform::GetDevicesInfo() {
  // Asks the host only while no text is held. An empty answer, which is also what a failed call
  // gives, is not kept, so the next call asks again.
  if (m_devicesInfo.empty()) m_devicesInfo = InvokeAndroidString("GetDevicesInfoBridge");
  return m_devicesInfo;
}

std::string StageToPlatform::GetLevelAbData() {
  // Cached in the same way: the first non-empty answer is returned from then on, and a later
  // change on the host's side is not seen until Reset clears it.
  if (sLevelAbData.empty()) sLevelAbData = InvokeAndroidString("GetLevelAbDataBridge");
  return sLevelAbData;
}
