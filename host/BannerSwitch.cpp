/*
 * Records the wanted banner visibility in shared state, then passes it to the host.
 */
#include "host/BannerSwitch.h"

#include "engine/gui/JsonFields.h"
#include "host/StageToPlatform.h"

void BannerSwitch::ShowBanner(bool show) {
  state = show;
  StageToPlatform::ShowBanner(show);
}

void BannerSwitch::Configure(const nlohmann::json& fields) { Engine::Json::Read(fields, "mShowBanner", mShowBanner); }

void BannerSwitch::OnEnable() {
  // Saved before the next line overwrites it; OnDisable puts this value back.
  lastState = state;
  state = mShowBanner;
  StageToPlatform::ShowBanner(mShowBanner);
}

void BannerSwitch::OnDisable() {
  state = lastState;
  StageToPlatform::ShowBanner(lastState);
}
