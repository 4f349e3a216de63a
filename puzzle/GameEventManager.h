// GameEventManager: the puzzle's named events, a single-instance scene component
// (EventManager<GameEventManager>). The level manager announces "LevelStarted" (the game
// screen lays the level out) and "ActiveLevelCompleted" (the board stops taking input);
// "BundleSelected" and "PackSelected" carry the chosen record and are declared for pack
// lists, which this game does not show. Place it before the GameManager in the scene.
#pragma once
#include "framework/models/EventManager.h"
#include "puzzle/PackInfo.h"

namespace Tessera::Blocks {

class GameEventManager : public EventManager<GameEventManager> {
 public:
  // Payload: one BundleInfo*.
  static constexpr const char* BundleSelected = "BundleSelected";
  // Payload: one PackInfo*.
  static constexpr const char* PackSelected = "PackSelected";
  // No payload.
  static constexpr const char* ActiveLevelCompleted = "ActiveLevelCompleted";
  static constexpr const char* LevelStarted = "LevelStarted";

 protected:
  EventDataTypes GetEventDataTypes() override;
};

}  // namespace Tessera::Blocks
