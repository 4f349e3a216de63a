/*
 * Feeds small JSON objects to PackInfo::FromJson and checks the unlock type and price it reads, or
 * the reason it gives for refusing. Each row of one table supplies the members that vary, and a
 * single loop builds the object, parses it and compares the outcome.
 */
#include "puzzle/PackInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

using Tessera::Blocks::PackInfo;
using Tessera::Blocks::PackUnlockType;

// How a pack unlocks, as the scene configuration may give it (hand-edited, or written by
// a tool). A value the game cannot use refuses the pack with the reason; none throws.
TEST(PackInfo, UnlockFieldsAreReadOrRefusedWithTheReason) {
  // Numbers count by value, so 30.0 is 30 and 0.0 is None, but 0.5, true and null are refused. The
  // large values guard against narrowing: 4294967297 is 2^32 + 1 and would turn into 1 in 32 bits.
  // Leaving a field out is allowed, and gives an amount of 0 in the None row.
  struct Case {
    const char* fields;  // members after "packId": "p"
    bool ok;
    // Compared only when ok is true; refused rows fill type and amount with placeholders.
    PackUnlockType type;
    int amount;
    const char* error;  // part of the reason when refused
  } cases[] = {
      {R"("unlockType": "Coins", "unlockCoinsAmount": 30)", true, PackUnlockType::Coins, 30, ""},
      {R"("unlockType": 1, "unlockCoinsAmount": 30.0)", true, PackUnlockType::Coins, 30, ""},
      {R"("unlockType": 0.0, "unlockCoinsAmount": 2147483647)", true, PackUnlockType::None, 2147483647, ""},
      {R"("unlockType": "None")", true, PackUnlockType::None, 0, ""},
      {R"("unlockType": "Gems")", false, {}, 0, "\"unlockType\" must be None or Coins"},
      {R"("unlockType": 2)", false, {}, 0, "\"unlockType\" must be None or Coins"},
      {R"("unlockType": 0.5)", false, {}, 0, "\"unlockType\" must be None or Coins"},
      {R"("unlockType": -1)", false, {}, 0, "\"unlockType\" must be None or Coins"},
      {R"("unlockType": 18446744073709551615)", false, {}, 0, "\"unlockType\" must be None or Coins"},
      {R"("unlockType": null)", false, {}, 0, "\"unlockType\" must be None or Coins"},
      {R"("unlockType": true)", false, {}, 0, "\"unlockType\" must be None or Coins"},
      {R"("unlockType": ["Coins"])", false, {}, 0, "\"unlockType\" must be None or Coins"},
      {R"("unlockCoinsAmount": "30")", false, {}, 0, "\"unlockCoinsAmount\" \"30\" is not a whole number"},
      {R"("unlockCoinsAmount": 4294967297)", false, {}, 0, "4294967297 is not a whole number from 0 to 2147483647"},
      {R"("unlockCoinsAmount": 18446744073709551615)", false, {}, 0, "is not a whole number from 0"},
      {R"("unlockCoinsAmount": -5)", false, {}, 0, "\"unlockCoinsAmount\" -5 is not"},
      {R"("unlockCoinsAmount": 2.5)", false, {}, 0, "\"unlockCoinsAmount\" 2.5 is not"},
      {R"("unlockCoinsAmount": 1e300)", false, {}, 0, "is not a whole number"},
      {R"("unlockCoinsAmount": null)", false, {}, 0, "\"unlockCoinsAmount\" null is not"},
      {R"("unlockCoinsAmount": {"coins": 3})", false, {}, 0, "is not a whole number"},
  };
  for (const Case& c : cases) {
    // Adds the row's JSON to any failure message, since all rows share the same checks.
    SCOPED_TRACE(c.fields);
    PackInfo pack;
    std::string error;
    bool ok = false;
    // The row's members are pasted between the pack id and the closing brace, so they must not be
    // empty: the comma before them is already written. An exception ends the whole test, not just
    // this row.
    ASSERT_NO_THROW(ok = PackInfo::FromJson(nlohmann::json::parse(std::string(R"({"packId": "p", )") + c.fields + "}"),
                                            pack, error));
    EXPECT_EQ(ok, c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(pack.unlockType, c.type);
      EXPECT_EQ(pack.unlockCoinsAmount, c.amount);
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      // A result of 0 means that the message starts with the pack's id, so a reader can tell which
      // pack was refused.
      EXPECT_EQ(error.rfind("pack p: ", 0), 0u) << error;
    }
  }
}

}  // namespace
