// VersionModel: reads the host's version record once, when first used, and says whether
// a newer version than the installed one exists (the main scene then opens UpdateDialog).
#pragma once
#include <cstdint>
#include <string>

#include "framework/models/BaseModel.h"
#include "host/prompts/VersionAb.h"

namespace Tessera {

class VersionModel : public BaseModel<VersionModel> {
 public:
  const VersionAb& VersionInfo() const { return m_verInfo; }

  // The installed version code (the host's, 0 off Android) is below the record's.
  bool NeedUpdate() const;
  bool NeedUpdate(std::int32_t installedCode) const { return installedCode < m_verInfo.version_num; }

  // Reads the record from text, field by field in the host's order. A bad field is
  // logged and stops the reading; what was read before it stays.
  void LoadVersionInfo(const std::string& text);

  // The host's text with every "###" as a line break.
  static std::string ExpandLineBreaks(const std::string& text);

  // Back to an unread record (tests, and a new run in the same process).
  void Reset() { m_verInfo = VersionAb{}; }

 protected:
  VersionModel();

 private:
  VersionAb m_verInfo;
};

}  // namespace Tessera
