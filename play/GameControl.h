// GameControl: starts a level by number and runs everything that follows a finished
// one, in a fixed order: the draw check, progress and recycle, the key of even new
// levels, the limited-time count, analytics and attribution events, the daily task
// count, then the settlement chain once the network tip is gone.
//
// Its decisions need no view: every screen it opens goes through ChainScreens (the real
// views unless another implementation is installed), so tools (the economy simulator)
// and tests drive a whole finished level, chain included, without any view.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "framework/models/BaseControl.h"
#include "rewards/currency/TaskRewardType.h"

namespace Tessera {

class ChainScreens;

class GameControl : public BaseControl<GameControl> {
 public:
  static constexpr std::int32_t LIMIT_START = 2;    // furthest level before the challenge starts
  static constexpr std::int32_t LIMIT_FULL = 20;    // new levels that win the challenge
  static constexpr std::int32_t LIMIT_TIME = 3600;  // seconds the challenge lasts
  static constexpr std::int32_t secondLevel = 16;   // furthest level of the second rating prompt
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

  // The settlement chain and its steps. Each step either opens its screen and goes on
  // when that closes, or goes on at once.
  void OpenSettlementInternal(std::int32_t n);
  // The limited-time prize, offered once after the challenge was won; then next.
  void TryOpenLimit(std::function<void()> next);
  // The level bonus when its rule holds (using up one of today's); then the treasure.
  void TryOpenBonus(std::int32_t n);
  // The chests after every time-th new level in cash mode; then the settlement screen
  // again and the scratch-card check.
  void TryOpenTreasure(std::int32_t n);
  // Opens the host's scratch-card scene after the levels its switch names; true when it did.
  bool TryOpenLottery(std::int32_t n);

  // Back from the settlement screen (bNext: through its next button, with the finished
  // level's plan) or from the settings dialog: daily tasks, rating prompt, challenge start.
  void LoadScene(bool bNext, PlanRewardType lastMode, std::int32_t preNumber);
  // Forgets every view and starts over from the loading scene.
  static void BackToStart();

  // The screens in use: the installed ones, else the game's real views.
  ChainScreens& Screens() const;
  // Installs other screens (a headless driver); null goes back to the real views.
  void SetScreens(ChainScreens* screens) { m_screens = screens; }

  // Makes the level manager report finished levels here, and the settlement screen's
  // next button come back through LoadScene (done with the play types' registration;
  // the labs put their own finish in while they run).
  static void InstallLevelFinish();

 protected:
  void Init() override {}

 private:
  Engine::RoutineHandle m_settlement;
  ChainScreens* m_screens = nullptr;
};

}  // namespace Tessera
