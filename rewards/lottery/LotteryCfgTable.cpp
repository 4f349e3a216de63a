/*
 * Loads the prize rows and sorts them into the four lists by lottery type. Host rows are parsed,
 * ordered by group and split; if any step throws, the lists are emptied and filled from the local
 * tables instead. The lists therefore hold rows of one source, and m_fromHost tells which.
 */
#include "rewards/lottery/LotteryCfgTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/config/ConfigMgr.h"
#include "host/HostJson.h"
#include "host/StageToPlatform.h"

namespace Tessera {
namespace {

// Appends in the order given, so rows must be sorted before they come here. Task and Progress rows
// share the daily list.
void Split(const std::vector<LotteryCfg>& rows, LotteryCfgTable& table) {
  for (const LotteryCfg& row : rows) {
    switch (row.LotteryType()) {
      case LotteryType::Game: table.gameLotteryList.push_back(row); break;
      case LotteryType::Task:
      case LotteryType::Progress: table.dailyLotteryList.push_back(row); break;
      case LotteryType::Treasure: table.treasureLotteryList.push_back(row); break;
      case LotteryType::LimitReward: table.limitLotteryList.push_back(row); break;
      default: break;  // single-task and local rows from the host go to no list
    }
  }
}

}  // namespace

void LotteryCfgTable::LoadABCfg() { LoadABCfg(StageToPlatform::GetLotteryCfgData(), ConfigMgr::Instance()); }

void LotteryCfgTable::LoadABCfg(const std::string& hostText, ConfigMgr& config) {
  Engine::Log::Info("LotteryCfg AB: " + hostText);
  gameLotteryList.clear();
  dailyLotteryList.clear();
  treasureLotteryList.clear();
  limitLotteryList.clear();
  try {
    const nlohmann::json rows = HostJson::ParseArray(hostText);
    // Rows gather here first, so a bad row throws before any list has been touched. One unreadable
    // row rejects all the host's rows.
    std::vector<LotteryCfg> parsed;
    parsed.reserve(rows.size());
    for (const nlohmann::json& row : rows) {
      LotteryCfg cfg;
      cfg.CloneFrom(LotteryABCfg::FromJson(row));
      parsed.push_back(cfg);
    }
    // A stable sort keeps the host's order within a group: groups 7, 3, 7 become 3, 7, 7 with the
    // first 7 still ahead. That order is the draw priority.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const LotteryCfg& a, const LotteryCfg& b) { return a.group < b.group; });
    Split(parsed, *this);
    m_fromHost = true;
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("host lottery rows not read, using the local tables: ") + e.what());
    // Cleared again in case Split had begun, so local rows never follow host rows in a list.
    gameLotteryList.clear();
    dailyLotteryList.clear();
    treasureLotteryList.clear();
    limitLotteryList.clear();
    LoadLocal(config);
  }
}

// Appends without clearing, so the caller must empty the lists first. Rows keep the order the
// config gives them; no sort by group happens here.
void LotteryCfgTable::LoadLocal(ConfigMgr& config) {
  m_fromHost = false;
  for (const LotteryCfg* row : config.GetAllConfig<LotteryCfg>(LotteryCfg::TABLE_NAME)) {
    switch (row->LotteryType()) {
      case LotteryType::Game: gameLotteryList.push_back(*row); break;
      case LotteryType::Treasure: treasureLotteryList.push_back(*row); break;
      case LotteryType::LimitReward: limitLotteryList.push_back(*row); break;
      // Task and Progress rows of this table are passed over, since the daily list is filled from
      // its own table below, whatever type those rows have.
      default: break;
    }
  }
  for (const LotteryCfg* row : config.GetAllConfig<LotteryCfg>(LotteryCfg::DAILY_TABLE_NAME))
    dailyLotteryList.push_back(*row);
}

}  // namespace Tessera
