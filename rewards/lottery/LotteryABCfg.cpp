/*
 * Reads one host prize row from JSON into plain integers. A bad row throws instead of giving a
 * partial record, and LotteryCfgTable::LoadABCfg then gives up the whole host list for the local
 * tables.
 */
#include "rewards/lottery/LotteryABCfg.h"

#include <nlohmann/json.hpp>

#include "host/HostJson.h"

namespace Tessera {

LotteryABCfg LotteryABCfg::FromJson(const nlohmann::json& row) {
  if (!row.is_object()) throw HostJson::HostJsonError("a lottery row is not an object: " + row.dump());
  LotteryABCfg cfg;
  cfg.group = HostJson::Int32Or(row, "group", 0);
  cfg.cash = HostJson::Int32Or(row, "cash", 0);
  cfg.limitinday = HostJson::Int32Or(row, "limitinday", 0);
  cfg.limittimes = HostJson::Int32Or(row, "limittimes", 0);
  cfg.rewardtype = HostJson::Int32Or(row, "rewardtype", 0);
  cfg.lotterytype = HostJson::Int32Or(row, "lotterytype", 0);
  return cfg;
}

}  // namespace Tessera
