// The view and component types of level play, registered once at start-up.
#pragma once

namespace Tessera {

void RegisterPlayTypes();

}  // namespace Tessera
