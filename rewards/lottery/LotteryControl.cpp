/*
 * Asks the host to pay prize rows and turns its answers into a code and a reward. A level draw
 * goes through Launch, which picks a row from the current plan and tries again through Attempt
 * after a refusal; a single draw goes through GetTreasureReward, which races the answer against a
 * time-out. Both read the answer in DealResult, which also asks for fresh credits after a positive
 * prize. The draw counters in LotteryModel decide which rows remain, so they must be updated
 * before the next row is chosen.
 */
#include "rewards/lottery/LotteryControl.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/views/UIMgr.h"
#include "framework/views/WaitingView.h"
#include "host/HostJson.h"
#include "host/StageToPlatform.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/lottery/LotteryModel.h"
#include "rewards/lottery/LotteryProxy.h"

namespace Tessera {
namespace {

// Shortest text that reads back as the same float ("0.25", "1", "12.5").
std::string FloatText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the string is built from the two ends of the range.
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

void CloseWaitingView() {
  if (UIMgr::GetState<WaitingView>() == EViewState::Open) UIMgr::GetView<WaitingView>()->Close();
}

}  // namespace

std::optional<LotteryCfg> LotteryControl::TryGetLottery(const PlanRewardType& rewardType, std::int32_t count,
                                                        LevelCallback callback) {
  // The returned row is the first one tried. A later attempt may pay another row, or none may pay,
  // so the outcome comes from the callback.
  return Launch(rewardType, count, std::move(callback));
}

void LotteryControl::Attempt(PlanRewardType rewardType, std::int32_t count, LevelCallback callback) {
  Launch(rewardType, count, std::move(callback));
}

// Each refusal passes on one attempt fewer: count 3 asks the host at most three times, and the
// call with 0 finds no row and reports false. Only a LotteryLimit refusal marks the group used up,
// so after another failure the plan may give the same row again; the count is what ends the chain.
std::optional<LotteryCfg> LotteryControl::Launch(const PlanRewardType& rewardType, std::int32_t count,
                                                 LevelCallback callback) {
  std::optional<LotteryCfg> row;
  if (count > 0) row = LotteryProxy::Instance().Plan().GetLottery(rewardType);
  if (!row) {
    if (callback) callback(false, std::nullopt);
    return std::nullopt;
  }
  const LotteryCfg cfg = *row;
  const std::int32_t left = count - 1;
  // The lambdas hold copies of the row, the plan and the callback, as the references passed to
  // Launch may be gone when the answer comes.
  StageToPlatform::LaunchEvent(cfg.group, [this, cfg, rewardType, left, callback](const std::string& answer) {
    DealResult(cfg, answer, [this, cfg, rewardType, left, callback](std::int32_t code,
                                                                   std::optional<LotteryResultInfo> info) {
      if (code == ToInt(ErrorCode::OK)) {
        LotteryModel& model = LotteryModel::Instance();
        // A level draw is counted only once it has paid, unlike DrawAndCount, which counts on
        // asking.
        model.AddTimesInTodayTimes(cfg.group);
        model.AddTimesLast(cfg.group);
        if (callback) callback(true, info);
      } else {
        Attempt(rewardType, left, callback);
      }
    });
  });
  return cfg;
}

// Does not count a successful draw; that is left to the caller. The time-out and the host's answer
// share one Pending record, so whichever comes first shuts out the other.
void LotteryControl::GetTreasureReward(const LotteryCfg& cfg, DrawCallback callback) {
  if (cfg.LotteryType() == LotteryType::TaskLocal) {
    if (callback) callback(ToInt(ErrorCode::OK), std::nullopt);
    return;
  }
  struct Pending {
    bool timedOut = false;
    Engine::RoutineHandle timeout;
  };
  auto pending = std::make_shared<Pending>();
  // The time-out starts before the host is asked, so even an answer given during the call finds a
  // handle to stop.
  pending->timeout = StartTimeOut(TREASURE_TIMEOUT_SECONDS, [pending, callback] {
    pending->timedOut = true;
    CloseWaitingView();
    if (callback) callback(ToInt(ErrorCode::TimeOut), std::nullopt);
  });
  StageToPlatform::LaunchEvent(cfg.group, [this, pending, cfg, callback](const std::string& answer) {
    if (pending->timedOut) return;  // too late: the caller has moved on
    // Stopped before the answer is read, otherwise the time-out could run the callback a second
    // time.
    StopCoroutine(pending->timeout);
    DealResult(cfg, answer, callback);
  });
}

void LotteryControl::DrawAndCount(const LotteryCfg& cfg) {
  GetTreasureReward(cfg, [](std::int32_t, std::optional<LotteryResultInfo>) {});
  // GetTreasureReward has already answered a TaskLocal row without the host, so there is no draw
  // to count.
  if (cfg.LotteryType() == LotteryType::TaskLocal) return;
  LotteryModel& model = LotteryModel::Instance();
  model.AddTimesInTodayTimes(cfg.group);
  model.AddTimesLast(cfg.group);
}

void LotteryControl::DealResult(const LotteryCfg& cfg, const std::string& result, const DrawCallback& callback) {
  // An answer that cannot be parsed leaves this code in place. errorCode stays empty in that case,
  // so the limit check below is skipped.
  std::int32_t code = ToInt(ErrorCode::UnKnown);
  std::optional<LotteryResultInfo> info;
  std::optional<std::int32_t> errorCode;
  try {
    const nlohmann::json json = HostJson::ParseObject(result);
    // Read before the reward, so a refusal without a reward object still carries its code past the
    // throw below.
    errorCode = HostJson::Int32Or(json, "errorCode", 0);  // absent reads as 0, like any record field
    code = *errorCode;
    auto reward = json.find("reward");
    if (reward == json.end() || !reward->is_object())
      throw HostJson::HostJsonError("\"reward\" is missing or not an object");
    const float x = HostJson::Float(*reward, "content");
    Engine::Log::Info("lottery cash: " + FloatText(x));
    if (x > 0.f) {
      // A positive amount decides the outcome, whatever errorCode said.
      code = ToInt(ErrorCode::OK);
      info = LotteryResultInfo{};
      info->reward = x;
      GetCredits();
    }
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string(e.what()) + "\n" + "LotteryControl.DealResult group " + std::to_string(cfg.group));
  }
  // Must run before the callback: Launch's callback picks the next row at once, and the refused
  // group has to count as used up by then. Adding the full limitTimes does that in one step.
  if (errorCode && *errorCode == ToInt(ErrorCode::LotteryLimit))
    LotteryModel::Instance().AddTimesLast(cfg.group, cfg.limitTimes);
  if (callback) callback(code, info);
}

Engine::RoutineHandle LotteryControl::StartTimeOut(float seconds, std::function<void()> callback) {
  return WaitForSeconds(seconds, std::move(callback));
}

// ApplyUserInfo is static, so the pending request holds no pointer to this object.
void LotteryControl::GetCredits() { StageToPlatform::GetUserInfo(&ApplyUserInfo); }

void LotteryControl::ApplyUserInfo(const std::string& answer) {
  LuckyLotteryModel& model = LuckyLotteryModel::Instance();
  try {
    const nlohmann::json json = HostJson::ParseObject(answer);
    // An absent key leaves the old value as it was; it is not read as 0.
    if (json.contains("cash")) model.SetCash(HostJson::Float(json, "cash"));
    if (json.contains("point")) model.SetPoint(HostJson::Int32(json, "point"));
    if (json.contains("currency")) model.m_currency = HostJson::Text(json, "currency");
  } catch (const std::exception& e) {
    Engine::Log::Info(std::string("user information not applied: ") + e.what());
  }
}

}  // namespace Tessera
