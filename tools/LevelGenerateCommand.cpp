// tessera-tool level generate RECIPE --out DIR [--pack ID] [--check]: makes every pack of
// a recipe (see docs/levels.md) and writes DIR/<bundle folder>/<pack id>/<n>.txt.
// The whole recipe is always generated, in order, because no level may repeat an earlier
// one; --pack only limits what is written. Nothing is written unless every level fitted.
// --check writes nothing and fails when the files on disk differ from the recipe's.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/io/Files.h"
#include "tools/LevelFiles.h"
#include "tools/LevelGenerator.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {
namespace fs = std::filesystem;

struct PackOutput {
  std::string folder;  // DIR/<bundle>/<pack>
  std::string label;   // <bundle>/<pack>
  std::string id;
  std::vector<std::string> texts;
};

bool WantPack(const Args& args, const std::string& id) {
  bool any = false;
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] != "--pack") continue;
    any = true;
    if (args[i + 1] == id) return true;
  }
  return !any;
}

}  // namespace

int RunLevelGenerate(const Args& args) {
  const Args files = Positionals(args, {"--out", "--pack"});
  const std::string out = FlagValue(args, "--out");
  const bool check = HasFlag(args, "--check");
  if (files.size() != 1 || out.empty()) {
    std::fprintf(stderr, "usage: tessera-tool level generate RECIPE --out DIR [--pack ID]... [--check]\n");
    return 2;
  }
  std::string error;
  auto text = Engine::Files::ReadAll(files[0], &error);
  if (!text) {
    std::fprintf(stderr, "%s: %s\n", files[0].c_str(), error.c_str());
    return 1;
  }
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    std::fprintf(stderr, "%s: not valid JSON\n", files[0].c_str());
    return 1;
  }
  auto recipe = ParseRecipe(json, &error);
  if (!recipe) {
    std::fprintf(stderr, "%s: %s\n", files[0].c_str(), error.c_str());
    return 1;
  }

  std::unordered_set<std::string> seen;
  std::vector<PackOutput> outputs;
  int total = 0;
  for (const auto& bundle : recipe->bundles) {
    for (const auto& pack : bundle.packs) {
      PackOutput po{
          JoinPath(JoinPath(out, bundle.folder), pack.id), bundle.folder + "/" + pack.id, pack.id, {}};
      long long candidates = 0, minNodes = -1, maxNodes = 0;
      int unique = 0;
      for (int i = 0; i < pack.count; ++i) {
        auto level = GenerateLevel(*recipe, pack, i, seen);
        if (!level) {
          std::fprintf(stderr, "%s: pack %s, level %d: no board fitted the targets in %d tries\n",
                       files[0].c_str(), pack.id.c_str(), i + 1, pack.tries);
          return 1;
        }
        candidates += level->candidates;
        minNodes = minNodes < 0 ? level->searchNodes : std::min(minNodes, level->searchNodes);
        maxNodes = std::max(maxNodes, level->searchNodes);
        unique += level->solutions == 1;
        po.texts.push_back(std::move(level->text));
      }
      total += pack.count;
      std::printf("%s: %d levels (%d unique), search nodes %lld-%lld, %lld boards drawn\n", po.label.c_str(),
                  pack.count, unique, minNodes, maxNodes, candidates);
      std::fflush(stdout);
      if (WantPack(args, pack.id)) outputs.push_back(std::move(po));
    }
  }

  int differences = 0;
  for (const auto& po : outputs) {
    if (!check && !Engine::Files::CreateDirectories(po.folder, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    for (std::size_t i = 0; i < po.texts.size(); ++i) {
      const std::string path = JoinPath(po.folder, std::to_string(i + 1) + ".txt");
      if (check) {
        if (Engine::Files::ReadAll(path).value_or("") != po.texts[i]) {
          std::fprintf(stderr, "%s: differs from the recipe\n", path.c_str());
          ++differences;
        }
      } else if (!Engine::Files::WriteAtomic(path, po.texts[i], &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
    }
    // Levels past the new count would still be listed as part of the pack.
    std::error_code ec;
    for (fs::directory_iterator it(po.folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string stem = it->path().stem().string();
      const bool numbered = !stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos &&
                            stem.size() < 9 && std::stoi(stem) >= 1 &&
                            static_cast<std::size_t>(std::stoi(stem)) <= po.texts.size();
      if (numbered && it->path().extension() == ".txt") continue;
      if (check) {
        std::fprintf(stderr, "%s: not made by the recipe\n", it->path().string().c_str());
        ++differences;
      } else {
        fs::remove(it->path(), ec);
      }
    }
  }
  std::printf("%d levels in %zu packs%s\n", total, outputs.size(),
              check ? (differences ? ", content differs" : ", content matches") : " written");
  return differences == 0 ? 0 : 1;
}

}  // namespace Tools
