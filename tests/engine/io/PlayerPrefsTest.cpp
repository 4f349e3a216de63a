/*
 * Exercises the preference store through the file it leaves on disk. Tests change values in
 * memory, save or close the store, and open it again to see what a later run would read. Others
 * plant damaged files by hand before opening and compare the logged errors and warnings with what
 * stays on disk. The last test forks a writer process and kills it to show that a save is all or
 * nothing. PlayerPrefs is one store for the whole process, so it must be closed before a file is
 * planted or the process forks.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/util/Crypto.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

// Opens the store in a fresh folder for each test and sorts the log's errors and warnings into two
// lists, which the tests read to tell a lost file from a single bad entry.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    // The sink captures `this`, so TearDown has to remove it before the fixture goes away.
    m_sink = Log::AddSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) m_errors.emplace_back(line);
      if (level == LogLevel::Warning) m_warnings.emplace_back(line);
    });
    PlayerPrefs::Open(m_dir.Path());
  }
  void TearDown() override {
    // Closing comes before the sink is removed, so messages logged while closing are still caught.
    PlayerPrefs::Close();
    Log::RemoveSink(m_sink);
  }
  // What a new run of the program would find.
  void Reload() {
    // Close writes pending changes, so tests may call this without saving first.
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_dir.Path());
  }
  std::vector<std::string> BrokenFiles() const {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(m_dir.Path())) {
      std::string name = e.path().filename().string();
      // Searching backwards from position 0 can match only at the start, which makes this a
      // "starts with" test.
      if (name.rfind("prefs.json.broken-", 0) == 0) found.push_back(e.path().string());
    }
    return found;
  }

  TempDir m_dir;
  int m_sink = 0;
  std::vector<std::string> m_errors;
  std::vector<std::string> m_warnings;
};

TEST_F(PlayerPrefsTest, EveryKindOfStringSurvivesAReload) {
  // Lengths are given for the strings with a NUL inside, since a plain literal would be cut there:
  // "nul", the NUL and "inside" make 10 bytes.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"plain", "value"},
      {"", "empty key"},
      {"empty value", ""},
      {"unicode \xE2\x82\xAC", "\xF0\x9D\x84\x9E text"},
      {"quotes \" and \\ and \n", "{\"json\": [1, 2]}"},
      {std::string("nul\0inside", 10), std::string("\0\0\0", 3)},
      {"raw bytes", "\xFF\xFE\x80 not utf-8"},
      {"\xC0\x80 bad key", "fine value"},
      {"d41d8cd98f00b204e9800998ecf8427e", "AAAAAAAAAAAAAAAAAAAAAA=="},
  };
  for (const auto& [k, v] : entries) PlayerPrefs::SetString(k, v);
  ASSERT_TRUE(PlayerPrefs::Save());
  // The file itself stays valid JSON whatever the bytes were.
  auto text = Files::ReadAll(PlayerPrefs::FilePath());
  ASSERT_TRUE(text.has_value());
  // With exceptions turned off, a parse error comes back as a discarded value, which is what this
  // looks for.
  EXPECT_FALSE(nlohmann::json::parse(*text, nullptr, false).is_discarded());

  Reload();
  // An equal count shows that no two odd keys were folded into one.
  EXPECT_EQ(PlayerPrefs::Keys().size(), entries.size());
  for (const auto& [k, v] : entries) {
    EXPECT_TRUE(PlayerPrefs::HasKey(k));
    EXPECT_EQ(PlayerPrefs::GetString(k, "<absent>"), v);
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("never set"));
  EXPECT_EQ(PlayerPrefs::GetString("never set", "fallback"), "fallback");
  EXPECT_TRUE(m_errors.empty());
}

TEST_F(PlayerPrefsTest, ChangesReachTheFileOnlyWhenFlushed) {
  PlayerPrefs::SetString("a", "1");
  // Setting a value changes memory only; the file appears with the flush below.
  EXPECT_FALSE(Files::Exists(PlayerPrefs::FilePath()));
  PlayerPrefs::FlushIfDirty();
  EXPECT_TRUE(Files::Exists(PlayerPrefs::FilePath()));

  // An unchanged value does not rewrite the file.
  Files::Remove(PlayerPrefs::FilePath());
  // The file was deleted just above, so any write would bring it back. Setting the same value or
  // deleting a missing key must not mark the store as changed.
  PlayerPrefs::SetString("a", "1");
  PlayerPrefs::DeleteKey("missing");
  PlayerPrefs::FlushIfDirty();
  EXPECT_FALSE(Files::Exists(PlayerPrefs::FilePath()));

  // Switching stores saves what the old one had pending.
  PlayerPrefs::SetString("a", "2");
  PlayerPrefs::FlushIfDirty();
  PlayerPrefs::SetString("b", "unsaved");
  PlayerPrefs::Open(m_dir.Path() + "/other");  // flushes the pending change first
  PlayerPrefs::Open(m_dir.Path());
  // Both values come from disk, as the first store was replaced by another one in between.
  EXPECT_EQ(PlayerPrefs::GetString("a"), "2");
  EXPECT_EQ(PlayerPrefs::GetString("b"), "unsaved");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllPersist) {
  PlayerPrefs::SetString("keep", "1");
  PlayerPrefs::SetString("drop", "2");
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("drop");
  // Nothing calls Save after the deletion, so it reaches the file through the Close inside Reload.
  Reload();
  EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
  EXPECT_FALSE(PlayerPrefs::HasKey("drop"));

  PlayerPrefs::SetString("more", "3");
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  Reload();
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  // Deleting everything leaves a file with no entries, not a missing file.
  EXPECT_TRUE(Files::Exists(PlayerPrefs::FilePath()));
}

TEST_F(PlayerPrefsTest, UnusableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Each text fails in its own way: broken syntax, the wrong shape, a format that is not exactly
  // the integer 1, bytes that are not UTF-8, or extreme nesting. The number 4294967297 is 2^32 +
  // 1, which would become 1 if cut to 32 bits.
  const std::vector<std::string> broken = {
      "{\"format\": 1, \"prefs\": {\"a\": \"1\"",  // cut short
      "not json at all",
      "[\"a\", \"b\"]",
      "{\"format\": 2, \"prefs\": {}}",
      "{\"format\": 4294967297, \"prefs\": {\"a\": \"1\"}}",  // not format 1 cut to 32 bits
      "{\"format\": 1.0, \"prefs\": {\"a\": \"1\"}}",
      "{\"format\": -1, \"prefs\": {\"a\": \"1\"}}",
      "{\"prefs\": {\"a\": \"1\"}}",
      "{\"format\": 1, \"prefs\": [\"a\"]}",
      "{\"format\": 1, \"prefs\": {\"a\": \"1\"}, \"binary\": []}",
      "{\"format\": 1, \"prefs\": {\"a\": \"\xFF\"}}",
      "{\"format\": 1, \"prefs\": {\"a\": \"1\"}, \"x\": " + std::string(50000, '[') + std::string(50000, ']') +
          "}",
      "",
  };
  for (const auto& contents : broken) {
    SCOPED_TRACE(contents.substr(0, 80));
    PlayerPrefs::Close();
    // Copies kept in earlier rounds are removed so that the count of one below belongs to this
    // text.
    for (const auto& f : BrokenFiles()) Files::Remove(f);
    m_errors.clear();
    // Planted after Close, because closing may write pending changes over it.
    ASSERT_TRUE(Files::WriteAtomic(m_dir.File("prefs.json"), contents));

    PlayerPrefs::Open(m_dir.Path());
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find("kept as"), std::string::npos) << m_errors[0];
    auto aside = BrokenFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The copy must match byte for byte, so whatever the player had can still be recovered by
    // hand.
    EXPECT_EQ(Files::ReadAll(aside[0]).value_or("<missing>"), contents);
    // The bad file was moved, not copied, which leaves the name free for the next save.
    EXPECT_FALSE(Files::Exists(m_dir.File("prefs.json")));

    // The store works normally afterwards and the copy kept aside is left alone.
    PlayerPrefs::SetString("fresh", "yes");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("fresh"), "yes");
    EXPECT_EQ(BrokenFiles().size(), 1u);
  }
}

// One entry that cannot be read must not cost the player the rest of the store.
TEST_F(PlayerPrefsTest, UnreadableEntryReadsAsAbsentAndStaysInTheFileAsItIs) {
  // JSON strings must be UTF-8, so a key with a byte such as 0xFF is stored in "binary", with key
  // and value both in Base64.
  const std::string goodBinary = "\"" + Crypto::Base64Encode("\xFF key") + "\": \"" + Crypto::Base64Encode("v") + "\"";
  struct Case {
    std::string prefs, binary;  // members of the two objects, next to the good ones
    std::string section;        // where the bad entry lies
    std::string fileKey;        // its member name there
    std::string storeKey;       // the key it stands for (what the warning names)
  } cases[] = {
      {"\"bad\": 5", "", "prefs", "bad", "bad"},
      {"\"bad\": {\"x\": [1, null]}", "", "prefs", "bad", "bad"},
      {"\"bad\": null", "", "prefs", "bad", "bad"},
      {"", "\"!!\": \"AA==\"", "binary", "!!", "!!"},
      {"", "\"" + Crypto::Base64Encode("bad") + "\": \"%%%\"", "binary", Crypto::Base64Encode("bad"), "bad"},
      {"", "\"" + Crypto::Base64Encode("bad") + "\": 7", "binary", Crypto::Base64Encode("bad"), "bad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefs + c.binary);
    PlayerPrefs::Close();
    m_warnings.clear();
    // The extra comma is added only when a case has an entry for that object, so the text is valid
    // JSON and just the one value is bad.
    const std::string contents = "{\"format\": 1, \"prefs\": {\"a\": \"1\"" + (c.prefs.empty() ? "" : ", " + c.prefs) +
                                 "}, \"binary\": {" + goodBinary + (c.binary.empty() ? "" : ", " + c.binary) + "}}";
    ASSERT_TRUE(Files::WriteAtomic(m_dir.File("prefs.json"), contents));
    // The bad value is remembered as parsed JSON, to be compared with what the next save writes.
    const nlohmann::json badValue = nlohmann::json::parse(contents)[c.section][c.fileKey];

    PlayerPrefs::Open(m_dir.Path());
    // Keys come back in byte order, which puts the one starting with 0xFF last.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"a", "\xFF key"}));
    EXPECT_EQ(PlayerPrefs::GetString("a"), "1");
    EXPECT_FALSE(PlayerPrefs::HasKey(c.storeKey));
    EXPECT_EQ(PlayerPrefs::GetString(c.storeKey, "default"), "default");
    // The key is reported decoded where its Base64 can be read; "!!" cannot, so it is reported as
    // it stands in the file.
    EXPECT_EQ(PlayerPrefs::UnreadableKeys(), std::vector<std::string>{c.storeKey});
    ASSERT_EQ(m_warnings.size(), 1u);
    EXPECT_NE(m_warnings[0].find("entry \"" + c.storeKey + "\""), std::string::npos) << m_warnings[0];
    // A bad entry is worth a warning only. An error and a copy kept aside are for files that
    // cannot be used at all.
    EXPECT_TRUE(m_errors.empty());
    EXPECT_TRUE(BrokenFiles().empty());

    // The next write keeps every entry, the unreadable one exactly as it was.
    PlayerPrefs::SetString("new", "2");
    ASSERT_TRUE(PlayerPrefs::Save());
    const nlohmann::json written = nlohmann::json::parse(Files::ReadAll(m_dir.File("prefs.json")).value_or(""));
    EXPECT_EQ(written[c.section][c.fileKey], badValue);
    Reload();
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"a", "new", "\xFF key"}));
    // The good binary entry must also survive being written again beside the bad one.
    EXPECT_EQ(PlayerPrefs::GetString("\xFF key"), "v");
  }
}

TEST_F(PlayerPrefsTest, SettingOrDeletingAnUnreadableKeyReplacesIt) {
  const std::string contents = "{\"format\": 1, \"prefs\": {\"a\": \"1\", \"bad\": 5, \"worse\": [1]}}";
  ASSERT_TRUE(Files::WriteAtomic(m_dir.File("prefs.json"), contents));
  Reload();
  // A new value takes the place of the unreadable one, and a delete drops it, so neither is
  // carried into the next save.
  PlayerPrefs::SetString("bad", "fixed");
  PlayerPrefs::DeleteKey("worse");
  ASSERT_TRUE(PlayerPrefs::Save());
  const nlohmann::json written = nlohmann::json::parse(Files::ReadAll(m_dir.File("prefs.json")).value_or(""));
  EXPECT_EQ(written["prefs"], nlohmann::json({{"a", "1"}, {"bad", "fixed"}}));
  // The first load warned about both bad entries; the list is emptied so that only warnings from
  // the second load count.
  m_warnings.clear();
  Reload();
  EXPECT_TRUE(m_warnings.empty());
  EXPECT_TRUE(PlayerPrefs::UnreadableKeys().empty());

  // Deleting everything drops kept entries too, and it is a change worth writing.
  ASSERT_TRUE(Files::WriteAtomic(m_dir.File("prefs.json"), "{\"format\": 1, \"prefs\": {\"bad\": 5}}"));
  Reload();
  // The store has no readable key here, yet there is still something to delete: the kept entry
  // must go and the file must be rewritten.
  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(nlohmann::json::parse(Files::ReadAll(m_dir.File("prefs.json")).value_or(""))["prefs"],
            nlohmann::json::object());
}

TEST_F(PlayerPrefsTest, ReadOnlyStoreCreatesRenamesAndWritesNothing) {
  PlayerPrefs::Close();
  const std::string missing = m_dir.File("no-such-folder");
  // A missing folder is no problem for a read-only store: opening succeeds with no entries and
  // must not create the folder.
  EXPECT_TRUE(PlayerPrefs::Open(missing, PlayerPrefs::Access::ReadOnly));
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  PlayerPrefs::SetString("a", "1");
  // Values may be set in memory, but Save reports failure because nothing may be written.
  EXPECT_FALSE(PlayerPrefs::Save());
  PlayerPrefs::Close();
  EXPECT_FALSE(Files::Exists(missing));

  for (const std::string contents : {"{\"format\": 1, \"prefs\": {\"a\": \"1\", \"bad\": 5}}", "not a store"}) {
    SCOPED_TRACE(contents);
    ASSERT_TRUE(Files::WriteAtomic(m_dir.File("prefs.json"), contents));
    std::string problem;
    // The first character tells the two texts apart: the object is a usable store despite its bad
    // entry, the other text is not.
    const bool isStore = contents[0] == '{';
    EXPECT_EQ(PlayerPrefs::Open(m_dir.Path(), PlayerPrefs::Access::ReadOnly, &problem), isStore);
    EXPECT_EQ(problem.empty(), isStore) << problem;
    EXPECT_EQ(PlayerPrefs::HasKey("a"), isStore);
    PlayerPrefs::SetString("b", "2");
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::FlushIfDirty();
    PlayerPrefs::Close();
    // After a set, a delete, a flush and a close the file must hold the same bytes, and the
    // unusable one must not be renamed either.
    EXPECT_EQ(Files::ReadAll(m_dir.File("prefs.json")).value_or("<missing>"), contents);
    EXPECT_TRUE(BrokenFiles().empty());
  }
}

// A child keeps rewriting a store whose entries must all agree on one generation
// number; it is killed at random moments. Every file left behind must parse and hold
// one whole generation, never a mix or a torn file.
constexpr int KEYS_PER_STATE = 40;

// Letter, length and suffix all depend on the generation, so mixed entries show up. Generation 3
// with key 5 gives 100 + (21 + 5) % 300 = 126 letters d, then "#3". Letters repeat every 26
// generations, but the suffix still tells them apart.
std::string ValueFor(int generation, int key) {
  return std::string(100 + (generation * 7 + key) % 300, static_cast<char>('a' + generation % 26)) + "#" +
         std::to_string(generation);
}

// Runs in the forked child and never returns into the test. It leaves through _exit, which skips
// the exit handlers and buffered output copied from the parent. Codes 3 and 4 mark a failed save
// and a failed pipe write.
[[noreturn]] void WriteForever(const std::string& dir, int readyFd) {
  PlayerPrefs::Open(dir);
  // Counting goes on from the last saved generation, so numbers keep rising from one child to the
  // next.
  int generation = std::stoi(PlayerPrefs::GetString("generation", "0"));
  bool told = false;
  const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // never outlive the test
  while (std::chrono::steady_clock::now() < stop) {
    ++generation;
    for (int k = 0; k < KEYS_PER_STATE; ++k)
      PlayerPrefs::SetString("k" + std::to_string(k), ValueFor(generation, k));
    PlayerPrefs::SetString("generation", std::to_string(generation));
    if (!PlayerPrefs::Save()) _exit(3);
    // One byte after the first successful save tells the parent that at least one new generation
    // is on disk.
    if (!told) {
      char c = 1;
      if (write(readyFd, &c, 1) != 1) _exit(4);
      told = true;
    }
  }
  _exit(0);
}

TEST_F(PlayerPrefsTest, FileSurvivesAWriterKilledAtAnyMoment) {
  PlayerPrefs::SetString("generation", "0");
  for (int k = 0; k < KEYS_PER_STATE; ++k) PlayerPrefs::SetString("k" + std::to_string(k), ValueFor(0, k));
  ASSERT_TRUE(PlayerPrefs::Save());
  // Closed before the fork, so that the child does not inherit an open store from the parent.
  PlayerPrefs::Close();

  std::random_device device;
  const unsigned seed = device();
  // The seed is shown on failure, so the same delays can be drawn again.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // A wait of 0 to 30 milliseconds lets the kill land at varying points of the child's saves.
  std::uniform_int_distribution<int> delayUs(0, 30000);

  int lastGeneration = 0;
  constexpr int ROUNDS = 8;
  for (int round = 0; round < ROUNDS; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      WriteForever(m_dir.Path(), pipeFds[1]);
    }
    // The parent must give up its copy of the write end; otherwise the read below would wait
    // forever if the child died without writing.
    close(pipeFds[1]);
    char c = 0;
    ASSERT_EQ(read(pipeFds[0], &c, 1), 1) << "writer died before its first save";
    close(pipeFds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waiting for the child to end makes sure that nothing writes to the store while the parent
    // reads it, and leaves no zombie process.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that left by itself, through one of its exit codes, was not killed in the middle of
    // its work and would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended on its own with status " << status;

    PlayerPrefs::Open(m_dir.Path());
    EXPECT_TRUE(BrokenFiles().empty()) << "round " << round << " left a file that did not parse";
    ASSERT_TRUE(m_errors.empty()) << m_errors.front();
    const int generation = std::stoi(PlayerPrefs::GetString("generation", "-1"));
    // The child reported a finished save before it was killed, so the generation must have grown
    // by at least one.
    EXPECT_GT(generation, lastGeneration) << "round " << round << " lost a completed save";
    for (int k = 0; k < KEYS_PER_STATE; ++k) {
      ASSERT_EQ(PlayerPrefs::GetString("k" + std::to_string(k)), ValueFor(generation, k))
          << "round " << round << " key " << k << " is not from generation " << generation;
    }
    // The 40 numbered keys and "generation" make 41; more would mean that stray entries came in.
    EXPECT_EQ(PlayerPrefs::Keys().size(), static_cast<std::size_t>(KEYS_PER_STATE + 1));
    lastGeneration = generation;
    // Closed again so that the next round also forks without an open store.
    PlayerPrefs::Close();
  }
}

}  // namespace
}  // namespace Engine
