// Registers the start-up flow's scene components (InitMgr, LoadingMgr, MainMgr) and the
// loading view by name.
#pragma once

namespace Tessera {

void RegisterStartupTypes();

}  // namespace Tessera
