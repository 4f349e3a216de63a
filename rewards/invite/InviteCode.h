// InviteCode: the host's invite settings: whether a code is asked for, and the codes
// it accepts.
#pragma once
#include <string>
#include <vector>

namespace Tessera {

struct InviteItem {
  std::string invite_code;
};

struct InviteCode {
  bool bSwitch = false;  // "switch": on only when its text is exactly "1"
  std::vector<InviteItem> inviteList;
};

}  // namespace Tessera
