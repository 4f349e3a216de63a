// The view and component types of level play, registered once at start-up; from then
// on the level manager opens the game screen for the levels it starts.
#pragma once

namespace Tessera {

void RegisterPlayTypes();

}  // namespace Tessera
