// Registers the level map's view and components by name.
#pragma once

namespace Tessera {

void RegisterLevelMapTypes();

}  // namespace Tessera
