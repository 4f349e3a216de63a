/*
 * Reads the host's invite settings and decides whether a claim is paid. Loading replaces the whole
 * record or leaves an empty one, and the constructor loads once so the settings are there at first
 * use. Claim checks the host's switch before the code and adds the coins itself, so its callers
 * only show the result.
 */
#include "rewards/invite/InviteModel.h"

#include <cctype>

#include "engine/core/Log.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "host/HostJson.h"
#include "host/StageToPlatform.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/SwitchModel.h"

namespace Tessera {
namespace {

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// above 127 can have.
std::string LowerInviteText(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// For a text of blanks only, begin reaches end and the result is empty.
std::string TrimInviteText(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

InviteModel::InviteModel() { LoadTreasureData(); }

void InviteModel::LoadTreasureData() { LoadTreasureData(StageToPlatform::GetInviteData()); }

void InviteModel::LoadTreasureData(const std::string& text) {
  Engine::Log::Info("Invite AB: " + text);
  try {
    const nlohmann::json json = HostJson::ParseObject(text);
    // Filled apart from the live record, so a bad entry halfway down the list can't leave the
    // switch on with only some of the codes.
    InviteCode next;
    next.bSwitch = HostJson::SwitchOn(json, "switch");
    auto list = json.find("invite_code");
    // The list is required even when the switch is off. An empty list is accepted and simply
    // matches no input.
    if (list == json.end() || !list->is_array()) throw HostJson::HostJsonError("\"invite_code\" is not a list");
    for (const nlohmann::json& item : *list) {
      if (!item.is_object()) throw HostJson::HostJsonError("an invite code entry is not an object: " + item.dump());
      auto code = item.find("invite_code");
      if (code == item.end() || !code->is_string())
        throw HostJson::HostJsonError("an invite code entry has no text \"invite_code\": " + item.dump());
      next.inviteList.push_back(InviteItem{code->get<std::string>()});
    }
    m_lottery = std::move(next);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("invite data not read, no code is asked for: ") + e.what());
    m_lottery = InviteCode{};
  }
}

bool InviteModel::IsListedCode(const std::string& input) const {
  // Typed " AbC " becomes "abc" and matches a listed "ABC".
  const std::string wanted = LowerInviteText(TrimInviteText(input));
  for (const InviteItem& item : m_lottery.inviteList)
    if (LowerInviteText(item.invite_code) == wanted) return true;
  return false;
}

InviteModel::ClaimResult InviteModel::Claim(const std::string& input) {
  ClaimResult result = ClaimResult::WrongCode;
  // Comes first, so with the switch on even an empty input is paid, and the player is not marked
  // as invited.
  if (SwitchModel::Instance().PreCheck()) {
    result = ClaimResult::PaidBySwitch;
  } else if (input.empty()) {
    Engine::Log::Info("null: code input reach!");
  } else if (IsListedCode(input)) {
    PlayerPrefsMgr::Instance().SetIsCodeInvited(true);
    result = ClaimResult::PaidByCode;
  }
  if (result != ClaimResult::WrongCode) {
    // The one place that pays, shared by both paid results; a dialog that added coins too would
    // pay double.
    CurrencyModel& currency = CurrencyModel::Instance();
    currency.SetCoin(currency.Coin() + CoinReward);
  }
  return result;
}

bool InviteModel::NeedsStartupDialog() const {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  return NeedCheck() && !prefs.HasCodePopup() && !prefs.IsCodeInvited() && !SwitchModel::Instance().PreCheck();
}

}  // namespace Tessera
