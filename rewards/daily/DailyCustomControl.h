// DailyCustomControl: the daily tasks' set-up at game entry: the level reward plan, the
// option that pays prizes (a claim is granted at once; the host credits cash and
// points on its side), shows them, reports analytics and leads to the tasks, and the
// cash-mode plans. LocalDailyControl swaps in the coin plans when cash mode is off.
//
// The "GO" button of a task leads to the game's own screens: the coin-video offer for
// a video task (goCoinVideo) and the furthest level, planned as the level map plans it,
// for a level task (goLevel). A test bench without those screens puts its own in.
#pragma once
#include <functional>

#include "framework/models/BaseControl.h"
#include "rewards/daily/DailyTaskCfg.h"

namespace Tessera {

class DailyCustomControl : public BaseControl<DailyCustomControl> {
 public:
  std::function<void()> goCoinVideo = &GoCoinVideo;
  std::function<void()> goLevel = &GoLevel;

  static void GoCoinVideo();
  // Starts the furthest level with the reward plan the level map gives it.
  static void GoLevel();

  // Plans, option and the currency and rate as they are now. Runs on first use, and
  // again when a new game entry calls it.
  void Init() override;
  // What the "GO" button of a task in progress does.
  void OnGo(const DailyTaskCfg& cfg) const;
};

class LocalDailyControl {
 public:
  // The coin plans, for a run without cash mode.
  static void Init();
};

}  // namespace Tessera
