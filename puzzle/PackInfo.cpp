#include "puzzle/PackInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"

namespace Tessera::Blocks {
namespace {

bool ReadString(const nlohmann::json& j, const char* key, std::string& out, std::string& error) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_string()) {
    error = std::string("\"") + key + "\" is not a string";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

}  // namespace

const std::vector<LevelData>& PackInfo::LevelDatas() {
  if (!m_hasLevelDatas) {
    levelDatas.reserve(levelFiles.size());
    for (std::size_t i = 0; i < levelFiles.size(); ++i) {
      levelDatas.emplace_back(levelFiles[i], packId, static_cast<int>(i));
    }
    m_hasLevelDatas = true;
  }
  return levelDatas;
}

bool PackInfo::FromJson(const nlohmann::json& j, PackInfo& out, std::string& error) {
  if (!j.is_object()) {
    error = "a pack is not an object";
    return false;
  }
  if (!ReadString(j, "packId", out.packId, error) || !ReadString(j, "packName", out.packName, error) ||
      !ReadString(j, "packDescription", out.packDescription, error)) {
    return false;
  }
  if (out.packId.empty()) {
    error = "a pack has no \"packId\"";
    return false;
  }
  if (auto t = j.find("unlockType"); t != j.end()) {
    if (t->is_string() && *t == "None") {
      out.unlockType = PackUnlockType::None;
    } else if (t->is_string() && *t == "Coins") {
      out.unlockType = PackUnlockType::Coins;
    } else if (t->is_number_integer() && (*t == 0 || *t == 1)) {
      out.unlockType = static_cast<PackUnlockType>(t->get<int>());
    } else {
      error = "pack " + out.packId + ": \"unlockType\" must be None or Coins";
      return false;
    }
  }
  if (auto c = j.find("unlockCoinsAmount"); c != j.end()) {
    // Read wide and range-checked: a 64-bit number would otherwise be cut to 32 bits.
    const bool whole = c->is_number_integer();
    const auto amount = whole && c->is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                              c->get<std::uint64_t>(), INT64_MAX))
                        : whole                          ? c->get<std::int64_t>()
                                                         : 0;
    if (!whole || amount < 0 || amount > std::numeric_limits<std::int32_t>::max()) {
      error = "pack " + out.packId + ": \"unlockCoinsAmount\" is not a whole number from 0 to 2147483647";
      return false;
    }
    out.unlockCoinsAmount = static_cast<std::int32_t>(amount);
  }
  if (auto files = j.find("levelFiles"); files != j.end()) {
    if (!files->is_array()) {
      error = "pack " + out.packId + ": \"levelFiles\" is not a list";
      return false;
    }
    for (const auto& f : *files) {
      if (!f.is_string()) {
        error = "pack " + out.packId + ": a level file is not a string";
        return false;
      }
      out.levelFiles.push_back(f.get<std::string>());
    }
  }
  std::string folder;
  if (!ReadString(j, "levelFolder", folder, error)) return false;
  if (!folder.empty()) {
    const std::vector<std::string> names = Engine::Resources::List(folder);
    if (names.empty()) {
      error = "pack " + out.packId + ": the level folder " + folder + " holds no level files";
      return false;
    }
    for (const std::string& name : names) out.levelFiles.push_back(folder + "/" + name);
  }
  return true;
}

bool BundleInfo::FromJson(const nlohmann::json& j, BundleInfo& out, std::string& error,
                          std::vector<std::string>& skipped) {
  if (!j.is_object()) {
    error = "a bundle is not an object";
    return false;
  }
  if (!ReadString(j, "bundleName", out.bundleName, error) ||
      !ReadString(j, "packListItemTemplate", out.packListItemTemplate, error)) {
    return false;
  }
  auto packs = j.find("packInfos");
  if (packs == j.end()) return true;
  if (!packs->is_array()) {
    error = "bundle " + out.bundleName + ": \"packInfos\" is not a list";
    return false;
  }
  for (const auto& p : *packs) {
    PackInfo pack;
    std::string packError;
    if (!PackInfo::FromJson(p, pack, packError)) {
      skipped.push_back("bundle " + out.bundleName + ": " + packError);
      continue;
    }
    out.packInfos.push_back(std::move(pack));
  }
  return true;
}

}  // namespace Tessera::Blocks
