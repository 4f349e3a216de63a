// LotteryAb: the host's lottery switch: whether cash mode is on from the host's side,
// and after which levels the host's own lottery scene opens.
#pragma once
#include <cstdint>

namespace Tessera {

struct LotteryAb {
  bool bSwitch = false;          // "switch": on only when its text is exactly "1"
  std::int32_t open_when = 6;    // first level after which the host scene opens
  std::int32_t show_interval = 6;  // then every this many levels

  // Whether finishing level n opens the host's lottery scene: switch on and n equals
  // open_when, or lies a whole number of intervals beyond it.
  bool OpensSceneAfterLevel(std::int32_t n) const;
};

}  // namespace Tessera
