// PathOption: one running flight of an icon along a PathAnim. The caller sets
// onComplete after Play; it runs once when the icon arrives.
#pragma once
#include <functional>

namespace Tessera {

struct PathOption {
  std::function<void()> onComplete;
};

}  // namespace Tessera
