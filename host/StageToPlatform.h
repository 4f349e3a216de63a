// StageToPlatform: the game's only way into the native host. One static operation per
// host feature; each calls one method of the host object by name. Operations that
// return at once give the host's value; the others register a one-shot callback with
// the receiver (PlatformToStage) under a fixed key, and the host answers later with a
// message under that key.
//
// Every call runs inside a guard: when the host cannot be reached, the method is
// missing or the host raises an error, one error line is logged and the call gives
// its fallback (nothing, 0, "", false). Off the phone (no host class registered) every
// operation takes that path. A registration made before a failed call stays.
//
// The host object is looked up on first use and kept; a failed lookup leaves it empty,
// so the next call tries again. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/host/HostObject.h"

class StageToPlatform {
 public:
  // The Android class of the host object.
  static constexpr const char* HOST_CLASS_NAME = "com.block.vornix.quillet.stageevent.StageEventHandler";
  // A reply handler: gets the payload of the host's answer; may be empty.
  using Callback = std::function<void(const std::string&)>;

  // Adverts and videos ---------------------------------------------------------------
  // Interstitial; answered under key 107. Refused (toast "wait a moment!") while one is pending.
  static void PlayFullAd(std::int32_t totallevel, const std::string& entrance, Callback action);
  // Rewarded video; answered under key 103 with a number (> 0: rewarded). False, with the
  // toast "wait_moment" and no host call, while an earlier video is unanswered.
  static bool WatchVideo(Callback action);
  static bool IsVideoHasLoad();
  static bool LuckyDogIsReady();
  static bool SlotIsReady(std::int32_t scene);

  // Account and server -----------------------------------------------------------------
  // User-info JSON under key 104. Asks the host even when a request is pending; the
  // earlier callback then gets the answer.
  static void GetUserInfo(Callback action);
  // The currency rate as decimal text under key 106 (same rule as GetUserInfo).
  static void GetMidValueRate(Callback action);
  // Server-side draw for lottery group `scene`. The request gets the next id; the
  // action runs only for a reply (key 105) whose "id" is this request's.
  static void LaunchEvent(std::int32_t scene, Callback action);

  // Banner and analytics ---------------------------------------------------------------
  static void ShowBanner(bool show);
  static void Upload103(const std::string& operationCode, const std::string& statisticsObject,
                        const std::string& entrance, const std::string& tab, const std::string& remark);
  static void UploadAfEvent(const std::string& parameterName);
  static void Upload59(const std::string& entrance);

  // Host pages -------------------------------------------------------------------------
  static void OpenDetail();
  static void OpenCheckView();
  static void OpenScrollScene(std::int32_t scene);
  static void OpenPointView();
  static void ShowInfoWidget();
  static void OpenComment();

  // Settings and data texts (JSON the callers parse) --------------------------------------
  static std::int32_t GetVersionCode();
  static std::string GetVersionName();
  static std::string GetVersionData();
  static std::string GetBonusData();
  static std::string GetLotteryData();
  static std::string GetTreasureData();
  static std::string GetInviteData();
  static std::string GetLotteryCfgData();
  // Asked of the host only while the cache is empty.
  static std::string GetDevicesInfo();
  static std::string GetLevelAbData();
  static bool IsIphoneXMachine() { return false; }

  // Application ------------------------------------------------------------------------
  static void EnterGame();
  static void AcceptPrivacy();
  static void DeletePrivacy();
  static void QuitGame();
  static void Share(const std::string& fileName);
  static void Demo1(std::int32_t value);

  // The four call primitives, each inside the guard.
  static void InvokeAndroid(const std::string& methodName, const Engine::HostArgs& args = {});
  static std::int32_t InvokeAndroidInt(const std::string& methodName, const Engine::HostArgs& args = {});
  static std::string InvokeAndroidString(const std::string& methodName, const Engine::HostArgs& args = {});
  static bool InvokeAndroidBool(const std::string& methodName, const Engine::HostArgs& args = {});

  // The host object, looked up now if it is not known yet. Throws Engine::HostError
  // when the class or its instance cannot be had (the primitives catch it).
  static Engine::HostInstance& AppObject();

  // Forgets the host object, the request ids and the caches (tests).
  static void Reset();

 private:
  static Engine::HostValue Invoke(const std::string& methodName, const Engine::HostArgs& args,
                                  Engine::HostResultType type);

  static inline std::shared_ptr<Engine::HostInstance> appObject;
  static inline std::int32_t req_id = 0;
  static inline std::string m_devicesInfo;
  static inline std::string sLevelAbData;
};
