// tessera-tool level generate RECIPE --out DIR [--pack ID]... [--check]: makes the packs of
// a recipe (see docs/levels.md) and writes DIR/<bundle folder>/<pack id>/<n>.txt.
// No level may repeat an earlier one of the recipe, so a pack depends on the packs before
// it. Without --pack the whole recipe is generated in order. With --pack only the packs
// named are generated; the levels of the packs before them are read from DIR (a pack
// missing there is generated in memory, not written), so the result is the same as from
// the whole recipe as long as DIR holds what the recipe makes. Nothing is written unless
// every level fitted. --check writes nothing and fails when the files on disk differ from
// the recipe's.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_set>

#include "engine/io/Files.h"
#include "puzzle/LevelChecks.h"
#include "tools/LevelFiles.h"
#include "tools/LevelGenerator.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {
namespace fs = std::filesystem;

const char* const USAGE = "usage: tessera-tool level generate RECIPE --out DIR [--pack ID]... [--check]\n";

struct PackPlace {
  const PackRecipe* pack = nullptr;
  std::string folder;  // DIR/<bundle>/<pack>
  std::string label;   // <bundle>/<pack>
  int firstNumber = 1;  // level number of the pack's first level as the player meets it
};

struct PackOutput {
  PackPlace place;
  std::vector<std::string> texts;
};

std::optional<Recipe> LoadRecipe(const std::string& path) {
  std::string error;
  auto text = ReadInputFile(path, &error);
  if (!text) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return std::nullopt;
  }
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    std::fprintf(stderr, "%s: not valid JSON\n", path.c_str());
    return std::nullopt;
  }
  auto recipe = ParseRecipe(json, &error);
  if (!recipe) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
  return recipe;
}

// Every pack of the recipe in generation order, with where its files go. The recipe lists
// bundles and packs in the order the player meets them, which numbers the levels.
std::vector<PackPlace> PlacePacks(const Recipe& recipe, const std::string& out) {
  std::vector<PackPlace> places;
  int number = 1;
  for (const auto& bundle : recipe.bundles) {
    for (const auto& pack : bundle.packs) {
      places.push_back(
          {&pack, JoinPath(JoinPath(out, bundle.folder), pack.id), bundle.folder + "/" + pack.id, number});
      number += pack.count;
    }
  }
  return places;
}

// The pack ids given with --pack; every one must name a pack of the recipe.
std::optional<std::set<std::string>> WantedPacks(const Args& args, const std::vector<PackPlace>& places,
                                                 const std::string& recipePath) {
  std::set<std::string> wanted;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--pack") continue;
    const std::string id = i + 1 < args.size() ? args[i + 1] : "";
    bool known = false;
    for (const auto& p : places) known |= p.pack->id == id;
    if (!known) {
      std::fprintf(stderr, "level generate: %s has no pack \"%s\"\n", recipePath.c_str(), id.c_str());
      return std::nullopt;
    }
    wanted.insert(id);
  }
  return wanted;
}

// Makes a pack's levels in order; seen gains their puzzle keys. Prints the pack's figures,
// or the level that could not be made.
std::optional<std::vector<std::string>> GeneratePack(const Recipe& recipe, const PackPlace& place,
                                                     std::unordered_set<std::string>& seen,
                                                     const std::string& recipePath) {
  const PackRecipe& pack = *place.pack;
  std::vector<std::string> texts;
  long long candidates = 0, minNodes = -1, maxNodes = 0;
  int unique = 0;
  for (int i = 0; i < pack.count; ++i) {
    auto level = GenerateLevel(recipe, pack, i, place.firstNumber + i, seen);
    if (!level) {
      std::fprintf(stderr, "%s: pack %s, level %d: no board fitted the targets in %d tries\n",
                   recipePath.c_str(), pack.id.c_str(), i + 1, pack.tries);
      return std::nullopt;
    }
    candidates += level->candidates;
    minNodes = minNodes < 0 ? level->searchNodes : std::min(minNodes, level->searchNodes);
    maxNodes = std::max(maxNodes, level->searchNodes);
    unique += level->solutions == 1;
    texts.push_back(std::move(level->text));
  }
  std::printf("%s: %d levels (%d unique), search nodes %lld-%lld, %lld boards drawn\n", place.label.c_str(),
              pack.count, unique, minNodes, maxNodes, candidates);
  std::fflush(stdout);
  return texts;
}

// The puzzle keys of a pack's files 1..count on disk; nullopt unless every one is there
// and parses.
std::optional<std::vector<std::string>> KeysOnDisk(const PackPlace& place) {
  std::vector<std::string> keys;
  for (int i = 1; i <= place.pack->count; ++i) {
    auto level = LoadLevelFile(JoinPath(place.folder, std::to_string(i) + ".txt"), nullptr);
    if (!level) return std::nullopt;
    keys.push_back(Tessera::Blocks::LevelChecks::PuzzleKey(*level));
  }
  return keys;
}

// Levels past the pack's count would still be listed as part of the pack.
bool IsPackFile(const fs::path& path, std::size_t count) {
  const auto number = LevelNumberOfStem(path.stem().string());
  return number && path.extension() == ".txt" && static_cast<std::size_t>(*number) <= count;
}

bool WritePack(const PackOutput& po) {
  std::string error;
  if (!Engine::Files::CreateDirectories(po.place.folder, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  for (std::size_t i = 0; i < po.texts.size(); ++i) {
    if (!Engine::Files::WriteAtomic(JoinPath(po.place.folder, std::to_string(i + 1) + ".txt"), po.texts[i],
                                    &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
  }
  std::error_code ec;
  for (fs::directory_iterator it(po.place.folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsPackFile(it->path(), po.texts.size())) fs::remove(it->path(), ec);
  }
  return true;
}

// Files of the pack that differ from the recipe's, each named on stderr.
int CheckPack(const PackOutput& po) {
  int differences = 0;
  for (std::size_t i = 0; i < po.texts.size(); ++i) {
    const std::string path = JoinPath(po.place.folder, std::to_string(i + 1) + ".txt");
    if (Engine::Files::ReadAll(path).value_or("") != po.texts[i]) {
      std::fprintf(stderr, "%s: differs from the recipe\n", path.c_str());
      ++differences;
    }
  }
  std::error_code ec;
  for (fs::directory_iterator it(po.place.folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsPackFile(it->path(), po.texts.size())) continue;
    std::fprintf(stderr, "%s: not made by the recipe\n", it->path().string().c_str());
    ++differences;
  }
  return differences;
}

}  // namespace

int RunLevelGenerate(const Args& args) {
  const Args files = Positionals(args, {"--out", "--pack"});
  const std::string out = FlagValue(args, "--out");
  const bool check = HasFlag(args, "--check");
  if (files.size() != 1 || out.empty()) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  const auto recipe = LoadRecipe(files[0]);
  if (!recipe) return 1;
  const std::vector<PackPlace> places = PlacePacks(*recipe, out);
  const auto wanted = WantedPacks(args, places, files[0]);
  if (!wanted) {
    std::fputs(USAGE, stderr);
    return 2;
  }

  // Packs after the last one asked for cannot change it, so generation stops there.
  std::size_t end = places.size();
  if (!wanted->empty()) {
    while (!wanted->count(places[end - 1].pack->id)) --end;
  }
  std::unordered_set<std::string> seen;
  std::vector<PackOutput> outputs;
  int levels = 0;
  for (std::size_t i = 0; i < end; ++i) {
    const PackPlace& place = places[i];
    if (wanted->empty() || wanted->count(place.pack->id)) {
      auto texts = GeneratePack(*recipe, place, seen, files[0]);
      if (!texts) return 1;
      levels += place.pack->count;
      outputs.push_back({place, std::move(*texts)});
    } else if (auto keys = KeysOnDisk(place)) {
      seen.insert(keys->begin(), keys->end());
    } else {
      std::printf("%s: not complete in %s, generated (not written) since the packs after it depend on it\n",
                  place.label.c_str(), out.c_str());
      if (!GeneratePack(*recipe, place, seen, files[0])) return 1;
    }
  }

  int differences = 0;
  for (const auto& po : outputs) {
    if (check) {
      differences += CheckPack(po);
    } else if (!WritePack(po)) {
      return 1;
    }
  }
  std::printf("%d levels in %zu packs%s\n", levels, outputs.size(),
              check ? (differences ? ", content differs" : ", content matches") : " written");
  return differences == 0 ? 0 : 1;
}

}  // namespace Tools
