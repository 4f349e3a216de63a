/*
 * Checks which folder the program picks for its persistent data when XDG_DATA_HOME is unset, empty
 * or set, and how the studio and application names become parts of the path. Each test points the
 * environment at temporary folders through EnvVar, asks Resources for the path and compares it
 * whole. The guards put the old values back as they leave scope, which matters because the
 * environment is shared by the whole process.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

// Sets or clears one environment variable for the life of a test.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : m_name(name) {
    // The old value is copied before setenv or unsetenv runs, since either may invalidate the
    // pointer getenv returned. A variable that was present but empty still counts as had, so it
    // comes back empty rather than unset.
    if (const char* old = std::getenv(name)) m_old = old, m_had = true;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (m_had) {
      setenv(m_name, m_old.c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
  const char* m_name;
  std::string m_old;
  bool m_had = false;
};

struct DataFolderCase {
  const char* name;
  const char* xdg;        // nullptr: unset; "HOME" / "XDG" stand for the test's folders
  const char* expectedBase;
};

class DefaultDataFolder : public ::testing::TestWithParam<DataFolderCase> {};

TEST_P(DefaultDataFolder, FollowsXdgWithEmptyTakenAsUnset) {
  TempDir home, xdg;
  const DataFolderCase& c = GetParam();
  const std::string xdgValue = c.xdg && std::string(c.xdg) == "XDG" ? xdg.Path() : c.xdg ? c.xdg : "";
  EnvVar setHome("HOME", home.Path().c_str());
  EnvVar setXdg("XDG_DATA_HOME", c.xdg ? xdgValue.c_str() : nullptr);

  const std::string base = std::string(c.expectedBase) == "XDG" ? xdg.Path() : home.Path() + "/.local/share";
  const std::string folder = Resources::DefaultDataFolder("Studio", "Game");
  EXPECT_EQ(folder, base + "/Studio/Game");
  EXPECT_TRUE(Files::IsDirectory(folder));
}

INSTANTIATE_TEST_SUITE_P(Resources, DefaultDataFolder,
                         ::testing::Values(DataFolderCase{"Unset", nullptr, "HOME"},
                                           DataFolderCase{"Empty", "", "HOME"},
                                           DataFolderCase{"Set", "XDG", "XDG"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Resources, DataFolderIsNamedByTheApplicationNotTheEngine) {
  TempDir xdg;
  EnvVar setXdg("XDG_DATA_HOME", xdg.Path().c_str());
  // An empty studio drops its path part without leaving a double slash, while an empty application
  // name gives no folder at all.
  EXPECT_EQ(Resources::DefaultDataFolder("", "Game"), xdg.Path() + "/Game");
  EXPECT_EQ(Resources::DefaultDataFolder("Studio", ""), "");

  Resources::SetApplicationName("Studio", "Other");
  EXPECT_EQ(Resources::PersistentDataPath(), xdg.Path() + "/Studio/Other");
}

}  // namespace
}  // namespace Engine
