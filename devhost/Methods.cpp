/*
 * Holds the table of host methods and tests calls against it. FindMethod looks up a name;
 * CheckCall then writes the actual arguments as a string of letters and compares it, and the
 * result type, with the row found. A branch in HostImpl::Run cannot be reached unless its method
 * has a row here.
 */
#include "Methods.h"

namespace DevHost {
namespace {

using R = Engine::HostResultType;

// Keep names unique: the lookup stops at the first match, so an overload in a second row would
// never be found. The table lasts for the whole run, so pointers to its rows stay valid.
constexpr MethodSignature METHODS[] = {
    // Adverts, account and draws: answered later through the message queue.
    {"PlayAdsBridge", "IS", R::Void},
    {"WatchVideoBridge", "", R::Void},
    {"GetUserInfo", "", R::Void},
    {"GetMidValue", "", R::Void},
    {"LaunchEvent", "II", R::Void},
    {"SetBannerActiveBridge", "Z", R::Void},
    // Analytics and attribution.
    {"Upload103Bridge", "SSSSS", R::Void},
    {"UploadAfEvent", "S", R::Void},
    // Host pages.
    {"OpenDetail", "", R::Void},
    {"OpenCheckView", "", R::Void},
    {"OpenScrollScene", "I", R::Void},
    {"OpenPointView", "", R::Void},
    // Data answered at once.
    {"GetVersionCodeBridge", "", R::Int},
    {"GetVersionUpdateBridge", "", R::String},
    {"GetShowBonusBridge", "", R::String},
    {"GetBoxDataBridge", "", R::String},
    {"GetChestDataBridge", "", R::String},
    {"GetInviteCodeBridge", "", R::String},
    {"GetEventDataBridge", "", R::String},
    {"GetVersionNameBridge", "", R::String},
    {"GetDevicesInfoBridge", "", R::String},
    {"GetLevelAbDataBridge", "", R::String},
    {"IsVideoHasLoadBridge", "", R::Bool},
    {"LuckyDogIsReady", "", R::Bool},
    {"SlotIsReady", "I", R::Bool},
    // The rest of the host's face.
    {"EnterGameBridge", "", R::Void},
    {"ShowInfoWidgetBridge", "", R::Void},
    {"AcceptPrivacyBridge", "", R::Void},
    {"DeletePrivacyBridge", "", R::Void},
    {"QuitGameBridge", "", R::Void},
    {"ShareBridge", "S", R::Void},
    {"Demo1Bridge", "I", R::Void},
};

// The cases follow the order of the alternatives in Engine::HostArg, so reordering those would
// mislabel every argument.
char Letter(const Engine::HostArg& arg) {
  switch (arg.index()) {
    case 0:
      return 'I';
    case 1:
      return 'Z';
    default:
      return 'S';
  }
}

// Spells the letters out for the error text: "IS" becomes "(int, String)" and "" becomes "()".
std::string Describe(std::string_view letters) {
  std::string out = "(";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i) out += ", ";
    out += letters[i] == 'I' ? "int" : letters[i] == 'Z' ? "boolean" : "String";
  }
  return out + ")";
}

const char* ResultName(Engine::HostResultType r) {
  switch (r) {
    case R::Void:
      return "void";
    case R::Int:
      return "int";
    case R::Bool:
      return "boolean";
    case R::String:
      return "String";
  }
  return "?";
}

}  // namespace

const MethodSignature* FindMethod(std::string_view name) {
  for (const auto& m : METHODS) {
    if (name == m.name) return &m;
  }
  return nullptr;
}

bool IsHostMethod(const std::string& name) {
  return FindMethod(name) != nullptr;
}

void CheckCall(const MethodSignature& signature, const Engine::HostArgs& args,
               Engine::HostResultType result) {
  std::string given;
  for (const auto& a : args) given += Letter(a);
  // One comparison covers number, order and types: two ints give "II", which does not match "I".
  // Nothing is converted, so an int passed for a boolean is refused.
  if (given != signature.args || result != signature.result) {
    throw Engine::HostError(std::string("no method ") + ResultName(result) + " " + signature.name +
                            Describe(given) + "; the host has " + ResultName(signature.result) + " " +
                            signature.name + Describe(signature.args));
  }
}

}  // namespace DevHost
