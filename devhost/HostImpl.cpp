/*
 * Carries out the calls the game makes on the host object. Call finds the method, checks the
 * arguments and result type, applies the fault switches and hands over to Run, which picks a
 * branch by name. Getters return their data directly, while adverts, account queries and draws
 * return an empty value and answer later through HostState::Reply under a key number. All branches
 * work on one shared HostState and read its configuration afresh on each call.
 */
#include <nlohmann/json.hpp>

#include "Draws.h"
#include "HostState.h"
#include "Methods.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using Engine::HostArgs;
using Engine::HostValue;
using nlohmann::json;

namespace DevHost {

// Host replies under the keys the game registers.
namespace Key {
constexpr int Video = 103, UserInfo = 104, Draw = 105, Rate = 106, Interstitial = 107;
}

// Advert start times and reply due times are both taken from this clock, so whatever drives
// Overlays::Update and Replies::Update must pass times from the same one.
double HostState::Now() const {
  return Engine::Time::RealtimeSinceStartup();
}

void HostState::Reply(const std::string& method, int key, const std::string& payload) {
  replies.Send(method, key, payload, config, Now());
}

namespace {

// These readers test neither index nor type themselves. CheckCall has matched the whole list
// against the table before Run starts, so a branch may read exactly the arguments its row
// declares.
std::int32_t IntArg(const HostArgs& args, std::size_t i) {
  return std::get<std::int32_t>(args[i]);
}
bool BoolArg(const HostArgs& args, std::size_t i) {
  return std::get<bool>(args[i]);
}
const std::string& StringArg(const HostArgs& args, std::size_t i) {
  return std::get<std::string>(args[i]);
}

}  // namespace

HostValue HostImpl::Call(const std::string& method, const HostArgs& args, Engine::HostResultType result) {
  const MethodSignature* signature = FindMethod(method);
  if (!signature) throw Engine::HostError("no such method: " + method);
  // Comes before the fault switch and Run, so a mismatched call changes nothing and gets the same
  // error whatever faults are on.
  CheckCall(*signature, args, result);
  if (m_state.config.Faulty("raise", method)) {
    Engine::Log::Warning("[DevHost] fault: " + method + " raises an error");
    throw Engine::HostError("devhost: " + method + " failed (fault switched on for testing)");
  }
  // Run finishes before any text is spoiled, so its effects stand. Only direct String results are
  // replaced below; answers sent by message are spoiled in Replies::Send.
  HostValue value = Run(method, args);
  // Data texts can be spoiled too, to try the game's guards.
  if (result == Engine::HostResultType::String && m_state.config.Faulty("malformed", method)) {
    Engine::Log::Warning("[DevHost] fault: " + method + " returns malformed text");
    return std::string(Replies::MALFORMED);
  }
  return value;
}

HostValue HostImpl::Run(const std::string& method, const HostArgs& args) {
  HostState& s = m_state;
  const Config& c = s.config;
  const bool online = c.Bool("network");
  // The request stays unanswered for good, unlike the adverts, which report "0" or "not_shown"
  // when the network is off.
  auto offline = [&method]() {
    Engine::Log::Warning("[DevHost] no network: " + method + " gets no answer");
    return HostValue{};
  };
  auto figures = [&s]() {
    return "Cash  " + s.account.currency + s.account.CashText() + "\nPoints  " +
           std::to_string(s.account.point);
  };

  // Adverts.
  if (method == "WatchVideoBridge") {
    // ShowVideo would overwrite the callback that the playing video still needs, so a second
    // request is dropped without a reply.
    if (s.overlays.VideoShowing()) {
      Engine::Log::Warning("[DevHost] WatchVideoBridge while a video is showing: ignored");
      return {};
    }
    Overlays::VideoPlan plan{c.String("video.mode"), static_cast<double>(c.Int("video.seconds")),
                             static_cast<double>(c.Int("video.auto_seconds"))};
    // Runs after this call has returned, so it needs the HostState to be alive still. The name is
    // spelled out because method is a reference that belongs to the call.
    auto done = [&s](bool watched) { s.Reply("WatchVideoBridge", Key::Video, watched ? "1" : "0"); };
    // ShowVideo comes last because it opens the panel; the other tests must pass first. On failure
    // done is never called, so the "0" sent here is the only answer.
    if (!online || !c.Bool("video.available") || !s.overlays.ShowVideo(plan, s.Now(), done)) {
      Engine::Log::Info("[DevHost] no video to show");
      s.Reply(method, Key::Video, "0");
    }
    return {};
  }
  if (method == "PlayAdsBridge") {
    auto closed = [&s]() { s.Reply("PlayAdsBridge", Key::Interstitial, "closed"); };
    // Unlike a second video, a second interstitial is answered, with "not_shown", and the open one
    // keeps its callback.
    if (!online || !c.Bool("interstitial.available") || s.overlays.InterstitialShowing() ||
        !s.overlays.ShowInterstitial(c.String("interstitial.mode") == "auto",
                                     static_cast<double>(c.Int("interstitial.auto_seconds")), s.Now(),
                                     closed)) {
      s.Reply(method, Key::Interstitial, "not_shown");
    }
    return {};
  }
  if (method == "SetBannerActiveBridge") {
    s.overlays.SetBanner(BoolArg(args, 0), static_cast<float>(c.Int("banner_height")));
    return {};
  }

  // The account on the server.
  if (method == "GetUserInfo") {
    if (!online) return offline();
    const json info = {{"currency", s.account.currency},
                       {"cash", s.account.CashText()},
                       {"point", s.account.point},
                       {"timestamp", s.ServerMs()}};
    s.Reply(method, Key::UserInfo, info.dump());
    return {};
  }
  if (method == "GetMidValue") {
    if (!online) return offline();
    // Sent as the stored text, the same one RunDraw parses to convert cash prizes.
    s.Reply(method, Key::Rate, s.account.rate);
    return {};
  }
  if (method == "LaunchEvent") {
    if (!online) return offline();
    // One clock reading serves the draw's day, the record and the reply, so they agree even when
    // midnight falls in between.
    const std::int64_t now = s.ServerMs();
    const DrawOutcome outcome = RunDraw(IntArg(args, 0), now, c, s.account, s.random);
    s.draws.Append(now, IntArg(args, 0), outcome);
    // The id is the caller's second argument handed back, not the group. Refused and unknown
    // groups get the same shape, with their error code and content "0".
    const json reply = {{"id", IntArg(args, 1)},
                        {"errorCode", outcome.errorCode},
                        {"reward", {{"content", outcome.content}, {"timestamp", now}}}};
    s.Reply(method, Key::Draw, reply.dump());
    return {};
  }

  // Analytics and attribution.
  if (method == "Upload103Bridge" || method == "UploadAfEvent") {
    s.analytics.Append(s.ServerMs(), method, args);
    return {};
  }

  // Host pages.
  if (method == "OpenDetail") {
    s.overlays.ShowPage("Cash & points", figures(), "The phone's host shows the full history here.");
    return {};
  }
  if (method == "OpenCheckView") {
    s.overlays.ShowPage("Cash out", "Balance  " + s.account.currency + s.account.CashText(),
                        "Cash-out is done in the phone's host app.");
    return {};
  }
  if (method == "OpenScrollScene") {
    // The scene number is only displayed; no draw is run from here.
    s.overlays.ShowPage("Scratch card", "Lottery scene " + std::to_string(IntArg(args, 0)) + "\n" + figures(),
                        "The phone's host runs its scratch cards here.");
    return {};
  }
  if (method == "OpenPointView") {
    s.overlays.ShowPage("Points", "Points  " + std::to_string(s.account.point), "");
    return {};
  }

  // Data answered at once.
  if (method == "GetVersionCodeBridge") return static_cast<std::int32_t>(c.Int("version_code"));
  // These entries are held as JSON and leave as serialised text. GetEventDataBridge sends the same
  // rows RuleFor searches when a group has no rule of its own.
  if (method == "GetVersionUpdateBridge") return c.At("version").dump();
  if (method == "GetShowBonusBridge") return c.At("bonus").dump();
  if (method == "GetBoxDataBridge") return c.At("box").dump();
  if (method == "GetChestDataBridge") return c.At("chest").dump();
  if (method == "GetInviteCodeBridge") return c.At("invite").dump();
  if (method == "GetEventDataBridge") return c.At("lottery_rows").dump();
  if (method == "GetVersionNameBridge") return c.String("version_name");
  if (method == "GetDevicesInfoBridge") return c.String("device_info");
  if (method == "GetLevelAbDataBridge") return c.String("level_ab");
  // Uses the same two switches as WatchVideoBridge, but does not look at whether a video is
  // already showing.
  if (method == "IsVideoHasLoadBridge") return online && c.Bool("video.available");
  if (method == "LuckyDogIsReady") return c.Bool("lucky_dog_ready");
  // The table gives this method an int argument, but one switch answers for every value of it.
  if (method == "SlotIsReady") return c.Bool("slot_ready");

  if (method == "QuitGameBridge") {
    Engine::Log::Info("[DevHost] the game asked to quit");
    // Only sets a flag that App::Run tests between frames, so this call still returns normally to
    // the game.
    Engine::App::Quit();
    return {};
  }
  if (method == "ShareBridge") {
    Engine::Log::Info("[DevHost] share " + StringArg(args, 0));
    return {};
  }
  if (method == "Demo1Bridge") {
    Engine::Log::Info("[DevHost] Demo1Bridge(" + std::to_string(IntArg(args, 0)) + ")");
    return {};
  }
  // EnterGameBridge, ShowInfoWidgetBridge, AcceptPrivacyBridge, DeletePrivacyBridge: the
  // phone's host reacts in its own screens; here they are only noted.
  Engine::Log::Info("[DevHost] " + method);
  // Call has already rejected unknown names. A method added to the table without a branch above
  // would also end here, with the same empty value a Void method returns.
  return {};
}

}  // namespace DevHost
