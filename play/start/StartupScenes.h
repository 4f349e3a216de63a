// The scenes of the start-up flow: Start (InitMgr) -> "Loading" (LoadingMgr) -> "Main"
// (MainMgr); back to "Loading" only through GameControl::BackToStart. The view manager and
// the host receiver live in the start scene and survive every load; the loading and main
// scene components do not.
#pragma once

namespace Tessera {

inline constexpr const char* LOADING_SCENE = "Loading";
inline constexpr const char* MAIN_SCENE = "Main";

}  // namespace Tessera
