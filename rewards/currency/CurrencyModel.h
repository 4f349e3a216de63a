// CurrencyModel: the two values the game holds itself, coins (spent on hints) and keys
// (collected towards treasure chests). Read from the player data store when the model
// is made; coins are written back on every change, keys by AddKey.
#pragma once
#include <cstdint>

#include "framework/models/BaseModel.h"

namespace Tessera {

class CurrencyModel : public BaseModel<CurrencyModel> {
 public:
  static constexpr std::int32_t MAX_KEYS = 3;

  std::int32_t Coin() const { return m_coin; }
  // Stores and writes the balance at once, then raises Coin. No lower bound: callers
  // check the balance before spending.
  void SetCoin(std::int32_t value);

  std::int32_t KeyCount() const { return m_keyCount; }
  // Stores min(value, 3) (no lower bound) and raises UnlockKeys; does not write the store.
  void SetKeyCount(std::int32_t value);
  // KeyCount + count through SetKeyCount (cap and notice), then writes the result. A
  // negative count takes keys away and may leave a negative count.
  void AddKey(std::int32_t count);

  // Reads both values from the store again (a new run in the same process).
  void Reload();

 protected:
  CurrencyModel();

 private:
  std::int32_t m_coin = 0;
  std::int32_t m_keyCount = 0;
};

}  // namespace Tessera
