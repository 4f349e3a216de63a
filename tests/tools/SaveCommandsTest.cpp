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
  ShellRun run = ::RunShell(command);
  *rc = run.exitCode;
  return run.out;
}

const std::string kTool = std::string(QUILLET_BIN_DIR) + "/tessera-tool";

TEST(SaveCommandsTest, EncodeWritesWhatTheGameWritesAndDecodeReadsItBack) {
  TempDir dir;
  const std::string readable = dir.File("save.json"), scrambled = dir.File("save.txt");
  ASSERT_TRUE(Engine::Files::WriteAtomic(readable,
                                         "{ \"game\": {\"stamp\": \"a \\\"b\\\"\"},\n \"x\": [1, true] }\n"));
  int rc = -1;
  RunShell(kTool + " save encode < " + readable + " > " + scrambled, &rc);
  ASSERT_EQ(rc, 0);
  const std::string compact = R"({"game":{"stamp":"a \"b\""},"x":[1,true]})";
  EXPECT_EQ(*Engine::Files::ReadAll(scrambled),
            Tessera::Utilities::EncryptDecrypt(compact, Tessera::SaveManager::key));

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

}  // namespace
