// The host's version record: when an update is offered, and what a bad record leaves.
#include <gtest/gtest.h>

#include "host/prompts/VersionModel.h"
#include "support/EngineFixture.h"

namespace Tessera {
namespace {

// The model is a singleton that keeps its record between loads, so a test that cares about earlier
// values resets it first.
class VersionModelTest : public EngineFixture {
 protected:
  VersionModel& Model() { return VersionModel::Instance(); }
};

TEST_F(VersionModelTest, AnUpdateIsOfferedOnlyBelowTheRecordsVersion) {
  Model().LoadVersionInfo(R"({"version_num": "7", "version_name": "1.7", "down_url": "https://x/q", "content": "a"})");
  // The comparison is strict: with 7 on record, 6 is offered the update while 7 and 8 are not.
  EXPECT_FALSE(Model().NeedUpdate(7));
  EXPECT_TRUE(Model().NeedUpdate(6));
  EXPECT_FALSE(Model().NeedUpdate(8));
  EXPECT_EQ(Model().VersionInfo().down_url, "https://x/q");
}

TEST_F(VersionModelTest, EachTripleHashBecomesALineBreak) {
  Model().LoadVersionInfo(R"({"version_num": "2", "version_name": "", "down_url": "", "content": "one###two###three"})");
  EXPECT_EQ(Model().VersionInfo().content, "one\ntwo\nthree");
  // Hashes are taken in threes from the left: of the first four, three become the break and one
  // stays, and the final two are too few.
  EXPECT_EQ(VersionModel::ExpandLineBreaks("####a##"), "\n#a##");
}

TEST_F(VersionModelTest, ABadRecordKeepsWhatWasReadBeforeTheFault) {
  struct Case {
    const char* text;
    int num;
    const char* name;
  };
  // Fields are taken in order, number first. A fault in the number leaves everything at its
  // default, while a missing down_url comes late enough to keep 4 and "1.4".
  const Case cases[] = {
      {"not json", 0, ""},
      {R"({"version_num": 3})", 0, ""},                      // a number, not a text
      {R"({"version_num": "3a", "version_name": "x"})", 0, ""},
      {R"({"version_num": "4", "version_name": "1.4"})", 4, "1.4"},  // down_url missing
  };
  for (const Case& c : cases) {
    // Without this, fields a bad record never reached would still show the previous case.
    Model().Reset();
    Model().LoadVersionInfo(c.text);
    EXPECT_EQ(Model().VersionInfo().version_num, c.num) << c.text;
    EXPECT_EQ(Model().VersionInfo().version_name, c.name) << c.text;
    EXPECT_EQ(Model().NeedUpdate(0), c.num > 0) << c.text;
  }
  EXPECT_TRUE(Logged("version json 解释错误: "));
}

}  // namespace
}  // namespace Tessera
