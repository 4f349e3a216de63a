// BannerSwitch: the wanted visibility of the host's banner advert. `state` is what the
// host was last asked for. A BannerSwitch on a scene object asks for its own
// `mShowBanner` while it is enabled and restores the visibility in force before it
// when it is disabled, so switches nest (a popup that hides the banner over a screen
// that shows it gives the banner back when it closes).
//
// Scene field: "mShowBanner" (bool, default false).
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

class BannerSwitch : public Engine::Component {
 public:
  static inline bool state = false;

  BannerSwitch() { SetReceivesUpdates(false); }

  // Records the visibility and asks the host for it (full views and start-up call this).
  static void ShowBanner(bool show);

  bool mShowBanner = false;
  bool lastState = false;

  void Configure(const nlohmann::json& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
