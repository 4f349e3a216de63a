// GameControl: starts a level by number and runs everything that follows a finished
// one, in a fixed order: the draw check, progress and recycle, the key of even new
// levels, the limited-time count, analytics and attribution events, the daily task
// count, then the settlement chain once the network tip is gone.
//
// Its decisions need no view: the screens after a level are reached through PlayHooks,
// so tools (the economy simulator) and tests drive OnLevelFinish directly.
#pragma once
#include <array>
#include <cstdint>

#include "framework/models/BaseControl.h"

namespace Tessera {

class GameControl : public BaseControl<GameControl> {
 public:
  static constexpr std::int32_t LIMIT_START = 2;   // furthest level before the challenge starts
  static constexpr std::int32_t LIMIT_FULL = 20;   // new levels that win the challenge
  static constexpr std::int32_t LIMIT_TIME = 3600; // seconds the challenge lasts
  static constexpr std::int32_t secondLevel = 16;  // furthest level of the second rating prompt
  static constexpr std::array<std::int32_t, 16> af_condition = {20,  30,  40,  60,  80,  100, 120, 140,
                                                                160, 180, 200, 220, 240, 260, 280, 300};
  static constexpr const char* AF_EVENT_FORMAT = "af_lvcompleted_{0}";

  bool m_canGetCash = false;
  std::int32_t lastLevelNumber = 0;

  // Plays the level of that number (from 1); false when it cannot start.
  bool StartLevel(std::int32_t levelNumber);
  // Called by the level manager once the level is complete.
  void OnLevelFinish();

  // Draws when the device is online, else offers the network tip.
  void CheckLottery();
  void TryGetLottery();
  // Counts a new level for the limited-time challenge, or notices that its hour ran out.
  void CheckLimit();
  // Whether the challenge runs: its phase is set and its hour has not run out.
  static bool IsInNewHandLimit();
  // Runs the settlement chain for level n once the network tip is closed.
  void OpenSettlement(std::int32_t n);

  // Makes the level manager report finished levels here.
  static void InstallLevelFinish();

 protected:
  void Init() override {}

 private:
  Engine::RoutineHandle m_settlement;
};

}  // namespace Tessera
