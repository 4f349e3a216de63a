// LotteryCfgTable: the prize rows split by use into four priority lists. Every consumer
// takes the first row of its list that still has draws left, so order matters. Loaded
// once per game entry from the host's rows (sorted by group), or from the local tables
// when the host's text cannot be read. Empty until loaded.
#pragma once
#include <string>
#include <vector>

#include "framework/models/BaseModel.h"
#include "rewards/lottery/LotteryCfg.h"

class ConfigMgr;

namespace Tessera {

class LotteryCfgTable : public BaseModel<LotteryCfgTable> {
 public:
  // From the host ("GetEventDataBridge"), logged as "LotteryCfg AB: {0}".
  void LoadABCfg();
  // From the given host text; the local tables come from config.
  void LoadABCfg(const std::string& hostText, ConfigMgr& config);

  const std::vector<LotteryCfg>& GameLotteryList() const { return gameLotteryList; }
  const std::vector<LotteryCfg>& DailyLotteryList() const { return dailyLotteryList; }
  const std::vector<LotteryCfg>& TreasureLotteryList() const { return treasureLotteryList; }
  const std::vector<LotteryCfg>& LimitLotteryList() const { return limitLotteryList; }
  // Whether the lists hold the host's rows (false: the local tables, or not loaded).
  bool FromHost() const { return m_fromHost; }

  std::vector<LotteryCfg> gameLotteryList, dailyLotteryList, treasureLotteryList, limitLotteryList;

 protected:
  LotteryCfgTable() = default;

 private:
  void LoadLocal(ConfigMgr& config);
  bool m_fromHost = false;
};

}  // namespace Tessera
