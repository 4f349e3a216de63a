// The phone's content unpacking, run on the desktop: SDL's file layer reads relative
// paths from the working folder here, as it reads them from the APK's assets there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/android/AssetContent.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Android {
namespace {

using Engine::Files;

// Checks how PrepareContent copies the assets named in content/index.txt into a content-<version>
// folder under the storage path, and what it returns or logs when it cannot. The temp folder apk
// is made the working folder, so relative asset paths resolve into it; storage receives the
// copies. SetUp leaves two assets but no index, so a test writes the index itself before it can
// expect content.
class AssetContentTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(apk.Path());
    Files::CreateDirectories(apk.File("content/Levels"));
    Put("content/Levels/a.txt", "level a");
    Put("content/top.json", "{}");
  }
  void TearDown() override {
    // The working folder belongs to the whole process, so later tests would inherit the temp one.
    std::filesystem::current_path(oldCwd);
    EngineFixture::TearDown();
  }
  void Put(const std::string& path, const std::string& text) { ASSERT_TRUE(Files::WriteAtomic(apk.File(path), text)); }
  // The marker keeps an unreadable file apart from an empty one.
  std::string Read(const std::string& path) { return Files::ReadAll(path).value_or("<missing>"); }

  TempDir apk, storage;
  std::filesystem::path oldCwd;
};

TEST_F(AssetContentTest, UnpacksTheIndexedFilesOncePerVersion) {
  Put("content/index.txt", "Levels/a.txt\ntop.json\n");
  const std::string root = PrepareContent(storage.Path(), 3);
  ASSERT_EQ(root, storage.File("content-3"));
  EXPECT_EQ(Read(root + "/Levels/a.txt"), "level a");
  EXPECT_EQ(Read(root + "/top.json"), "{}");

  // A later start of the same version keeps the copy; a new version unpacks afresh
  // and drops the old one.
  Put("content/top.json", "{\"v\":4}");
  // The asset already holds v 4, so reading {} proves that version 3 was not copied again.
  EXPECT_EQ(Read(PrepareContent(storage.Path(), 3) + "/top.json"), "{}");
  EXPECT_EQ(Read(PrepareContent(storage.Path(), 4) + "/top.json"), "{\"v\":4}");
  EXPECT_FALSE(Files::Exists(root));
}

TEST_F(AssetContentTest, ACopyCutShortIsRedoneWhole) {
  Put("content/index.txt", "Levels/a.txt\ntop.json\n");
  Files::CreateDirectories(storage.File("content-1"));
  // The folder exists without a finished copy, so its existence alone must not count as unpacked.
  ASSERT_TRUE(Files::WriteAtomic(storage.File("content-1/stale.txt"), "left by a killed start"));
  const std::string root = PrepareContent(storage.Path(), 1);
  EXPECT_FALSE(Files::Exists(root + "/stale.txt"));
  EXPECT_EQ(Read(root + "/Levels/a.txt"), "level a");
}

TEST_F(AssetContentTest, EntriesThatLeaveTheFolderAreSkippedAndMissingAssetsFail) {
  // A skipped entry does not fail the unpack: the returned root is still non-empty.
  Put("content/index.txt", "../escape.txt\n/abs.txt\nLevels/../top.json\ntop.json\n");
  const std::string root = PrepareContent(storage.Path(), 1);
  ASSERT_FALSE(root.empty());
  EXPECT_FALSE(Files::Exists(storage.File("escape.txt")));
  EXPECT_TRUE(Logged("content index entry skipped: ../escape.txt"));

  // The next call asks for version 2, because version 1 already has its copy and would be kept.
  Put("content/index.txt", "gone.txt\n");
  EXPECT_EQ(PrepareContent(storage.Path(), 2), "");
  EXPECT_TRUE(Logged("content asset unreadable: gone.txt"));
}

TEST_F(AssetContentTest, NoIndexMeansNoContent) {
  EXPECT_EQ(PrepareContent(storage.Path(), 1), "");
  EXPECT_TRUE(Logged("content index missing from the APK"));
}

}  // namespace
}  // namespace Android
