// A fresh player for economy tests: an empty data folder, the store and the economy's
// models back at their first-run values, and the repository's content (for the local
// prize tables).
#pragma once
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryModel.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Tessera {

class EconomyFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Resources::SetContentRoot(QUILLET_SOURCE_DIR "/content");
    // The store keeps its file open: close it so this test reads the fresh folder.
    Engine::PlayerPrefs::Close();
    Engine::Resources::SetPersistentDataPath(m_data.Path());
    PlayerPrefsMgr::ResetInstance();
    CurrencyModel::Instance().Reload();
    SwitchModel::Instance().Reset();
    LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
    lucky.CurrencyRate = 0.f;
    lucky.m_currency.clear();
    lucky.SetCash(0.f);
    lucky.SetPoint(0);
  }

  static PlayerPrefsMgr& Prefs() { return PlayerPrefsMgr::Instance(); }
  static LotteryModel& Counters() { return LotteryModel::Instance(); }

  // A prize row; limits -1 mean none.
  static LotteryCfg Row(int group, TaskRewardType reward, int limitInDay, int limitTimes, int cash = 10,
                        LotteryType type = LotteryType::Game) {
    LotteryCfg row;
    row.group = group;
    row.rewardType = ToInt(reward);
    row.limitInDay = limitInDay;
    row.limitTimes = limitTimes;
    row.cash = cash;
    row.lotteryType = ToInt(type);
    return row;
  }

 private:
  TempDir m_data;
};

}  // namespace Tessera
