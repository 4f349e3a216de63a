/*
 * Checks how the command line tool treats its arguments and input paths before it does real work.
 * Each test writes LEVEL or FOLDER where a path belongs, the fixture swaps in paths from its
 * temporary folder, and the tool's exit code and two output streams are checked. Malformed or
 * out-of-range numbers must give exit code 2 with a usage line, and a folder in place of a file
 * must give 1. A last test shows that unusual but valid numbers still pass.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

// A 1 x 2 level with one domino, and a folder, for every command that reads a level.
class ToolInput : public testing::Test {
 protected:
  // Both paths really exist, so a refusal in the number tests cannot be put down to a missing
  // level.
  void SetUp() override {
    ASSERT_TRUE(Engine::Files::WriteAtomic(m_level, "v,0,False,1,2,2,2"));
    ASSERT_TRUE(Engine::Files::CreateDirectories(m_folder));
  }
  // The arguments with "LEVEL" and "FOLDER" replaced by the real paths.
  std::vector<std::string> Expand(std::vector<std::string> args) const {
    // Only an argument equal to the whole word is replaced. The words are needed because the
    // parameter lists are built before any fixture, and so before its temporary folder has a path.
    // The list is taken by value, which leaves the shared test parameter unchanged.
    for (auto& a : args) {
      if (a == "LEVEL") a = m_level;
      if (a == "FOLDER") a = m_folder;
    }
    return args;
  }
  // Must stay declared before the two paths: members are initialised in declaration order, and
  // both initialisers call m_dir.File.
  TempDir m_dir;
  const std::string m_level = m_dir.File("1.txt"), m_folder = m_dir.File("p1");
};

// One refused command line. The name becomes part of the test's name, so it must be unique and fit
// for an identifier.
struct BadNumber {
  const char* name;
  std::vector<std::string> args;
  const char* expected;  // part of the error line
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadNumber. Without it a failure would print the struct as raw bytes.
void PrintTo(const BadNumber& c, std::ostream* os) {
  *os << c.name;
}

// Joins the level fixture to the parameter interface that TEST_P needs for GetParam.
class ToolNumbers : public ToolInput, public testing::WithParamInterface<BadNumber> {};

// Numbers are read whole and within their range: a usage error (exit 2) that says which
// value is wrong, before any file is read.
TEST_P(ToolNumbers, AreRefusedWithTheValueNamed) {
  ToolRun run = RunTool(Expand(GetParam().args));
  EXPECT_EQ(run.exitCode, 2) << run.out;
  // The complaint belongs on the error stream; standard output stays empty so that a caller
  // reading it gets no partial result.
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("usage: tessera-tool "), std::string::npos) << run.err;
}

// The cases separate two kinds of refusal. Text that is not wholly a number, such as "5x", "1.5"
// for a whole number or " 4" with its leading blank, is "not a whole number". A well-formed value
// outside the limits is "out of range", and that includes 99999999999999999999, which is above the
// 64-bit maximum of about 1.8e19. "inf" counts as not a number, although the C library's own
// parser would take it. A value such as "-5" is read as the option's value and not as another
// option.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolNumbers,
    testing::Values(
        BadNumber{"LimitWithTrailingText",
                  {"level", "solve", "LEVEL", "--limit", "5x"},
                  "level solve: --limit \"5x\" is not a whole number (from 1 to 1000000)"},
        BadNumber{"LimitZero", {"level", "solve", "LEVEL", "--limit", "0"}, "--limit \"0\" is out of range"},
        BadNumber{"LimitWithoutValue", {"level", "solve", "LEVEL", "--limit"}, "--limit needs a value"},
        BadNumber{"LimitBeyond64Bits",
                  {"level", "solve", "LEVEL", "--limit", "99999999999999999999"},
                  "--limit \"99999999999999999999\" is out of range"},
        BadNumber{"NegativeMaxCell",
                  {"board", "layout", "LEVEL", "--area", "600,1000", "--max-cell", "-5"},
                  "board layout: --max-cell \"-5\" is out of range (from 1 to 100000)"},
        BadNumber{"ZeroMaxCell",
                  {"board", "layout", "LEVEL", "--area", "600,1000", "--max-cell", "0"},
                  "--max-cell \"0\" is out of range"},
        BadNumber{"FractionalMaxCell",
                  {"board", "layout", "LEVEL", "--area", "600,1000", "--max-cell", "1.5"},
                  "--max-cell \"1.5\" is not a whole number"},
        BadNumber{"AreaWithTrailingText",
                  {"board", "layout", "LEVEL", "--area", "600,1000x"},
                  "--area Y \"1000x\" is not a number"},
        BadNumber{"AreaNotAPair",
                  {"board", "layout", "LEVEL", "--area", "600"},
                  "--area \"600\" is not two numbers"},
        BadNumber{"NegativeSpace",
                  {"board", "layout", "LEVEL", "--area", "600,1000", "--space", "-1"},
                  "--space \"-1\" is out of range"},
        BadNumber{"InfiniteSpace",
                  {"board", "layout", "LEVEL", "--area", "600,1000", "--space", "inf"},
                  "--space \"inf\" is not a number"},
        BadNumber{"ShapesInRowWithBlank",
                  {"board", "layout", "LEVEL", "--area", "600,1000", "--shapes-in-row", " 4"},
                  "--shapes-in-row \" 4\" is not a whole number"},
        BadNumber{"ShapeWithTrailingText",
                  {"board", "cover", "LEVEL", "--shape", "0x", "--at", "0,0"},
                  "board cover: --shape \"0x\" is not a whole number"},
        BadNumber{"CellWithThreeNumbers",
                  {"board", "cover", "LEVEL", "--shape", "0", "--at", "0,0,0"},
                  "--at \"0,0,0\" is not two numbers X,Y"}),
    [](const testing::TestParamInfo<BadNumber>& p) { return std::string(p.param.name); });

// A folder given where a file is wanted is a read error naming it, not an empty text.
TEST_F(ToolInput, AFolderIsAReadErrorNamingThePath) {
  const std::vector<std::vector<std::string>> commands = {
      {"level", "dump", "FOLDER"},
      {"level", "solve", "FOLDER"},
      {"board", "layout", "FOLDER", "--area", "600,1000"},
      {"board", "cover", "FOLDER", "--shape", "0", "--at", "0,0"},
      {"table", "decode", "FOLDER"},
      {"level", "generate", "FOLDER", "--out", "FOLDER"},
  };
  for (const auto& command : commands) {
    ToolRun run = RunTool(Expand(command));
    // These command lines are well formed, so the code is 1 for failed work and not 2 for wrong
    // usage.
    EXPECT_EQ(run.exitCode, 1) << command[0] << " " << command[1];
    EXPECT_NE(run.err.find("cannot read " + m_folder + ": it is a folder"), std::string::npos)
        << command[0] << " " << command[1] << ": " << run.err;
  }
}

// Areas may be fractional or use an exponent, and 0 is a valid space. The cell limit of 80 comes
// back as the tile size.
TEST_F(ToolInput, GoodNumbersAreTaken) {
  ToolRun run = RunTool(Expand({"board", "layout", "LEVEL", "--area", "600.5,1e3", "--max-cell", "80",
                                "--shapes-in-row", "2", "--space", "0"}));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\"tileSize\":[80.0,80.0]"), std::string::npos) << run.out;
  // A negative cell coordinate is accepted, unlike a negative space.
  run = RunTool(Expand({"board", "cover", "LEVEL", "--shape", "0", "--at", "-1,0"}));
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
