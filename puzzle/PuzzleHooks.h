// PuzzleHooks: where the puzzle calls out to the screens built on top of it, so the
// level manager needs no header of them. Level play installs OnLevelFinish (its
// GameControl.OnLevelFinish) and the game screen OpenGameScreen (opening GameView
// through the view manager) and CanShowLevel (asking its board); the puzzle lab
// installs its own. Each slot holds one callable; setting it again replaces it, an
// empty one clears it. An unset hook is simply not called (an unset CanShowLevel
// refuses nothing). Process-wide; main thread only.
#pragma once
#include <functional>
#include <string>

namespace Tessera::Blocks {

class LevelData;

class PuzzleHooks {
 public:
  using Hook = std::function<void()>;
  // True when the screen can show the level; otherwise false with why filled in.
  using LevelCheck = std::function<bool(const LevelData& level, std::string& why)>;

  // Asked by GameManager::StartLevel before it changes anything, so a level the board
  // cannot draw is refused before it is reported started.
  static void SetCanShowLevel(LevelCheck check) { CanShowLevelSlot() = std::move(check); }

  // Called by GameManager::StartLevel before "LevelStarted" is sent.
  static void SetOpenGameScreen(Hook hook) { OpenGameScreenSlot() = std::move(hook); }
  // Called by GameManager::ActiveLevelComplete after "level-completed" played and
  // before "ActiveLevelCompleted" is sent; a level started from inside the hook is the
  // active one afterwards, so the event is then not sent.
  static void SetLevelFinish(Hook hook) { LevelFinishSlot() = std::move(hook); }

  static void OpenGameScreen() { Call(OpenGameScreenSlot()); }
  static void LevelFinish() { Call(LevelFinishSlot()); }
  static bool CanShowLevel(const LevelData& level, std::string& why) {
    if (!CanShowLevelSlot()) return true;
    LevelCheck copy = CanShowLevelSlot();
    return copy(level, why);
  }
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
  static LevelCheck& CanShowLevelSlot() {
    static LevelCheck check;
    return check;
  }
  static Hook& LevelFinishSlot() {
    static Hook hook;
    return hook;
  }
};

}  // namespace Tessera::Blocks
