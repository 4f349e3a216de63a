// EconomySim: a simulated player playing levels through the game's own level play and
// reward logic, against devhost's server side in the same process. Each level is started
// as the game starts one (its number and reward plan), finished through
// GameControl::OnLevelFinish and its chain of screens (answered by HeadlessScreens), and
// the host's replies are pumped through the engine's message queue until all is settled.
// The board is not built: a level's moves change nothing the economy sees.
//
// One simulation per process at a time: it owns the engine, the player data and devhost.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "play/ILevelRegionConfig.h"
#include "tools/economy/HeadlessScreens.h"
#include "tools/economy/SimProfile.h"

namespace Tessera {
class MainMgr;
}

namespace Tools::Economy {

struct SimOptions {
  SimProfile profile;
  std::string hostConfig;  // devhost settings file; empty: the shipped content/Host/devhost.json
  std::uint32_t seed = 1;
};

// What one played level paid and changed.
struct LevelRecord {
  int play = 0;       // 1, 2, ...: levels played so far, replays included
  int level = 0;      // the level number played
  int day = 1;        // the player's day, from 1
  bool replay = false;
  // The region table the level was planned with (the limited-time one once the challenge
  // is won) and the region of that table the level lies in.
  bool limitTable = false;
  Tessera::LevelRegion region;
  int hint = -1;      // the plan's promise and what it really pays (TaskRewardType)
  int real = -1;
  int group = 0;      // the prize row the level draw started with, 0 for none
  std::int64_t cashCents = 0;  // cash credited to the account, in hundredths
  std::int64_t points = 0;
  std::int64_t coins = 0;
  std::int64_t keys = 0;
  int refused = 0;              // groups the host refused this level (used up on its side)
  std::vector<int> exhausted;   // groups whose draws ran out this level (day or total)
  ScreenTally screens;
};

// A prize row's group and how many draws it has left: today and in total (-1: no limit).
struct GroupLeft {
  int group = 0;
  const char* list = "";  // "game", "daily", "treasure", "limit"
  int today = -1;
  int total = -1;
};

class EconomySim {
 public:
  EconomySim();
  ~EconomySim();
  EconomySim(const EconomySim&) = delete;
  EconomySim& operator=(const EconomySim&) = delete;

  // Starts the engine, a fresh player and devhost in a scratch folder, and signs the player
  // in for day 1 as the game's start-up does. False with the reason in error.
  bool Start(const SimOptions& options, std::string* error);
  // Plays the next level (a new one, or a replay by the profile's chance), starting a new
  // day first when today's levels are played.
  // None when the host's replies never settled (logged).
  std::optional<LevelRecord> PlayNext();
  // Every prize row's draws left, in list order.
  std::vector<GroupLeft> GroupsLeft() const;
  // The same as the last day ended (before the new day's resets).
  const std::vector<GroupLeft>& GroupsLeftAtDayEnd() const { return m_dayEndLeft; }
  int Day() const { return m_day; }
  // The devhost account as its file holds it (JSON text).
  std::string AccountJson() const;
  // Every draw the host answered, as its record holds them (JSON lines).
  std::string DrawsJsonl() const;
  // Stops devhost and the engine and removes the scratch folder.
  void Stop();

 private:
  // Runs frames until no reply is under way; false when it never settles.
  bool Pump();
  void NewDay();
  // The main scene's entry, as a start of the game runs it, then the waiting prizes.
  void EnterMainScene();
  // Moves the server clock and brings the game's clock to it, as a sync at start does.
  void MoveClock(std::int64_t seconds);

  SimOptions m_options;
  std::vector<GroupLeft> m_dayEndLeft;
  std::mt19937 m_random;
  std::unique_ptr<HeadlessScreens> m_screens;
  Tessera::MainMgr* m_mainMgr = nullptr;
  std::string m_dataDir;
  int m_day = 1;
  int m_playsToday = 0;
  int m_plays = 0;
  bool m_started = false;
  bool m_nextStarted = false;  // the settlement screen's next button started the next level
};

}  // namespace Tools::Economy
