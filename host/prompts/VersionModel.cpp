/*
 * Turns the host's version text into a record and compares its number with the installed code.
 * Constructing the model loads the record, so the first use calls the host, and NeedUpdate without
 * an argument asks the host again each time.
 */
#include "host/prompts/VersionModel.h"

#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "host/HostJson.h"
#include "host/StageToPlatform.h"

namespace Tessera {
namespace {

// The result refers into json, so that object must outlive every use of it. A missing or
// non-string value throws with the key in the message.
const std::string& VersionTextField(const nlohmann::json& json, const char* key) {
  auto it = json.find(key);
  if (it == json.end()) throw HostJson::HostJsonError(std::string("\"") + key + "\" is missing");
  if (!it->is_string()) throw HostJson::HostJsonError(std::string("\"") + key + "\" is not a string: " + it->dump());
  return it->get_ref<const std::string&>();
}

}  // namespace

VersionModel::VersionModel() { LoadVersionInfo(StageToPlatform::GetVersionData()); }

bool VersionModel::NeedUpdate() const { return NeedUpdate(StageToPlatform::GetVersionCode()); }

std::string VersionModel::ExpandLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Near the end compare sees fewer than three characters and cannot match, so a trailing "##"
    // stays. Matches do not overlap: "a####b" becomes "a", a line break and "#b".
    if (text.compare(i, 3, "###") == 0) {
      out += '\n';
      i += 3;
    } else {
      out += text[i++];
    }
  }
  return out;
}

void VersionModel::LoadVersionInfo(const std::string& text) {
  Engine::Log::Info("Version AB: " + text);
  try {
    const nlohmann::json json = HostJson::ParseObject(text);
    // The number has to arrive as a JSON string: "12" is read as 12, while a bare 12 throws.
    const std::string& num = VersionTextField(json, "version_num");
    const std::optional<std::int32_t> code = Engine::Number::ParseInt<std::int32_t>(num);
    if (!code) throw HostJson::HostJsonError("\"version_num\" is not a whole number: " + num);
    m_verInfo.version_num = *code;
    m_verInfo.version_name = VersionTextField(json, "version_name");
    m_verInfo.down_url = VersionTextField(json, "down_url");
    m_verInfo.content = ExpandLineBreaks(VersionTextField(json, "content"));
  } catch (const std::exception& e) {
    // There is no stack trace to give; the reason names the field.
    Engine::Log::Error(std::string("version json 解释错误: ") + e.what() + "\n" + "at VersionModel::LoadVersionInfo");
  }
}

}  // namespace Tessera
