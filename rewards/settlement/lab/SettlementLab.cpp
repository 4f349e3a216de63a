/*
 * Wires a bar of buttons to the screens that follow a level and sets up the data those screens
 * need. Start hooks up the buttons first, then loads the prize rows, asks for the credits and the
 * currency rate and sets the clock. Update keeps the coin label in step with the currency model,
 * and OnDestroy removes the handler that Start put into SettlementView's static slot.
 */
#include "rewards/settlement/lab/SettlementLab.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Number.h"
#include "framework/clock/TimeMgr.h"
#include "framework/config/ConfigMgr.h"
#include "host/StageToPlatform.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/settlement/BonusRewardView.h"
#include "rewards/settlement/CoinRewardDialog.h"
#include "rewards/settlement/SettlementView.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

namespace {

void OnLabButton(Engine::SceneObject* root, const char* path, std::function<void()> action) {
  // A missing object and a missing UIButton end in the same logged error, and the other buttons
  // still get their actions.
  Engine::SceneObject* o = root->Find(path);
  UIButton* button = o ? o->GetComponent<UIButton>() : nullptr;
  if (!button) {
    Engine::Log::Error(std::string("[SettlementLab] Start | no button at ") + path);
    return;
  }
  button->OnClick([action = std::move(action)](UIButton&) { action(); });
}

LotteryCfg LabBonusRow() {
  for (const LotteryCfg& row : LotteryCfgTable::Instance().GameLotteryList())
    if (row.RewardType() == TaskRewardType::Cash) return row;
  LotteryCfg row;
  row.group = 101;
  row.rewardType = ToInt(TaskRewardType::Cash);
  row.cash = 80;
  return row;
}

}  // namespace

void SettlementLab::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "levelNumber", levelNumber);
}

void SettlementLab::Start() {
  Engine::SceneObject* root = Owner();
  if (Engine::SceneObject* o = root->Find("Bar/Coins")) m_coins = o->GetComponent<Engine::Text>();
  // Copied into the lambdas, so changing levelNumber after Start has no effect on the buttons.
  const std::int32_t level = levelNumber;
  OnLabButton(root, "Bar/Settlement", [level] { SettlementView::OpenFor(level); });
  // LabBonusRow() runs at each press, not here, so it sees the rows loaded further down.
  OnLabButton(root, "Bar/Bonus", [level] {
    BonusRewardView::OpenFor(level, LabBonusRow(), [] { Engine::Log::Info("[SettlementLab] bonus closed"); });
  });
  OnLabButton(root, "Bar/CoinOffer",
              [] { CoinRewardDialog::OpenFor(SettlementView::coinReward, nullptr, false); });
  SettlementView::OnLeave() = [](const PlanRewardType&, std::int32_t finished) {
    Engine::Log::Info("[SettlementLab] next level after " + std::to_string(finished));
  };
  // The local prize rows, as game entry reads them when the host sends none.
  LotteryCfgTable::Instance().LoadABCfg("", ConfigMgr::Instance());
  // The account and the currency rate, as game entry asks for them.
  LotteryControl::Instance().GetCredits();
  // An answer that does not parse leaves CurrencyRate as it was.
  StageToPlatform::GetMidValueRate([](const std::string& answer) {
    if (const auto rate = Engine::Number::ParseDouble(answer))
      LuckyLotteryModel::Instance().CurrencyRate = static_cast<float>(*rate);
    else
      Engine::Log::Error("[SettlementLab] Start | the currency rate is not a number: " + answer);
  });
  // Start-up syncs the clock with the host's server time; the bench uses the device's.
  TimeMgr::Instance().SyncTime(DateTime::Now());
}

void SettlementLab::OnDestroy() {
  // The slot is static and outlives the scene; left set, the bench's log handler would stay in
  // place for later settlement screens.
  SettlementView::OnLeave() = nullptr;
}

void SettlementLab::Update() {
  const int coins = CurrencyModel::Instance().Coin();
  // m_shownCoins starts at -1, so a balance of 0 is still written on the first update.
  if (coins == m_shownCoins) return;
  m_shownCoins = coins;
  if (Engine::Text* text = m_coins.Get()) text->SetText("Coins: " + std::to_string(coins));
}

}  // namespace Tessera
