// TreasureConfigModel: the host's treasure switch: whether the chest screen is offered
// at all and after every how many levels. Read from the host once, when first used.
#pragma once
#include <cstdint>
#include <string>

#include "framework/models/BaseModel.h"

namespace Tessera {

class TreasureConfigModel : public BaseModel<TreasureConfigModel> {
 public:
  struct TreasureAb {
    bool switch_norm = false;  // "switch_norm": on only when its text is exactly "1"
    std::int32_t time = 6;     // "time": the chest screen follows every time-th level
  };

  const TreasureAb& TreasureAB() const { return m_treasure; }

  // Reads the host's chest JSON (logged as "Lottery AB: {0}"). A text that is not a JSON
  // object, or a key missing or bad, is logged and the defaults stay.
  void LoadTreasureData();
  void LoadTreasureData(const std::string& json);

  // Whether the chest screen follows finished level n (cash mode and replays aside):
  // the switch is on and n is a multiple of time (a time of 0 or less never is).
  bool OpensAfterLevel(std::int32_t n) const;

  void Reset() { m_treasure = TreasureAb{}; }

  TreasureAb m_treasure;

 protected:
  TreasureConfigModel();
};

}  // namespace Tessera
