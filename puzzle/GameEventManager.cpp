/*
 * Pairs each event name with its payload types; an empty type list marks an event sent without
 * arguments.
 */
#include "puzzle/GameEventManager.h"

namespace Tessera::Blocks {

EventDataTypes GameEventManager::GetEventDataTypes() {
  return {
      {BundleSelected, EventTypes<BundleInfo*>()},
      {PackSelected, EventTypes<PackInfo*>()},
      {ActiveLevelCompleted, EventTypes<>()},
      {LevelStarted, EventTypes<>()},
  };
}

}  // namespace Tessera::Blocks
