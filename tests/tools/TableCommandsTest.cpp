/*
 * Runs the table encode and decode commands as a user would and judges them by exit code and
 * output bytes. A source goes through encode and back and must return byte for byte, and the
 * stored file must also load through ConfigMgr, so tool and game agree on one format. Refused
 * input ends with exit code 1 and leaves no output file, while a missing argument ends with 2. The
 * last test holds the tables in content/Data against their readable sources in content-src/Data.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "framework/config/ConfigMgr.h"
#include "framework/config/ConfigText.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

using Engine::Files;

ToolRun Tool(const std::string& arguments) { return ToolLine(arguments); }

// The table name matches the file the first test writes, Data/Awkward.json under the content root.
// Read takes two fields, so the source's "a" and "esc" entries are there for the encoding alone.
struct AwkwardRow : AbstractConfig {
  static constexpr const char* TABLE_NAME = "Awkward";
  std::int32_t key = 0;
  std::string message;
  int Key() const override { return key; }
  void Read(const ConfigFields& in) {
    in.Field("key", key);
    in.Field("message", message);
  }
};

// Keeps a path with spaces together as one argument. The path must hold no single quote, since
// none is escaped here.
std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

// Readable JSON whose scrambled form holds NUL bytes (the key itself at positions 8 to
// 15), other control characters, non-ASCII and astral characters, and escapes.
const std::string AWKWARD_SOURCE =
    "[ {\"a\":\"tulkomar\", \"message\": \"h\xC3\xA9llo \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80\","
    " \"esc\": \"tab\\t quote\\\" \\u00e9\", \"key\": 1},\r\n\t{\"key\": 2}]\n";

TEST(TableCommands, EncodeThenDecodeGivesBackTheExactSource) {
  TempDir dir;
  const std::string src = dir.File("Awkward.json"), out = dir.File("Data/Awkward.json");
  ASSERT_TRUE(Files::WriteAtomic(src, AWKWARD_SOURCE));
  ASSERT_TRUE(Files::CreateDirectories(dir.File("Data")));

  ASSERT_EQ(Tool("table encode " + Quoted(src) + " --out " + Quoted(out)).exitCode, 0);
  // A failed read becomes an empty string, which the search for eight NULs below then reports.
  const std::string stored = Files::ReadAll(out).value_or("");
  // The source has exactly eight characters before the key's text; changing that prefix would move
  // the text and lose the NUL run. The count constructor is needed because a literal would end at
  // its first NUL.
  EXPECT_NE(stored.find(std::string(8, '\0')), std::string::npos) << "the key's own text scrambles to NUL";
  EXPECT_EQ(Tool("table encode " + Quoted(src)).out, stored) << "stdout and --out agree";

  const ToolRun decoded = Tool("table decode " + Quoted(out));
  EXPECT_EQ(decoded.exitCode, 0);
  EXPECT_EQ(decoded.out, AWKWARD_SOURCE);

  // The game reads the tool's output as the same records.
  Engine::Resources::SetContentRoot(dir.Path());
  ConfigMgr mgr;
  const auto rows = mgr.GetAllConfig<AwkwardRow>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->message, "h\xC3\xA9llo \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80");
}

TEST(TableCommands, RefusesWhatIsNotATableAndWritesNothing) {
  TempDir dir;
  const std::string out = dir.File("out.json");
  const std::pair<const char*, std::string> sources[] = {
      {"broken json", "[{\"key\": 1},"},
      {"an object", "{\"key\": 1}"},
      {"an array of numbers", "[1, 2]"},
      {"not UTF-8", "[\"\xFF\"]"},
  };
  // Each round overwrites the same source and shares one output path, so a file left by one case
  // would also fail the cases after it.
  for (const auto& [name, text] : sources) {
    const std::string src = dir.File("src.json");
    ASSERT_TRUE(Files::WriteAtomic(src, text));
    EXPECT_EQ(Tool("table encode " + Quoted(src) + " --out " + Quoted(out)).exitCode, 1) << name;
    EXPECT_FALSE(Files::Exists(out)) << name;
  }
  // decode wants a scrambled table: readable JSON does not unscramble into one.
  const std::string plain = dir.File("plain.json");
  ASSERT_TRUE(Files::WriteAtomic(plain, "[{\"key\": 1}]"));
  EXPECT_EQ(Tool("table decode " + Quoted(plain)).exitCode, 1);
  EXPECT_EQ(Tool("table decode " + Quoted(dir.File("missing.json"))).exitCode, 1);
  EXPECT_EQ(Tool("table decode").exitCode, 2);
}

TEST(TableCommands, ShippedTablesDecodeToTheirReadableSources) {
  const std::filesystem::path root(QUILLET_SOURCE_DIR);
  int tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "content" / "Data")) {
    const std::filesystem::path src = root / "content-src" / "Data" / entry.path().filename();
    ASSERT_TRUE(std::filesystem::exists(src)) << src;
    const ToolRun decoded = Tool("table decode " + Quoted(entry.path().string()));
    EXPECT_EQ(decoded.exitCode, 0) << entry.path();
    // An unreadable source becomes "?", so it cannot match a decode that printed nothing.
    EXPECT_EQ(decoded.out, Files::ReadAll(src.string()).value_or("?")) << entry.path();
    ++tables;
  }
  // Without a lower bound, an empty folder would pass with no table compared.
  EXPECT_GE(tables, 3);
}

}  // namespace
