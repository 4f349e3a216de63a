/*
 * Sends analytics events to the host with the install-day label filled in, and opens the game's
 * outside links. The two studio pages share one path: the web host is read from the global
 * settings on each call, joined to a fixed path, and opened only when the result is not empty.
 */
#include "host/Utils.h"

#include "engine/app/Url.h"
#include "engine/core/Log.h"
#include "framework/config/ConfigMgr.h"
#include "framework/config/GlobalCfg.h"
#include "framework/clock/TimeMgr.h"
#include "host/StageToPlatform.h"

void Utils::UploadWithDate(const std::string& operationCode, const std::string& entrance, const std::string& tab,
                           const std::string& remark) {
  const std::string& label = tab.empty() ? TimeMgr::Instance().GetDayAfterInstall() : tab;
  StageToPlatform::Upload103(operationCode, "", entrance, label, remark);
}

void Utils::GotoRate() { Engine::Url::Open(RATE_URL); }

namespace {

bool OpenStudioPage(const char* path) {
  const GlobalCfg* global = ConfigMgr::Instance().Global();
  const std::string url = Utils::StudioPage(global ? global->WebHost() : std::string(), path);
  if (url.empty()) {
    Engine::Log::Error(std::string("[Utils] no web host in the global settings; cannot open ") + path);
    return false;
  }
  return Engine::Url::Open(url);
}

}  // namespace

std::string Utils::StudioPage(const std::string& webHost, const std::string& path) {
  // Trailing slashes go because path brings its own: "host//" with "/x" gives "host/x". A host
  // made only of slashes ends up empty and gives "".
  std::string host = webHost;
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return {};
  return host + path;
}

bool Utils::PrivacyPolicy() { return OpenStudioPage(PRIVACY_PATH); }
bool Utils::TermsOfUse() { return OpenStudioPage(TERMS_PATH); }
