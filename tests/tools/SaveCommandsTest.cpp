/*
 * Tests save encode, which turns readable JSON into the game's scrambled save text, and save
 * decode, which turns it back. Commands run through a shell so that input and output can be
 * redirected, and expected files are computed with the game's own EncryptDecrypt and key. A failed
 * encode must leave the --out target as it was, while decode still prints text that it rejects.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Files.h"
#include "framework/save/SaveManager.h"
#include "framework/save/Utilities.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

// Stdout of a shell command; rc receives its exit code.
std::string RunShell(const std::string& command, int* rc) {
  // The leading :: picks the helper from the support header. Without it the name would find this
  // two-parameter function, which hides the global one.
  ShellRun run = ::RunShell(command);
  *rc = run.exitCode;
  return run.out;
}

const std::string kTool = std::string(QUILLET_BIN_DIR) + "/tessera-tool";

TEST(SaveCommandsTest, EncodeWritesWhatTheGameWritesAndDecodeReadsItBack) {
  TempDir dir;
  const std::string readable = dir.File("save.json"), scrambled = dir.File("save.txt");
  // Extra blanks, a line break and escaped quotes: encode must drop the spacing outside strings
  // and keep the contents of the string intact.
  ASSERT_TRUE(Engine::Files::WriteAtomic(readable,
                                         "{ \"game\": {\"stamp\": \"a \\\"b\\\"\"},\n \"x\": [1, true] }\n"));
  int rc = -1;
  RunShell(kTool + " save encode < " + readable + " > " + scrambled, &rc);
  ASSERT_EQ(rc, 0);
  const std::string compact = R"({"game":{"stamp":"a \"b\""},"x":[1,true]})";
  EXPECT_EQ(*Engine::Files::ReadAll(scrambled),
            Tessera::Utilities::EncryptDecrypt(compact, Tessera::SaveManager::key));

  // decode adds a line break for the terminal that is not part of the save.
  EXPECT_EQ(RunShell(kTool + " save decode " + scrambled, &rc), compact + "\n");
  EXPECT_EQ(rc, 0);
}

TEST(SaveCommandsTest, BadInputFailsWithAnExitCode) {
  TempDir dir;
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("bad.json"), "[1, 2"));
  int rc = 0;
  RunShell(kTool + " save encode < " + dir.File("bad.json") + " 2>/dev/null", &rc);
  EXPECT_NE(rc, 0);
  rc = 0;
  RunShell(kTool + " save decode " + dir.File("missing.txt") + " 2>/dev/null", &rc);
  EXPECT_NE(rc, 0);
  rc = 0;
  RunShell(kTool + " save decode " + dir.File("bad.json") + " 2>/dev/null",
           &rc);  // not scrambled with our mask
  EXPECT_NE(rc, 0);
}

// The game reads only a JSON object of reasonable depth; the tool must not call anything
// else a save, nor crash on it.
TEST(SaveCommandsTest, WhatTheGameRejectsFailsInBothDirections) {
  TempDir dir;
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // A list, a string, a number and a bare deep nesting are no objects. The last case is an object,
  // so only its depth can be the reason to reject it.
  const std::string cases[] = {"[1, 2]", "\"text\"", "7", deep, "{\"game\": " + deep + "}"};
  for (const std::string& json : cases) {
    SCOPED_TRACE(json.substr(0, 40));
    // The same text is stored plain as input for encode and scrambled as input for decode, so both
    // directions judge the same content.
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("in.json"), json));
    ASSERT_TRUE(Engine::Files::WriteAtomic(
        dir.File("in.txt"), Tessera::Utilities::EncryptDecrypt(json, Tessera::SaveManager::key)));
    int rc = 0;
    RunShell(kTool + " save encode --out " + dir.File("out.txt") + " < " + dir.File("in.json") + " 2>/dev/null", &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_FALSE(Engine::Files::Exists(dir.File("out.txt")));
    rc = 0;
    const std::string shown = RunShell(kTool + " save decode " + dir.File("in.txt") + " 2>/dev/null", &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(shown, json + "\n");  // still shown: that is when one wants to look
  }
}

TEST(SaveCommandsTest, EncodeOutReplacesTheFileOnlyWithACompleteSave) {
  TempDir dir;
  const std::string target = dir.File("save.txt");
  ASSERT_TRUE(Engine::Files::WriteAtomic(target, "old save"));
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("bad.json"), "{\"game\": "));
  int rc = 0;
  // The tool writes the --out file itself. With a shell redirection the old save would be emptied
  // before the tool had even read its input.
  RunShell(kTool + " save encode --out " + target + " < " + dir.File("bad.json") + " 2>/dev/null", &rc);
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(Engine::Files::ReadAll(target).value_or(""), "old save");

  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("good.json"), "{\"game\": {\"a\": 1}}"));
  const std::string printed =
      RunShell(kTool + " save encode --out " + target + " < " + dir.File("good.json"), &rc);
  EXPECT_EQ(rc, 0);
  // With --out the save goes to the file alone and stdout stays empty.
  EXPECT_EQ(printed, "");
  EXPECT_EQ(Engine::Files::ReadAll(target).value_or(""),
            Tessera::Utilities::EncryptDecrypt(R"({"game":{"a":1}})", Tessera::SaveManager::key));
  // No temporary file may stay behind next to the target.
  EXPECT_FALSE(Engine::Files::Exists(target + ".tmp"));

  // The shell takes the redirection out of the arguments, so --out is left without a value, which
  // is wrong usage. The stray word in the next command is refused in the same way, although its
  // input is good.
  RunShell(kTool + " save encode --out < " + dir.File("good.json") + " 2>/dev/null", &rc);
  EXPECT_EQ(rc, 2);
  RunShell(kTool + " save encode stray --out " + target + " < " + dir.File("good.json") + " 2>/dev/null", &rc);
  EXPECT_EQ(rc, 2);
}

}  // namespace
