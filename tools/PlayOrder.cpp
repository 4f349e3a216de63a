/*
 * Parses the scene, finds its bundle list by a depth-first walk, reorders pointers to the entries
 * and then lists each pack's files from disk. One running count numbers the levels across packs
 * and bundles. The pointers refer into the parsed document, so it must stay alive and unchanged
 * until the loop ends. The first problem ends the read with a reason, never a partial order.
 */
#include "tools/PlayOrder.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tools/LevelFiles.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

// The first bundleInfos array of a GameManager component anywhere in the scene.
const nlohmann::json* FindBundleInfos(const nlohmann::json& node) {
  if (node.is_object()) {
    auto type = node.find("type");
    auto infos = node.find("bundleInfos");
    if (type != node.end() && type->is_string() && *type == "GameManager" && infos != node.end() &&
        infos->is_array())
      return &*infos;
  }
  // Objects and arrays are both searched, an object by its values; a GameManager whose bundleInfos
  // is not an array is searched like any other node.
  if (node.is_structured()) {
    for (const auto& child : node) {
      if (const auto* found = FindBundleInfos(child)) return found;
    }
  }
  return nullptr;
}

// A missing key and a non-string value both give an empty string, so callers test only for that.
std::string TextOf(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<std::vector<PlayLevel>> ReadPlayOrder(const std::string& sceneFile, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<PlayLevel>> {
    if (error) *error = sceneFile + ": " + why;
    return std::nullopt;
  };
  std::string readError;
  const auto text = ReadInputFile(sceneFile, &readError);
  if (!text) {
    if (error) *error = readError;
    return std::nullopt;
  }
  // With exceptions off, malformed text yields a discarded value, tested next.
  const nlohmann::json scene = nlohmann::json::parse(*text, nullptr, false);
  if (scene.is_discarded()) return fail("not valid JSON");
  const nlohmann::json* infos = FindBundleInfos(scene);
  if (!infos) return fail("no GameManager with bundleInfos");

  std::vector<const nlohmann::json*> bundles;
  for (const auto& b : *infos) {
    if (!b.is_object()) return fail("a bundleInfos entry is not an object");
    bundles.push_back(&b);
  }
  if (!bundles.empty()) {
    const auto* first = bundles.front();
    bundles.erase(bundles.begin());
    // The size is taken after the erase: A B C D becomes B C A D, and A B becomes B A.
    bundles.insert(bundles.begin() + static_cast<long>(std::min<std::size_t>(2, bundles.size())), first);
  }

  const fs::path root = fs::path(sceneFile).parent_path().parent_path();
  std::vector<PlayLevel> order;
  for (const auto* b : bundles) {
    const std::string bundleName = TextOf(*b, "bundleName");
    auto packs = b->find("packInfos");
    if (packs == b->end() || !packs->is_array())
      return fail("bundle \"" + bundleName + "\" has no packInfos");
    for (const auto& pack : *packs) {
      const std::string folder = pack.is_object() ? TextOf(pack, "levelFolder") : "";
      // An empty name would make the path below the root itself.
      if (folder.empty()) return fail("a pack of bundle \"" + bundleName + "\" has no levelFolder");
      std::string listError;
      const auto files = CollectLevelFiles({(root / folder).string()}, &listError);
      if (!listError.empty()) return fail(listError);
      for (const auto& file : files) {
        // Skipped files use up no number, so numbering has no gaps.
        if (!LevelNumberOfStem(fs::path(file).stem().string())) continue;
        order.push_back({static_cast<int>(order.size()) + 1, bundleName, TextOf(pack, "packId"), file});
      }
    }
  }
  return order;
}

}  // namespace Tools
