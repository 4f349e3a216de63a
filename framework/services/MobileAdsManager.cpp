/*
 * Counts and declines advert requests, and carries two settings between the save section and
 * memory: Awake registers and reads them back, Save writes them out.
 */
#include "framework/services/MobileAdsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SavedNumbers.h"

namespace Tessera {

bool MobileAdsManager::ShowInterstitialAd() {
  // Counted before the adsRemoved test, so requests made with adverts removed count too.
  ++m_requests;
  if (adsRemoved) return false;
  Engine::Log::Info("[MobileAdsManager] ShowInterstitialAd | no advert network; no advert shown");
  return false;
}

nlohmann::ordered_json MobileAdsManager::Save() {
  return {{"ads_removed", adsRemoved}, {"consent_status", consentStatus}};
}

void MobileAdsManager::Awake() {
  SingletonComponent<MobileAdsManager>::Awake();
  if (!isInitialized) return;
  auto saved = SaveManager::RegisterAndLoad(this);
  if (!saved) return;
  if (auto r = saved->find("ads_removed"); r != saved->end() && r->is_boolean()) adsRemoved = r->get<bool>();
  // The current value is the fallback: 3000000000 does not fit 32 bits, so it logs a warning and
  // leaves consentStatus unchanged.
  consentStatus = SavedMember<std::int32_t>(*saved, "consent_status", consentStatus, "[MobileAdsManager]");
}

void MobileAdsManager::OnDestroy() {
  SaveManager::UnregisterFromInstance(this);
}

}  // namespace Tessera
