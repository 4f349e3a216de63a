/*
 * Covers atomic file writes, each test in a temporary folder of its own: a success replaces the
 * old contents, a failure reports why.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Engine {

TEST(Files, WriteAtomicReplacesContentsAndLeavesNoTemporary) {
  TempDir dir;
  std::string path = dir.File("a.txt");
  ASSERT_TRUE(Files::WriteAtomic(path, "first"));
  ASSERT_TRUE(Files::WriteAtomic(path, "second"));
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "second");
  // The temporary would lie beside the target, under its name plus .tmp.
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST(Files, WriteIntoMissingFolderFailsWithReason) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(Files::WriteAtomic(dir.File("no/such/folder/a.txt"), "x", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos);
}

}  // namespace Engine
