/*
 * Reads bundles and their packs from configuration JSON and makes the level objects of a pack on
 * demand. The bundle reader hands each entry to the pack reader and keeps going when one is
 * refused, so a bad pack costs only itself. Both readers write straight into out, which may be
 * partly filled after a failure. The list of level files must be complete before LevelDatas is
 * first called, because the objects are built from it once.
 */
#include "puzzle/PackInfo.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/Resources.h"
#include "engine/util/Number.h"

namespace Tessera::Blocks {
namespace {

// An absent key counts as success and leaves out as it was, so a caller that needs the value must
// test for empty itself. A present value of another type, null included, fails.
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

// A JSON number as a whole number in [min, max]: 30 and 30.0 both count; a fraction, a
// value out of range or anything that is not a number gives nothing.
std::optional<std::int64_t> PackWholeNumber(const nlohmann::json& v, std::int64_t min, std::int64_t max) {
  // Unsigned values come first because the library's integer test is true for them too, and one
  // above the signed 64-bit maximum would turn negative if read as signed.
  if (v.is_number_unsigned()) {
    const std::uint64_t u = v.get<std::uint64_t>();
    // A negative max is handled before the cast, which would turn -1 into the largest unsigned
    // value and let every number through.
    if (max < 0 || u > static_cast<std::uint64_t>(max)) return std::nullopt;
    const auto n = static_cast<std::int64_t>(u);
    return n < min ? std::nullopt : std::optional<std::int64_t>(n);
  }
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    return n < min || n > max ? std::nullopt : std::optional<std::int64_t>(n);
  }
  if (v.is_number_float()) return Engine::Number::ToInteger(v.get<double>(), min, max);
  return std::nullopt;
}

}  // namespace

// Reserving the full count keeps the elements from moving while the list grows. The flag, not the
// list's size, records that the work is done; paths added to levelFiles afterwards get no object.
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
  // packId is read first because the later error texts name the pack by it.
  if (!ReadString(j, "packId", out.packId, error) || !ReadString(j, "packName", out.packName, error) ||
      !ReadString(j, "packDescription", out.packDescription, error)) {
    return false;
  }
  if (out.packId.empty()) {
    error = "a pack has no \"packId\"";
    return false;
  }
  if (auto t = j.find("unlockType"); t != j.end()) {
    const std::optional<std::int64_t> code = t->is_number() ? PackWholeNumber(*t, 0, 1) : std::nullopt;
    if (t->is_string() && *t == "None") {
      out.unlockType = PackUnlockType::None;
    } else if (t->is_string() && *t == "Coins") {
      out.unlockType = PackUnlockType::Coins;
    } else if (code) {
      // The range 0 to 1 checked above is what makes this cast give a declared enumerator; a new
      // unlock type needs that range widened as well as its own name branch.
      out.unlockType = static_cast<PackUnlockType>(*code);
    } else {
      error = "pack " + out.packId + ": \"unlockType\" must be None or Coins";
      return false;
    }
  }
  if (auto c = j.find("unlockCoinsAmount"); c != j.end()) {
    // Range-checked, never cast: a price beyond 32 bits must not be cut to a few coins.
    const auto amount = PackWholeNumber(*c, 0, std::numeric_limits<std::int32_t>::max());
    // For example 4294967301 is refused here, where a plain cut to 32 bits would have left a price
    // of 5.
    if (!amount) {
      error = "pack " + out.packId + ": \"unlockCoinsAmount\" " + c->dump() +
              " is not a whole number from 0 to 2147483647";
      return false;
    }
    out.unlockCoinsAmount = static_cast<std::int32_t>(*amount);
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
    // Folder levels are numbered after the listed ones: with two listed files, the first from the
    // folder gets level index 2. Listing another file therefore shifts the indexes, and with them
    // the level ids, of the whole folder.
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
    // A fresh pack for each entry, so what a refused one had already filled in is thrown away with
    // it.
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
