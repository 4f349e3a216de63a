// Scripts played in-process on a small UI, so the test can see what the input reached:
// clicks counted by the button, the back key by its listener, typed text in the field.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/InputField.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "support/UiHarness.h"

namespace Desktop::Script {
namespace {

using Engine::SceneObject;

// A button "Play" with a label; an input field; a button "Under" with an image "Cover"
// drawn over it; an inactive "Hidden".
constexpr const char* kUi =
    R"({"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "children": [
    {"name": "Play", "rect": {"sizeDelta": [300, 120], "anchoredPosition": [0, -600]},
     "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "Text", "text": "<color=#FFF603>Play</color>", "raycastTarget": false}]}]},
    {"name": "Field", "rect": {"sizeDelta": [600, 100], "anchoredPosition": [0, 0]},
     "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text"}],
     "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "Text"}]}]},
    {"name": "Under", "rect": {"sizeDelta": [300, 120], "anchoredPosition": [0, 500]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Cover", "rect": {"sizeDelta": [400, 200], "anchoredPosition": [0, 500]},
     "components": [{"type": "Image"}]},
    {"name": "Hidden", "active": false, "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}]}
  ]})";

// Builds the small UI anew for each test and counts what reaches it. Tests hand a script to Play
// and then compare its failure line, the counters and the field's text.
class ScriptRunnerTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    Engine::Canvas* canvas = MakeCanvas("UI");
    auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(kUi));
    Engine::NodeTree::Build(doc, *doc, canvas->Owner(), "test");
    // The listeners count in members of the fixture. GoogleTest makes a new fixture object for
    // each test, so the counts start from zero.
    Find("UI/Panel/Play")->GetComponent<Engine::Button>()->OnClick().Add([this] { ++playClicks; });
    Find("UI/Panel/Under")->GetComponent<Engine::Button>()->OnClick().Add([this] { ++underClicks; });
    Engine::EventSystem::AddBackKeyListener([this] { ++backs; });
    // The new UI gets one step before a script can touch it.
    Step();
  }

  // Plays the script to its end; the failure line, or "" when it passed.
  std::string Play(const std::string& text) {
    std::string error;
    auto script = ParseScript(text, "t.txt", error);
    EXPECT_TRUE(script) << error;
    // A parse error is returned like a failure line, so a test expecting "" also shows the
    // parser's message.
    if (!script) return error;
    ScriptRunner runner(std::move(*script), /*quitWhenDone=*/false);
    runner.Start();
    // Limited to 600 steps, so a script that hangs fails at the next check and does not block the
    // test program.
    for (int i = 0; i < 600 && runner.Status() == RunStatus::Running; ++i) Step();
    EXPECT_NE(runner.Status(), RunStatus::Running) << text;
    return runner.Failure();
  }

  // Reads the component directly, so the typed text is checked without relying on the script's own
  // expect-text.
  std::string FieldText() { return Find("UI/Panel/Field")->GetComponent<Engine::InputField>()->GetText(); }

  int playClicks = 0, underClicks = 0, backs = 0;
};

TEST_F(ScriptRunnerTest, InputReachesTheGameOncePerCommand) {
  // The quotes are escaped twice, once for C++ and once for the script, so the field receives
  // plain quote marks around the last word. The label's source is "<color=#FFF603>Play</color>":
  // expect-text compares the shown word Play, while expect-text-contains on the Text node finds
  // the colour code in the markup.
  EXPECT_EQ(Play("click Play\n"
                 "tap Panel/Play\n"
                 "click Field\n"
                 "type \"two words, \\\"quoted\\\"\"\n"
                 "expect-text Field \"two words, \\\"quoted\\\"\"\n"
                 "expect-text Play Play\n"
                 "expect-text-contains Play/Text FFF603\n"
                 "back\n"
                 "until-text Field \"two words, \\\"quoted\\\"\" 1\n"),
            "");
  // One click and one tap, by a short name and by a longer path, reach the same button.
  EXPECT_EQ(playClicks, 2);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(FieldText(), "two words, \"quoted\"");
}

TEST_F(ScriptRunnerTest, AFailingLineStopsTheScriptWithItsLineAndReason) {
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"frames 1\n\nclick Under\nclick Play\n",
       "t.txt:3: \"UI/Panel/Under\" is covered by \"UI/Panel/Cover\""},
      {"type hello\n", "t.txt:1: no input field has the focus (click one first)"},
      {"expect-text Play Stop\n", "t.txt:1: \"UI/Panel/Play\" shows \"Play\", not \"Stop\""},
      {"until-text Play Stop 0.1\n",
       "t.txt:1: \"Play\" did not show \"Stop\" within 0.1 s (it shows \"Play\")"},
      {"expect-node Hidden\n", "t.txt:1: no node \"Hidden\" is active"},
      {"expect-no-node Field\n", "t.txt:1: \"UI/Panel/Field\" is visible"},
      {"drag Nowhere 10,10\n", "t.txt:1: there is no node \"Nowhere\""},
  };
  // The cases share one UI, so the checks after the loop cover all of them together.
  for (const Case& c : cases) {
    const std::string failure = Play(c.script);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // a prefix.
    EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << failure;
  }
  // The covered button got no click, although the script named it directly.
  EXPECT_EQ(underClicks, 0);
  EXPECT_EQ(playClicks, 0) << "nothing after a failed line runs";
  // The type command without a focused field left no text behind.
  EXPECT_EQ(FieldText(), "");
  EXPECT_EQ(Engine::EventSystem::PressedPointerCount(), 0) << "no finger stays down after a failure";
}

TEST_F(ScriptRunnerTest, PlayerDataIsReadAsTheGameReadsIt) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  prefs.SetCoinCount(42);
  prefs.SetHasRate(true);
  // Only the entry ending in 3 is set. The script below reads 2 from it and the default 0 from the
  // entry ending in 4. In the same way 042 matches the stored 42, 1 matches true, and the unset
  // LevelNumber reads as 1.
  prefs.SetInt("TimesInToday_3", 2);
  // Unset keys read as their defaults; numbers and booleans may be written either way.
  EXPECT_EQ(Play("expect-pref CoinCount 042\n"
                 "expect-pref HasRate 1\n"
                 "expect-pref LevelNumber 1\n"
                 "expect-pref TimesInToday_3 2\n"
                 "expect-pref TimesInToday_4 0\n"
                 "expect-pref IsInLimitPhase false\n"),
            "");
  EXPECT_EQ(Play("expect-pref CoinCount 41\n"), "t.txt:1: CoinCount is \"42\", not \"41\"");
  // IsInLimitPhase was read above while unset. Its default must not end up as a stored key.
  EXPECT_FALSE(prefs.HasKey("_in_limit_phase")) << "a check writes nothing";
}

TEST(ScriptParser, LinesThatDoNotParseNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"frames 0\n", "t.txt:1: \"0\" is not a number of frames (1 or more)"},
      {"# note\nframes\n", "t.txt:2: frames takes 1 word (frames N), not 0"},
      {"wait 1 2\n", "t.txt:1: wait takes 1 word"},
      {"tap 10,x\n", "t.txt:1: \"10,x\" is not a point X,Y"},
      {"clock +3w\n", "t.txt:1: \"+3w\" is not a clock move"},
      {"clock 3d\n", "t.txt:1: \"3d\" is not a clock move"},
      {"seed 0\n", "t.txt:1: \"0\" is not a seed (a whole number from 1)"},
      {"seed x\n", "t.txt:1: \"x\" is not a seed"},
      {"click A//B\n", "t.txt:1: \"A//B\" is not a node name or path"},
      {"log \"a\"b\n", "t.txt:1: a closing quote must end its word"},
      {"expect-pref NoSuchKey 1\n", "t.txt:1: there is no player-data key \"NoSuchKey\""},
      {"expect-pref CoinCount lots\n", "t.txt:1: CoinCount holds a whole number, not \"lots\""},
      {"\n\n  Frames 3\n", "t.txt:3: unknown command \"Frames\""},
  };
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript(text, "t.txt", error)) << text;
    // Only the start is compared, so a row may leave out the end of a message, as the one for
    // "wait 1 2" does.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
}

TEST(ScriptParser, WordsPointsAndClockMovesAreRead) {
  std::string error;
  // A # after a word does not start a comment, so the text behind log counts as more words. That
  // one line makes the whole script invalid, though the four before it are good.
  auto script = ParseScript(
      "  drag Bar/Level 540,960.5 2\n"
      "tap Play\n"
      "clock -2h\n"
      "clock +3d\n"
      "log \"a \\\\ b\"\t# not a comment: one word too many\n",
      "t.txt", error);
  EXPECT_FALSE(script) << "the last line has two words after log";
  EXPECT_EQ(error.rfind("t.txt:5: log takes 1 word", 0), 0u) << error;

  // The same commands without the trailing words, so now all five lines must come through.
  script = ParseScript("  drag Bar/Level 540,960.5 2\ntap Play\nclock -2h\nclock +3d\nlog \"a \\\\ b\"\n",
                       "t.txt", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->lines.size(), 5u);
  // The first point is a node path, split at the slash into its parts. The second is a coordinate
  // pair and may have a fraction. The last word is the duration in seconds.
  const Line& drag = script->lines[0];
  EXPECT_TRUE(drag.from.isNode);
  EXPECT_EQ(drag.from.node.parts, (std::vector<std::string>{"Bar", "Level"}));
  EXPECT_FALSE(drag.to.isNode);
  EXPECT_FLOAT_EQ(drag.to.reference.y, 960.5f);
  EXPECT_DOUBLE_EQ(drag.seconds, 2.0);
  EXPECT_TRUE(script->lines[1].from.isNode);
  // Clock moves are kept as signed seconds: -2h is -2 * 3600 = -7200, and +3d is 3 * 86400 =
  // 259200.
  EXPECT_EQ(script->lines[2].clockSeconds, -7200);
  EXPECT_EQ(script->lines[3].clockSeconds, 3 * 86400);
  // Four backslashes in the C++ text are two in the script, and those stand for a single one in
  // the value.
  EXPECT_EQ(script->lines[4].text, "a \\ b");
  EXPECT_EQ(script->lines[4].number, 5);
}

}  // namespace
}  // namespace Desktop::Script
