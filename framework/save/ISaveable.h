// ISaveable: an object with a section in the save file. SaveId() names the section
// (unique among registered objects); Save() gives its current value as JSON-ready
// data (objects, arrays, plain values). A saveable registers with the SaveManager
// when it is created and reads its section back with LoadSave. A saveable that goes
// away before the manager calls SaveManager::Unregister (see there) so its last state
// is still written; one that forgets is dropped from later saves when it is destroyed.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Tessera {

class ISaveable {
 public:
  virtual ~ISaveable();
  virtual std::string SaveId() const = 0;
  virtual nlohmann::ordered_json Save() = 0;

 protected:
  ISaveable() = default;
  ISaveable(const ISaveable&) = default;
  ISaveable& operator=(const ISaveable&) = default;
};

}  // namespace Tessera
