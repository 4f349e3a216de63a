/*
 * Keeps a balance per currency id in one map that Give raises, TrySpend lowers and Save copies
 * into the section. Awake registers with the save manager and fills the map from the saved
 * section, so balances read before then are 0.
 */
#include "framework/services/CurrencyManager.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "framework/save/SaveManager.h"
#include "framework/save/SavedNumbers.h"

namespace Tessera {

std::int64_t CurrencyManager::GetAmount(const std::string& currencyId) const {
  auto it = amounts.find(currencyId);
  return it == amounts.end() ? 0 : it->second;
}

void CurrencyManager::Give(const std::string& currencyId, std::int64_t amount) {
  if (amount <= 0) return;
  // A saved amount may already lie near the top; it stops there instead of overflowing.
  std::int64_t& have = amounts[currencyId];
  // Compares against max - amount because have + amount could itself overflow; amount is positive
  // here, so the subtraction cannot. With have = max - 5 and amount = 10, have exceeds max - 10
  // and the balance becomes max.
  have = have > std::numeric_limits<std::int64_t>::max() - amount ? std::numeric_limits<std::int64_t>::max()
                                                                  : have + amount;
}

bool CurrencyManager::TrySpend(const std::string& currencyId, std::int64_t amount) {
  if (amount < 0) return false;
  auto it = amounts.find(currencyId);
  const std::int64_t have = it == amounts.end() ? 0 : it->second;
  if (have < amount) return false;
  // Spending 0 of an unknown currency succeeds with it at end(), which must not be dereferenced. A
  // positive amount gets here only when an entry holds enough.
  if (amount > 0) it->second -= amount;
  return true;
}

nlohmann::ordered_json CurrencyManager::Save() {
  nlohmann::ordered_json list = nlohmann::ordered_json::object();
  for (const auto& [id, amount] : amounts) list[id] = amount;
  return {{"amounts", std::move(list)}};
}

void CurrencyManager::Awake() {
  SingletonComponent<CurrencyManager>::Awake();
  if (!isInitialized) return;
  auto saved = SaveManager::RegisterAndLoad(this);
  if (!saved) return;
  auto list = saved->find("amounts");
  if (list == saved->end() || !list->is_object()) return;
  for (auto it = list->begin(); it != list->end(); ++it) {
    // A whole number that fits; anything else is left out (the amount reads as 0).
    if (auto amount = SavedInteger<std::int64_t>(it.value())) amounts[it.key()] = *amount;
  }
}

void CurrencyManager::OnDestroy() {
  SaveManager::UnregisterFromInstance(this);
}

}  // namespace Tessera
