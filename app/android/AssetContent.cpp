#include "app/android/AssetContent.h"

#include <SDL.h>

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace Android {
namespace {

void RemoveTree(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

// SDL resolves relative paths against the APK's assets on Android.
bool ReadAsset(const std::string& path, std::string& out) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  const Sint64 size = SDL_RWsize(rw);
  if (size < 0) {
    SDL_RWclose(rw);
    return false;
  }
  out.resize(static_cast<std::size_t>(size));
  const std::size_t got = size > 0 ? SDL_RWread(rw, out.data(), 1, out.size()) : 0;
  SDL_RWclose(rw);
  return got == out.size();
}

// Asset names come from our own index, but a damaged APK must not write outside
// the content folder: only plain relative paths are taken.
bool IsPlainRelativePath(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::istringstream parts(name);
  for (std::string part; std::getline(parts, part, '/');)
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

}  // namespace

std::string PrepareContent(const std::string& internalStorage, int versionCode) {
  using Engine::Files;
  using Engine::Log;
  const std::string root = Files::Join(internalStorage, "content-" + std::to_string(versionCode));
  const std::string doneMark = Files::Join(root, ".unpacked");
  if (Files::Exists(doneMark)) return root;

  std::string index;
  if (!ReadAsset("content/index.txt", index)) {
    Log::Error(std::string("content index missing from the APK: ") + SDL_GetError());
    return {};
  }
  RemoveTree(root);  // a copy cut short by a kill is redone whole
  std::istringstream lines(index);
  int copied = 0;
  for (std::string name; std::getline(lines, name);) {
    if (name.empty()) continue;
    if (!IsPlainRelativePath(name)) {
      Log::Warning("content index entry skipped: " + name);
      continue;
    }
    std::string data;
    if (!ReadAsset("content/" + name, data)) {
      Log::Error("content asset unreadable: " + name);
      return {};
    }
    const std::string target = Files::Join(root, name);
    Files::CreateDirectories(std::filesystem::path(target).parent_path().string());
    std::string error;
    if (!Files::WriteAtomic(target, data, &error)) {
      Log::Error("content unpacking failed: " + error);
      return {};
    }
    ++copied;
  }
  std::string error;
  if (!Files::WriteAtomic(doneMark, std::to_string(copied) + "\n", &error)) {
    Log::Error("content unpacking failed: " + error);
    return {};
  }
  Log::Info("content unpacked: " + std::to_string(copied) + " files into " + root);
  // Older versions' copies are not needed any more.
  for (int old = versionCode - 1; old >= 1 && old >= versionCode - 5; --old)
    RemoveTree(Files::Join(internalStorage, "content-" + std::to_string(old)));
  return root;
}

}  // namespace Android
