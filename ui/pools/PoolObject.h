// PoolObject: the marker every copy made by an ObjectPool carries: which pool made it
// and whether it is parked. Added by the pool; never configured from content.
#pragma once
#include <cstddef>

#include "engine/core/Object.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/scene/Component.h"

namespace Tessera {

class ObjectPool;

class PoolObject : public Engine::Component {
 public:
  PoolObject() { SetReceivesUpdates(false); }

  bool isInPool = false;
  // The owning pool; null once that pool is gone (the copy then belongs to no pool).
  ObjectPool* pool = nullptr;
  // The copy's canvas group (CanvasGroup pools only).
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  // Its position in the pool's list of copies (kept by the pool).
  std::size_t slot = 0;
};

}  // namespace Tessera
