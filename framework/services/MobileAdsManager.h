// MobileAdsManager: the puzzle template's interstitial advert service. There is no
// advert network behind it (the game's visible adverts come from the native host in the
// settlement flow), so every request answers that no advert was shown; the level manager
// then keeps counting down its pacing. It keeps the template's save section
// "mobile_ads_manager": {"ads_removed": false, "consent_status": 0}.
//
// Single-instance scene component; place it after the SaveManager.
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "framework/models/SingletonComponent.h"
#include "framework/save/ISaveable.h"

namespace Tessera {

class MobileAdsManager : public SingletonComponent<MobileAdsManager>, public ISaveable {
 public:
  MobileAdsManager() { SetReceivesUpdates(false); }

  // Asks for an interstitial advert; true only when one was shown (never, here).
  bool ShowInterstitialAd();
  // Requests made so far in this run.
  int InterstitialRequests() const { return m_requests; }

  bool AdsRemoved() const { return adsRemoved; }
  void SetAdsRemoved(bool removed) { adsRemoved = removed; }
  std::int32_t ConsentStatus() const { return consentStatus; }
  void SetConsentStatus(std::int32_t status) { consentStatus = status; }

  std::string SaveId() const override { return "mobile_ads_manager"; }
  nlohmann::ordered_json Save() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool adsRemoved = false;
  std::int32_t consentStatus = 0;
  int m_requests = 0;
};

}  // namespace Tessera
