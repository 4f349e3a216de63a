// CurrencyManager: the puzzle template's own coin purse: amounts by currency id ("coins"),
// kept in the save file under "currency_manager" as {"amounts": {"coins": 0}}. The level
// manager buys coin-locked packs with it. Nothing in this game pays into it (the coins
// the player sees are CurrencyModel's), so its balance stays at what the save holds and
// spending normally fails; it is kept because the save section and the pack purchase
// belong to the template.
//
// Single-instance scene component; place it after the SaveManager.
#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "framework/models/SingletonComponent.h"
#include "framework/save/ISaveable.h"

namespace Tessera {

class CurrencyManager : public SingletonComponent<CurrencyManager>, public ISaveable {
 public:
  CurrencyManager() { SetReceivesUpdates(false); }

  std::int64_t GetAmount(const std::string& currencyId) const;
  void Give(const std::string& currencyId, std::int64_t amount);
  // Takes amount when the purse holds at least that much; false (and no change) otherwise.
  bool TrySpend(const std::string& currencyId, std::int64_t amount);

  std::string SaveId() const override { return "currency_manager"; }
  nlohmann::ordered_json Save() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<std::string, std::int64_t> amounts;
};

}  // namespace Tessera
