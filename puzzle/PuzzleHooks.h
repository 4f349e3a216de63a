// PuzzleHooks: where the puzzle calls out to the screens built on top of it, so the
// level manager needs no header of them. Level play installs OnLevelFinish (its
// GameControl.OnLevelFinish) and the game screen OpenGameScreen (opening GameView
// through the view manager); the puzzle lab installs its own. Each slot holds one
// callable; setting it again replaces it, an empty one clears it. An unset hook is
// simply not called. Process-wide; main thread only.
#pragma once
#include <functional>

namespace Tessera::Blocks {

class PuzzleHooks {
 public:
  using Hook = std::function<void()>;

  // Called by GameManager::StartLevel before "LevelStarted" is sent.
  static void SetOpenGameScreen(Hook hook) { OpenGameScreenSlot() = std::move(hook); }
  // Called by GameManager::ActiveLevelComplete after "level-completed" played and
  // before "ActiveLevelCompleted" is sent.
  static void SetLevelFinish(Hook hook) { LevelFinishSlot() = std::move(hook); }

  static void OpenGameScreen() { Call(OpenGameScreenSlot()); }
  static void LevelFinish() { Call(LevelFinishSlot()); }
  static bool HasOpenGameScreen() { return static_cast<bool>(OpenGameScreenSlot()); }
  static bool HasLevelFinish() { return static_cast<bool>(LevelFinishSlot()); }

 private:
  static void Call(const Hook& hook) {
    if (!hook) return;
    Hook copy = hook;  // the hook may replace itself while it runs
    copy();
  }
  static Hook& OpenGameScreenSlot() {
    static Hook hook;
    return hook;
  }
  static Hook& LevelFinishSlot() {
    static Hook hook;
    return hook;
  }
};

}  // namespace Tessera::Blocks
