// VersionAb: the host's record of the newest version of the game.
#pragma once
#include <cstdint>
#include <string>

namespace Tessera {

struct VersionAb {
  std::string version_name;
  std::int32_t version_num = 0;  // 0 until read: no update is offered
  std::string down_url;
  std::string content;  // the "###" of the host's text already turned into line breaks
};

}  // namespace Tessera
