/*
 * Checks when a changed preference reaches the file on disk: not at the set itself, but by the end
 * of the frame, or at once when the app is paused.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

class AppFlushTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    PlayerPrefs::Open(dir.Path());
  }
  void TearDown() override {
    PlayerPrefs::Close();
    EngineFixture::TearDown();
  }
  // An unreadable or missing file counts as empty text, so searching it finds nothing rather than
  // failing the test.
  std::string OnDisk() { return Files::ReadAll(PlayerPrefs::FilePath()).value_or(""); }
  TempDir dir;
};

TEST_F(AppFlushTest, PreferencesReachTheDiskAtTheEndOfTheFrame) {
  PlayerPrefs::SetString("coins", "12");
  EXPECT_EQ(OnDisk().find("coins"), std::string::npos);
  Frames(1);
  EXPECT_NE(OnDisk().find("coins"), std::string::npos);
}

TEST_F(AppFlushTest, PauseFlushesAtOnce) {
  PlayerPrefs::SetString("level", "7");
  App::SetPaused(true);
  EXPECT_NE(OnDisk().find("level"), std::string::npos);
  App::SetPaused(false);
}

}  // namespace
}  // namespace Engine
