#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

// A small content folder: three bundles of one pack each, configured as the game's scene
// does it. The player meets them as Second, Third, First (the first configured bundle is
// moved to third place).
class LevelCurve : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"Scenes", "Levels/x/pa", "Levels/x/pb", "Levels/x/pc"})
      ASSERT_TRUE(Engine::Files::CreateDirectories(m_dir.File(folder)));
    Write("Scenes/Main.json", R"({"objects": [{"name": "GameManager", "components": [{"type": "GameManager",
      "bundleInfos": [
        {"bundleName": "First", "packInfos": [{"packId": "pa", "levelFolder": "Levels/x/pa"}]},
        {"bundleName": "Second", "packInfos": [{"packId": "pb", "levelFolder": "Levels/x/pb"}]},
        {"bundleName": "Third", "packInfos": [{"packId": "pc", "levelFolder": "Levels/x/pc"}]}]}]}]})");
    Write("Levels/x/pa/1.txt", "a,0,False,1,3,2,2,2");
    Write("Levels/x/pb/1.txt", "b,0,False,1,2,3,3");
    Write("Levels/x/pb/2.txt", "c,0,False,2,1,3,3");
    // Eight single cells in a row: plenty of search for the very first level the player meets.
    Write("Levels/x/pb/3.txt", "d,0,False,1,8,2,3,4,5,6,7,8,9");
    Write("Levels/x/pc/1.txt", "e,2,True,1,2,4,4");
  }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(Engine::Files::WriteAtomic(m_dir.File(name), text));
  }
  TempDir m_dir;
};

TEST_F(LevelCurve, ListsLevelsInPlayOrderWithTheirMeasure) {
  const std::string plot = m_dir.File("curve.png");
  ToolRun run = RunTool({"level", "curve", m_dir.File("Scenes/Main.json"), "--plot", plot});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto levels = nlohmann::json::parse(run.out);
  ASSERT_TRUE(levels.is_array());
  std::vector<std::string> files;
  for (const auto& l : levels) files.push_back(l.at("file").get<std::string>());
  const std::vector<std::string> expected = {m_dir.File("Levels/x/pb/1.txt"), m_dir.File("Levels/x/pb/2.txt"),
                                             m_dir.File("Levels/x/pb/3.txt"), m_dir.File("Levels/x/pc/1.txt"),
                                             m_dir.File("Levels/x/pa/1.txt")};
  EXPECT_EQ(files, expected);
  EXPECT_EQ(levels[0].at("level"), 1);
  EXPECT_EQ(levels[0].at("bundle"), "Second");
  EXPECT_EQ(levels[3].at("kind"), "hexagon-horizontal");
  // The tromino fits in one place only: a forced move.
  EXPECT_EQ(levels[4].at("forcedMoves"), 1);
  EXPECT_EQ(levels[2].at("shapes"), 8);
  EXPECT_GT(levels[2].at("difficulty").get<double>(), levels[0].at("difficulty").get<double>());
  EXPECT_TRUE(levels[2].at("farOff").get<bool>());
  EXPECT_FALSE(levels[0].at("farOff").get<bool>());
  // A real PNG file.
  const auto png = Engine::Files::ReadAll(plot);
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(LevelCurve, ValidateWarnsAboutLevelsFarOffTheCurve) {
  ToolRun run =
      RunTool({"level", "validate", m_dir.File("Levels"), "--curve", m_dir.File("Scenes/Main.json")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find(m_dir.File("Levels/x/pb/3.txt") + ": warning: difficulty"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("of level number 3 is far off the curve"), std::string::npos) << run.err;
  // Only that one: the easy levels sit on the curve.
  EXPECT_EQ(run.err.find("pb/1.txt"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("pb/2.txt"), std::string::npos) << run.err;
}

TEST_F(LevelCurve, BrokenSceneOrLevelIsAnError) {
  Write("Levels/x/pc/1.txt", "e,2,True,1,2,4,x");
  ToolRun broken = RunTool({"level", "curve", m_dir.File("Scenes/Main.json")});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.err.find("pc/1.txt"), std::string::npos) << broken.err;

  Write("Scenes/Main.json", R"({"objects": []})");
  ToolRun noManager = RunTool({"level", "curve", m_dir.File("Scenes/Main.json")});
  EXPECT_EQ(noManager.exitCode, 1);
  EXPECT_NE(noManager.err.find("no GameManager with bundleInfos"), std::string::npos) << noManager.err;
  EXPECT_EQ(RunTool({"level", "curve"}).exitCode, 2);
}

}  // namespace
