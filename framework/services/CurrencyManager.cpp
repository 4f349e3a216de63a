#include "framework/services/CurrencyManager.h"

#include <nlohmann/json.hpp>

#include "framework/save/SaveManager.h"

namespace Tessera {

std::int64_t CurrencyManager::GetAmount(const std::string& currencyId) const {
  auto it = amounts.find(currencyId);
  return it == amounts.end() ? 0 : it->second;
}

void CurrencyManager::Give(const std::string& currencyId, std::int64_t amount) {
  if (amount <= 0) return;
  amounts[currencyId] += amount;
}

bool CurrencyManager::TrySpend(const std::string& currencyId, std::int64_t amount) {
  if (amount < 0) return false;
  auto it = amounts.find(currencyId);
  const std::int64_t have = it == amounts.end() ? 0 : it->second;
  if (have < amount) return false;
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
    if (it.value().is_number_integer()) amounts[it.key()] = it.value().get<std::int64_t>();
  }
}

void CurrencyManager::OnDestroy() {
  SaveManager::UnregisterFromInstance(this);
}

}  // namespace Tessera
