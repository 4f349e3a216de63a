// Lets GoogleTest print cell positions as "[x,y]" in failure messages.
#pragma once
#include <ostream>

#include "puzzle/CellPos.h"

namespace Tessera {
inline void PrintTo(const CellPos& c, std::ostream* os) { *os << c.ToString(); }
}  // namespace Tessera
