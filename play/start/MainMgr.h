// MainMgr: the main scene. On entry it marks the run as in the game, sets up the daily
// systems, signs the player in for the day (the first sign-in of a day resets the daily
// counters), opens the level map and, on the very first start in cash mode, the help
// screen; then the update prompt when a newer version exists. Back in the foreground it
// refreshes cash and points and the limited-time challenge. The day changes only here, at
// the entry into the main scene: never on resume.
#pragma once
#include "engine/scene/Component.h"

class DateTime;

namespace Tessera {

class MainMgr : public Engine::Component {
 public:
  MainMgr() { SetReceivesUpdates(false); }

  void OnGameEnter();
  // The day's sign-in against the clock's date; true only for the very first sign-in on
  // this install. A later day than the stored one runs the first-sign-in-of-the-day resets.
  static bool SignIn();
  static bool SignIn(const DateTime& now);
  // The daily resets, in order: the limited-time challenge's day counters, the treasure
  // screen's showings, every lottery group's day counter, the daily tasks, the bonus limit.
  static void FirstSignInToday();
  // Returning to the foreground.
  static void OnResume();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Tessera
