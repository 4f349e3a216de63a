// BlockData: one row of the level map. Row 0 is the bottom one; it also carries the
// five first levels below its six.
#pragma once
#include <cstdint>

namespace Tessera {

struct BlockData {
  std::int32_t index = 0;
};

}  // namespace Tessera
