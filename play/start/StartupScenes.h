// The scenes of the start-up flow and the few ways into it from the rest of the game.
// Start (InitMgr) -> "Loading" (LoadingMgr) -> "Main" (MainMgr); back to "Loading" only
// through BackToStart. The view manager and the host receiver live in the start scene
// and survive every load; the loading and main scene components do not.
#pragma once

namespace Tessera {

inline constexpr const char* LOADING_SCENE = "Loading";
inline constexpr const char* MAIN_SCENE = "Main";

struct StartupScenes {
  // Deletes every cached view and loads the loading scene again (its bar then lasts 1 s).
  static void BackToStart();
};

}  // namespace Tessera
