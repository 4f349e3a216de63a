/*
 * Checks what the level validate command reports about a folder of packs: faults, warnings and the
 * summary. The fixture writes one clean pack of three levels, and the tests then add or overwrite
 * files beside them and run the tool on the parent folder. Faults give exit code 1 and name the
 * file or folder concerned, while warnings leave the exit code at 0. Because the base levels are
 * clean, what a test finds in the report stems from the file it added.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

// A pack folder with good levels, to which each test adds one fault.
class LevelValidate : public testing::Test {
 protected:
  // A level is one line of tokens: stamp, board kind, a flag, rows, columns, then one code per
  // cell, row by row. The kinds used here are 0 for squares, 1 for triangles and 2 for hexagons.
  // Cells with the same code from 2 upwards form one shape, so 2,2,3,3 on a 2 x 2 board is two
  // lying dominoes.
  void SetUp() override {
    ASSERT_TRUE(Engine::Files::CreateDirectories(m_dir.File("b1/p1")));
    Write("b1/p1/1.txt", "a,0,False,2,2,2,2,3,3");
    Write("b1/p1/2.txt", "b,1,False,2,4,2,3,3,4,2,5,5,5");
    Write("b1/p1/3.txt", "c,2,True,1,2,4,4");
  }
  // GoogleTest allows ASSERT_TRUE only in functions that return void. A failure here leaves this
  // helper but not the test that called it.
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(Engine::Files::WriteAtomic(m_dir.File(name), text));
  }
  // The folder given is b1, the parent of the packs, so a pack that a test adds beside p1 is
  // validated too.
  ToolRun Validate() { return RunTool({"level", "validate", m_dir.File("b1")}); }
  TempDir m_dir;
};

TEST_F(LevelValidate, GoodPackPassesWithSummary) {
  ToolRun run = Validate();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  EXPECT_NE(run.out.find("p1: 3 levels | hexagon-horizontal,square,triangle"), std::string::npos) << run.out;
  // Each of the three base levels has exactly one solution.
  EXPECT_NE(run.out.find("solutions 1:3"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("3 levels in 1 packs, 0 faults"), std::string::npos) << run.out;
}

struct FaultCase {
  const char* name;
  const char* file;
  const char* text;
  const char* expected;  // part of "FILE: fault"
};

// GoogleTest finds this overload through the type's namespace and prints the case name in place of
// the struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

// SetUp of the base fixture runs again for each case, so one case's bad file never reaches the
// next.
class LevelValidateFaults : public LevelValidate, public testing::WithParamInterface<FaultCase> {};

TEST_P(LevelValidateFaults, AreReportedWithTheFile) {
  Write(GetParam().file, GetParam().text);
  ToolRun run = Validate();
  EXPECT_EQ(run.exitCode, 1);
  const std::string expected = m_dir.File(GetParam().file) + ": " + GetParam().expected;
  EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
  // The exact count shows that the bad file causes one fault and no follow-up faults.
  EXPECT_NE(run.out.find(", 1 faults"), std::string::npos) << run.out;
}

// Token counts are 5 plus rows times columns: a 2 x 2 board needs 9, so a text of 8 lacks token 8,
// counted from zero. The 1 x 2 board needs 7 and is given 8. The level name counts from zero too,
// so 4.txt is p1_3. Case names become part of the test names, so they must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelValidateFaults,
    testing::Values(FaultCase{"DisconnectedShape", "b1/p1/4.txt", "d,0,False,1,3,2,3,2",
                              "shape 0 (anchor [0,0]) is not one connected piece"},
                    // Touching corners do not join triangles or squares.
                    FaultCase{"TriangleCornerOnly", "b1/p1/4.txt", "d,1,False,2,2,2,3,4,2",
                              "shape 0 (anchor [0,0]) is not one connected piece"},
                    FaultCase{"HexagonNotTouching", "b1/p1/4.txt", "d,2,False,2,2,2,3,4,2",
                              "shape 0 (anchor [0,0]) is not one connected piece"},
                    // The same board and shapes under another stamp is the same puzzle.
                    FaultCase{"DuplicateLevel", "b1/p1/4.txt", "other,0,False,2,2,5,5,9,9",
                              "the same puzzle as "},
                    FaultCase{"TooFewTokens", "b1/p1/4.txt", "d,0,False,2,2,2,2,3",
                              "level p1_3: token 8 (cell [1,1]) is missing"},
                    FaultCase{"TooManyTokens", "b1/p1/4.txt", "d,0,False,1,2,2,2,7",
                              "the text has 8 tokens, a board of 1 x 2 needs 7"},
                    FaultCase{"NoShapes", "b1/p1/4.txt", "d,0,False,1,2,1,0", "no shapes"},
                    FaultCase{"UnknownKind", "b1/p1/4.txt", "d,5,False,1,2,2,2", "unknown board kind 5"},
                    FaultCase{"NotText", "b1/p1/4.json", "{}", "not a level file"}),
    [](const testing::TestParamInfo<FaultCase>& p) { return std::string(p.param.name); });

// A stamp is taken byte for byte; one that is not printable UTF-8 still works but is
// easily mangled, so it is a warning, not a fault.
TEST_F(LevelValidate, StampsThatAreNotPrintableUtf8AreWarnedAbout) {
  const std::pair<std::string, bool> stamps[] = {
      {"\xFF", true},            // not UTF-8
      {"q1\xC3", true},          // cut short
      {"\xC0\xB1", true},        // overlong '1'
      {"a\x01", true},           // control character
      {"a\x7F", true},           // DEL
      {"\xC2\x85", true},        // C1 control (next line)
      {"q1-\xC3\xA9 t", false},  // accented letter and a blank: fine
  };
  for (const auto& [stamp, warned] : stamps) {
    // One shape on a 1 x 3 board, unlike any base level, so that no duplicate fault mixes with the
    // stamp's warning.
    Write("b1/p1/4.txt", stamp + ",0,False,1,3,2,2,2");
    ToolRun run = Validate();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string warning = m_dir.File("b1/p1/4.txt") + ": warning: the stamp \"";
    // Comparing with the flag checks both directions: bad stamps must be warned about and the good
    // one must not.
    EXPECT_EQ(run.err.find(warning) != std::string::npos, warned) << run.err;
    EXPECT_NE(run.out.find(warned ? "4 levels in 1 packs, 0 faults, 1 warnings" : ", 0 faults, 0 warnings"),
              std::string::npos)
        << run.out;
  }
}

// A board past 32 x 32 cells works but starts slowly on a phone.
TEST_F(LevelValidate, BoardsTooLargeToStartQuicklyAreWarnedAbout) {
  const struct {
    int rows, columns;
    bool warned;
  } boards[] = {{32, 32, false}, {32, 33, true}};
  // The limit itself is allowed: 32 x 32 is 1024 cells and passes quietly, while 32 x 33 is 1056
  // and is warned about.
  for (const auto& b : boards) {
    std::string text = "big,0,False," + std::to_string(b.rows) + "," + std::to_string(b.columns);
    // All cells get one code, which makes a single connected shape, so the board has no fault
    // whatever its size.
    for (int i = 0; i < b.rows * b.columns; ++i) text += ",2";
    Write("b1/p1/4.txt", text);
    ToolRun run = Validate();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string warning = m_dir.File("b1/p1/4.txt") + ": warning: the board has " +
                                std::to_string(b.rows * b.columns) + " cells, more than 1024";
    EXPECT_EQ(run.err.find(warning) != std::string::npos, b.warned) << run.err;
  }
}

TEST_F(LevelValidate, PackFilesMustBeNumberedWithoutGaps) {
  // Levels 1 to 3 exist already, so number 5 leaves a gap at 4. The level itself is good; the
  // fault is reported against the pack folder because there is no file to name.
  Write("b1/p1/5.txt", "e,0,False,1,3,2,2,2");
  ToolRun run = Validate();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(m_dir.File("b1/p1") + ": level 4 is missing"), std::string::npos) << run.err;
}

TEST_F(LevelValidate, DuplicatesAcrossPacksAndMovedShapesAreFound) {
  // Pack p2 repeats level 1 of p1 with the shapes' codes swapped.
  ASSERT_TRUE(Engine::Files::CreateDirectories(m_dir.File("b1/p2")));
  // Codes 7,7,4,4 cut the board just as 2,2,3,3 does, though here the higher code comes first. The
  // later file carries the fault and points back to the earlier one.
  Write("b1/p2/1.txt", "z,0,False,2,2,7,7,4,4");
  ToolRun run = Validate();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(m_dir.File("b1/p2/1.txt") + ": the same puzzle as " + m_dir.File("b1/p1/1.txt")),
            std::string::npos)
      << run.err;
}

}  // namespace
