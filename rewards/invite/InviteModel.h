// InviteModel: the host's invite-code settings, read once per run. A code from the
// host's list turns cash mode on for good and pays CoinReward coins; while the host's
// lottery switch is on the coins are paid without looking at the code.
#pragma once
#include <cstdint>
#include <string>

#include "framework/models/BaseModel.h"
#include "rewards/invite/InviteCode.h"

namespace Tessera {

class InviteModel : public BaseModel<InviteModel> {
 public:
  static constexpr std::int32_t CoinReward = 100;

  enum class ClaimResult { PaidBySwitch, PaidByCode, WrongCode };

  const InviteCode& GetInviteCode() const { return m_lottery; }
  bool NeedCheck() const { return m_lottery.bSwitch; }

  // Reads the host's invite JSON (logged as "Invite AB: {0}"). Anything unreadable is
  // logged and leaves an empty record: no check.
  void LoadTreasureData();
  void LoadTreasureData(const std::string& json);

  // The input, trimmed and lower-cased, equals a listed code lower-cased. Listed codes
  // are not trimmed, so one ending in a blank never matches.
  bool IsListedCode(const std::string& input) const;

  // The get-bonus press: with the host's lottery switch on (loaded again here) pays
  // without looking at the code; else a listed code marks the player invited and pays.
  // Paying adds CoinReward coins.
  ClaimResult Claim(const std::string& input);

  // Whether start-up opens the code dialog: the check is on, the dialog was not marked
  // done, the player is not invited and the host's lottery switch is off. Tested in that
  // order, so the switch is loaded only when the first three let it through.
  bool NeedsStartupDialog() const;

  // Back to no check (tests, and a new run in the same process).
  void Reset() { m_lottery = InviteCode{}; }

 protected:
  InviteModel();

 private:
  InviteCode m_lottery;
};

}  // namespace Tessera
