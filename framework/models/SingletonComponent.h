// SingletonComponent<T>: base of scene components of which one instance is wanted
// (save manager, sound manager, the puzzle's managers). The first one to wake becomes
// the instance; a later one logs a warning, stays alive, but is not the instance.
// Instance() finds an active one in the loaded scene when none is recorded yet.
// The record is a weak reference: once that object is destroyed it reads as unset.
//
// T derives from SingletonComponent<T>; a T that overrides Awake() must call
// SingletonComponent<T>::Awake() first.
#pragma once
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "framework/models/TypeName.h"

namespace Tessera {

template <class T>
class SingletonComponent : public Engine::Component {
 public:
  static T* Instance() {
    if (!s_instance) {
      if (T* found = Engine::World::FindObjectOfType<T>()) s_instance = found;
    }
    T* instance = s_instance.Get();
    if (!instance) {
      Engine::Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                           Tessera::TypeName<T>() + ".");
    }
    return instance;
  }

  static bool Exists() { return static_cast<bool>(s_instance); }

  bool IsInitialized() const { return isInitialized; }

 protected:
  // The creation hook.
  void Awake() override { isInitialized = SetInstance(); }

  bool SetInstance() {
    T* own = Owner()->template GetComponent<T>();
    if (s_instance && s_instance.Get() != own) {
      Engine::Log::Warning("[SingletonComponent] Instance already set for type " + Tessera::TypeName<T>());
      return false;
    }
    s_instance = own;
    return true;
  }

  bool isInitialized = false;

 private:
  static inline Engine::Ref<T> s_instance;
};

}  // namespace Tessera
