// RegisterRewardTypes: puts the reward screens (daily tasks, the reward display) into the
// view registry and their scene components into the component registry. The rewards sit
// above the view system, so it never names them; the program calls this once at start-up,
// after the view system's and the UI toolkit's own.
#pragma once

namespace Tessera {
void RegisterRewardTypes();
}  // namespace Tessera
