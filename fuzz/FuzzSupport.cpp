#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Program.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"

namespace Fuzz {

void QuietEngine() {
  static const bool started = [] {
    // QUILLET_FUZZ_LOG=1 shows the game's log while looking into a reproducer.
    Engine::Log::SetStderr(std::getenv("QUILLET_FUZZ_LOG") != nullptr);
    Engine::AppConfig config;
    config.headless = true;
    if (!Engine::App::Init(config)) {
      std::fprintf(stderr, "fuzz: the headless engine does not start\n");
      std::abort();
    }
    Desktop::RegisterAllTypes();
    return true;
  }();
  (void)started;
}

namespace {
struct Scratch {
  std::string path;
  Scratch() {
    // In memory where there is such a folder: the store and the save file are synced to
    // disk on every write, which would otherwise be most of the time of a run.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string pattern = (base / "quillet-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("fuzz: mkdtemp");
      std::abort();
    }
    path = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
}  // namespace

const std::string& ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
    std::abort();
  }
}

}  // namespace Fuzz
