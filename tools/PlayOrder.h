// PlayOrder: the shipped levels in the order the player meets them. The scene that holds
// the GameManager configures bundles of packs; the level list takes the first configured
// bundle out and puts it third (or last, with fewer bundles), and within a bundle the packs
// and their files 1..N keep their order.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Tools {

struct PlayLevel {
  int number = 0;          // 1-based, as the numbered map shows it
  std::string bundleName;  // "Starter", ...
  std::string packId;
  std::string file;  // path on disk
};

// Reads the GameManager's bundleInfos of the scene file; level folders are resource paths
// under the scene folder's parent (content/Scenes/Main.json -> content/). On failure returns
// nullopt with the reason in error.
std::optional<std::vector<PlayLevel>> ReadPlayOrder(const std::string& sceneFile, std::string* error);

}  // namespace Tools
