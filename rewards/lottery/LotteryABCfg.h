// LotteryABCfg: one prize row as the host sends it (all keys lower case). Code that
// needs a row of its own (coin rewards, local daily rewards) fills one and turns it
// into a LotteryCfg with CloneFrom; unset fields are 0.
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Tessera {

struct LotteryABCfg {
  std::int32_t group = 0;
  std::int32_t cash = 0;
  std::int32_t limitinday = 0;
  std::int32_t limittimes = 0;
  std::int32_t rewardtype = 0;
  std::int32_t lotterytype = 0;

  // One host row: a missing key reads as 0, a value that is not a whole 32-bit number
  // (or a row that is not an object) throws HostJson::HostJsonError.
  static LotteryABCfg FromJson(const nlohmann::json& row);
};

}  // namespace Tessera
