// Test main: every test process runs without a display or a sound card, and keeps any
// player data it writes in a folder of its own, never in the developer's real one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  // Set here rather than through ctest, whose ENVIRONMENT property keeps one variable.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The default data folder lives under XDG_DATA_HOME: point it at a fresh folder, so a
  // test that sets no data folder of its own cannot touch ~/.local/share.
  std::string dataHome = (std::filesystem::temp_directory_path() / "quillet-test-XXXXXX").string();
  const bool madeHome = mkdtemp(dataHome.data()) != nullptr;
  if (madeHome) setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (madeHome) {
    std::error_code ignored;
    std::filesystem::remove_all(dataHome, ignored);
  }
  return result;
}
