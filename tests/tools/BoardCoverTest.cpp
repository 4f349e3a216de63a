/*
 * Asks the tool which cells a shape covers at a given position, on small levels written for the
 * purpose, and compares the JSON. A null in the list marks a hole, while null for the whole list
 * means the shape leaves the board.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "support/TempDir.h"
#include "support/RunTool.h"

namespace {

using nlohmann::json;

TEST(BoardCover, PrintsCoveredCellsHolesAndLeavingTheBoard) {
  TempDir dir;
  const std::string hex = dir.File("hex.txt"), square = dir.File("square.txt");
  ASSERT_TRUE(Engine::Files::WriteAtomic(hex, "v,2,False,3,3,2,5,3,4,5,6,7,8,9"));
  ASSERT_TRUE(Engine::Files::WriteAtomic(square, "s,0,False,2,3,5,5,0,1,6,6"));
  struct Case {
    std::string file, shape, at, expected;
  } cases[] = {{hex, "1", "0,1", R"({"cells": [[0, 1], [1, 2]]})"},
               {hex, "1", "2,1", R"({"cells": null})"},
               {square, "0", "1,0", R"({"cells": [[1, 0], null]})"},
               {square, "1", "-1,0", R"({"cells": null})"}};
  for (const auto& c : cases) {
    ToolRun run = RunTool({"board", "cover", c.file, "--shape", c.shape, "--at", c.at});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(json::parse(run.out), json::parse(c.expected)) << c.file << " " << c.shape << " " << c.at;
  }
  EXPECT_EQ(RunTool({"board", "cover", square, "--shape", "2", "--at", "0,0"}).exitCode, 1);
  EXPECT_EQ(RunTool({"board", "cover", square, "--shape", "0", "--at", "0;0"}).exitCode, 2);
}

}  // namespace
