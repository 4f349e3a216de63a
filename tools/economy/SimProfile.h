// SimProfile: how the simulated player plays: levels a day, the chances to choose each
// video offered and to watch a chosen video to the end, take the level bonus, open the chests, claim a waiting daily task
// and replay an earlier level, whether the host's cash switch is on, and how long a level
// takes. Read from JSON; every key is optional and keeps its default when absent.
#pragma once
#include <string>

namespace Tools::Economy {

struct SimProfile {
  int levelsPerDay = 40;
  double watchVideo = 0.8;   // a video chosen (coins, bonus, more chest keys) is watched to the end
  double coinVideo = 1.0;    // the settlement screen's coins for a video are chosen at all
  double takeBonus = 0.7;    // the bonus screen's video is chosen at all
  double keyVideo = 1.0;     // out of keys, the chest screen's video for more is chosen at all
  double openChests = 0.9;   // the chest screen is played rather than closed
  double claimTasks = 0.9;   // a finished daily task is claimed when the list is offered
  double replay = 0.05;      // instead of the next new level, an earlier one is played
  bool cashMode = true;      // the host's lottery switch
  int secondsPerLevel = 90;  // game and server time a level takes

};

// A profile as JSON, with the keys ParseProfile reads.
std::string ProfileJson(const SimProfile& profile);

// Reads a profile; false with the reason in error for text that is not a JSON object, an
// unknown key, or a value of the wrong kind or outside its range (chances 0 to 1).
bool ParseProfile(const std::string& text, SimProfile& out, std::string* error);

}  // namespace Tools::Economy
