#include "host/Utils.h"

#include "engine/app/Url.h"
#include "framework/clock/TimeMgr.h"
#include "host/StageToPlatform.h"

void Utils::UploadWithDate(const std::string& operationCode, const std::string& entrance, const std::string& tab,
                           const std::string& remark) {
  const std::string& label = tab.empty() ? TimeMgr::Instance().GetDayAfterInstall() : tab;
  StageToPlatform::Upload103(operationCode, "", entrance, label, remark);
}

void Utils::GotoRate() { Engine::Url::Open(RATE_URL); }
