// PlayHooks: the screens that follow a finished level, reached without including them.
// The settlement chain (settlement, reward display, limited-time prize, bonus, treasure,
// scratch-card check) installs SettlementChain; the network tip prompt installs
// OpenNetTip and IsNetTipOpen. An unset hook: no chain runs, no tip opens (the draw is
// given up, as if the player closed the tip), the tip counts as closed.
// Process-wide; main thread only.
#pragma once
#include <cstdint>
#include <functional>

namespace Tessera {

struct PlayHooks {
  using Chain = std::function<void(std::int32_t levelNumber)>;
  // Shows the tip with its close button; retry and giveUp are the player's two answers.
  using NetTip = std::function<void(std::function<void()> retry, std::function<void()> giveUp)>;
  using Query = std::function<bool()>;

  static Chain& SettlementChain() {
    static Chain hook;
    return hook;
  }
  static NetTip& OpenNetTip() {
    static NetTip hook;
    return hook;
  }
  static Query& IsNetTipOpen() {
    static Query hook;
    return hook;
  }
};

}  // namespace Tessera
