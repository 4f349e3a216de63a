// SwitchModel: cash mode. The player sees cash and points (levels planned to pay them,
// treasure chests, host-drawn daily rewards) when an invite code was accepted or the
// host's lottery switch is on. The switch is loaded from the host only when start-up or
// the invite dialog asks, so cash mode can change during a run.
#pragma once
#include <string>

#include "framework/models/BaseModel.h"
#include "rewards/currency/LotteryAb.h"

namespace Tessera {

class SwitchModel : public BaseModel<SwitchModel> {
 public:
  const LotteryAb& LotteryAB() const { return m_lottery; }

  // Reads the host's lottery-switch JSON (logged as "Lottery AB: {0}"). A text that is
  // not a JSON object, or a key missing or not a number, is logged and the switch in
  // force stays.
  void LoadTreasureData();
  void LoadTreasureData(const std::string& json);

  // Cash mode: invited by code, or the host's switch is on.
  bool bShowCash() const;
  // Loads the switch from the host and answers whether it is on.
  bool PreCheck();

  // Back to the defaults (tests, and a new run in the same process).
  void Reset() { m_lottery = LotteryAb{}; }

  LotteryAb m_lottery;

 protected:
  SwitchModel() = default;
};

}  // namespace Tessera
