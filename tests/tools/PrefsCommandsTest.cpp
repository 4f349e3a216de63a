/*
 * Tests the prefs commands set, get, dump and raw against a store in a temporary data folder. Each
 * command is a process of its own, so values pass from one to the next only through prefs.json.
 * The tests also link the game's PlayerPrefs code, to look inside the store or to plant entries
 * the tool cannot decode. Exit code 1 stands for a value or store that cannot be read, and 2 for
 * wrong usage.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

// The line is written as shell text, so the tests below quote words themselves and can use $(...).
ToolRun Tool(const std::string& arguments) { return ToolLine(arguments); }

class PrefsCommandsTest : public ::testing::Test {
 protected:
  // Starts with a blank so that it can be appended to any command, and quotes the path to keep it
  // one word.
  std::string DataDir() const { return " --data-dir '" + m_dir.Path() + "'"; }
  TempDir m_dir;
};

TEST_F(PrefsCommandsTest, SetThenGetDumpAndRawInLaterRuns) {
  // Keys the game reads are written quietly; any other is written with a note.
  for (const char* line : {"prefs set _key_count 3", "prefs set TimesInToday_5 2"}) {
    ToolRun set = Tool(line + DataDir());
    ASSERT_EQ(set.exitCode, 0) << line;
    EXPECT_EQ(set.err.find("note:"), std::string::npos) << line << ": " << set.err;
  }
  ToolRun own = Tool("prefs set 'my own key' 'two words'" + DataDir());
  ASSERT_EQ(own.exitCode, 0);
  EXPECT_NE(own.err.find("\"my own key\" is none of the keys prefs dump names"), std::string::npos) << own.err;

  ToolRun get = Tool("prefs get _key_count" + DataDir());
  EXPECT_EQ(get.exitCode, 0);
  EXPECT_EQ(get.out, "3\n");
  EXPECT_EQ(Tool("prefs get 'my own key'" + DataDir()).out, "two words\n");

  ToolRun raw = Tool("prefs raw" + DataDir());
  ASSERT_EQ(raw.exitCode, 0);
  const nlohmann::json onDisk = nlohmann::json::parse(raw.out);
  // Three set commands ran before, so there are three entries.
  ASSERT_EQ(onDisk.size(), 3u);
  // On disk the keys are hashes and the values are encrypted. The plain key must therefore not
  // appear in the raw output, and the value has to be decrypted before it is compared.
  const std::string hash = PlayerPrefsMgr::GetHash("_key_count");
  ASSERT_TRUE(onDisk.contains(hash)) << raw.out;
  EXPECT_EQ(raw.out.find("_key_count"), std::string::npos);
  EXPECT_EQ(PlayerPrefsMgr::Instance().Decrypt(onDisk[hash].get<std::string>()).value_or(""), "3");

  ToolRun dump = Tool("prefs dump" + DataDir());
  ASSERT_EQ(dump.exitCode, 0);
  const nlohmann::json shown = nlohmann::json::parse(dump.out);
  EXPECT_EQ(shown["_key_count"], "3");
  EXPECT_TRUE(shown["_coin_count"].is_null());  // known but never written
  EXPECT_TRUE(shown.contains("_InstallTime"));
  EXPECT_EQ(shown["TimesInToday_5"], "2");
  // A key that dump cannot name is listed as # and its hash, but its value is still decrypted.
  EXPECT_EQ(shown["#" + PlayerPrefsMgr::GetHash("my own key")], "two words");
}

TEST_F(PrefsCommandsTest, ProblemsGiveAnErrorExitAndChangeNothing) {
  Engine::PlayerPrefs::Open(m_dir.Path());
  // Written through the engine's store directly, without the encryption, so the file is readable
  // but this one value is not.
  Engine::PlayerPrefs::SetString(PlayerPrefsMgr::GetHash("_coin_count"), "garbage!");
  ASSERT_TRUE(Engine::PlayerPrefs::Save());
  Engine::PlayerPrefs::Close();
  // The bytes are kept so that the comparison further down can prove that none of the failing
  // commands rewrote the file.
  const std::string before = Engine::Files::ReadAll(m_dir.File("prefs.json")).value_or("");

  EXPECT_EQ(Tool("prefs get _coin_count" + DataDir()).exitCode, 1);  // undecodable
  EXPECT_EQ(Tool("prefs get _key_count" + DataDir()).exitCode, 1);   // absent
  const nlohmann::json shown = nlohmann::json::parse(Tool("prefs dump" + DataDir()).out);
  EXPECT_EQ(shown["_coin_count"]["undecodable"], "garbage!");
  // Wrong usage gives 2: no key, no value, a value that is not UTF-8, and no data folder. Octal
  // 377 is the byte 0xFF, which never occurs in UTF-8.
  EXPECT_EQ(Tool("prefs get" + DataDir()).exitCode, 2);
  EXPECT_EQ(Tool("prefs set only-key" + DataDir()).exitCode, 2);
  EXPECT_EQ(Tool("prefs set key \"$(printf '\\377')\"" + DataDir()).exitCode, 2);
  EXPECT_EQ(Tool("prefs dump").exitCode, 2);
  EXPECT_EQ(Engine::Files::ReadAll(m_dir.File("prefs.json")).value_or(""), before);

  const std::string missing = m_dir.File("no-such-folder");
  // Reading from a folder that does not exist must fail without creating it.
  EXPECT_EQ(Tool("prefs raw --data-dir '" + missing + "'").exitCode, 2);
  EXPECT_FALSE(Engine::Files::Exists(missing));
}

// Looking at a store never changes it, and set never writes a fresh store over one it
// cannot read: the player's data stays there for recovery.
TEST_F(PrefsCommandsTest, AStoreThatCannotBeReadIsLeftAsItIs) {
  const std::string file = m_dir.File("prefs.json");
  // Three ways to be unreadable: no JSON at all, a format number of 2^32 + 1 that would pass as 1
  // if cut to 32 bits, and lists nested 50000 deep.
  const std::string stores[] = {"not json", "{\"format\": 4294967297, \"prefs\": {}}",
                                "{\"format\": 1, \"prefs\": " + std::string(50000, '[') + std::string(50000, ']') + "}"};
  for (const std::string& contents : stores) {
    SCOPED_TRACE(contents.substr(0, 40));
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, contents));
    for (const char* command : {"prefs raw", "prefs dump", "prefs get _coin_count"}) {
      EXPECT_EQ(Tool(std::string(command) + DataDir()).exitCode, 1) << command;
    }
    // Key and value are fine here, so only the store can be the reason for the refusal.
    ToolRun set = RunTool({"prefs", "set", "_coin_count", "5", "--data-dir", m_dir.Path()});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_NE(set.err.find("refusing to write a new store over it"), std::string::npos) << set.err;
    EXPECT_EQ(Engine::Files::ReadAll(file).value_or(""), contents);
    // The folder may hold nothing but the store itself: no temporary file or copy is left beside
    // it.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(m_dir.Path())) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
  }

  // One unreadable entry: the readable ones are shown, and the file is still not touched.
  const std::string partial = "{\"format\": 1, \"prefs\": {\"a\": \"1\", \"b\": 2}}";
  ASSERT_TRUE(Engine::Files::WriteAtomic(file, partial));
  ToolRun raw = Tool("prefs raw" + DataDir());
  EXPECT_EQ(raw.exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(raw.out), nlohmann::json({{"a", "1"}}));
  EXPECT_EQ(Tool("prefs dump" + DataDir()).exitCode, 0);
  EXPECT_EQ(Engine::Files::ReadAll(file).value_or(""), partial);
}

}  // namespace
