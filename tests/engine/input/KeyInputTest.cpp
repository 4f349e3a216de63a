// Named keys: what SDL key codes and script names map to, and which keys count as
// down in a frame (keyboard focus, repeats, injected presses).
#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/gui/Canvas.h"
#include "engine/gui/InputField.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Keys.h"
#include "engine/scene/NodeTree.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

TEST(Keys, SdlKeyCodesAndNamesMapToNamedKeys) {
  const std::pair<SDL_Keycode, Key> codes[] = {
      {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter}, {SDLK_LEFT, Key::Left},  {SDLK_DOWN, Key::Down},
      {SDLK_a, Key::A},           {SDLK_z, Key::Z},        {SDLK_0, Key::Digit0},
      {SDLK_9, Key::Digit9},      {SDLK_F1, Key::None},    {SDLK_BACKSPACE, Key::None},
  };
  // Several codes may share one key, such as Escape and Android's back button; codes without a
  // named key give None.
  for (const auto& [code, key] : codes) EXPECT_EQ(KeyFromSdlKeycode(code), key) << SDL_GetKeyName(code);

  // Every key has a name of its own that reads back as the key.
  for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
    const Key key = static_cast<Key>(i);
    EXPECT_FALSE(KeyName(key).empty()) << i;
    // The round trip also proves the names distinct: two keys sharing a name could not both read
    // back as themselves.
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  const std::pair<const char*, Key> names[] = {
      {"back", Key::Back}, {"BACK", Key::Back}, {"s", Key::S}, {"7", Key::Digit7},
      {"", Key::None},     {"f1", Key::None},   {"backs", Key::None},
  };
  // Names ignore case but must match in full, so "backs" does not pass for "back".
  for (const auto& [name, key] : names) EXPECT_EQ(KeyFromName(name), key) << name;
}

class KeyInputTest : public UiHarness {
 protected:
  // Feeds one key-down event straight to the event system, with the fields not set here left at
  // zero. The press takes effect in the next Step.
  void Press(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    EventSystem::HandleSdlEvent(e);
  }
};

TEST_F(KeyInputTest, AKeyIsDownForTheFrameAfterItsPressAndRepeatsDoNotCount) {
  int backCalls = 0;
  // The listener stays registered through all cases, so the counter is reset at the top of each.
  EventSystem::AddBackKeyListener([&] { ++backCalls; });
  struct Case {
    const char* name;
    SDL_Keycode code;
    Key key;
  };
  const Case cases[] = {{"escape", SDLK_ESCAPE, Key::Back}, {"letter", SDLK_s, Key::S}, {"arrow", SDLK_RIGHT, Key::Right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backCalls = 0;
    Press(c.code);
    EXPECT_FALSE(EventSystem::KeyDown(c.key)) << "seen in the next input phase";
    Step();
    EXPECT_TRUE(EventSystem::KeyDown(c.key));
    // Another key must stay up; R stands in when S itself is the key pressed.
    EXPECT_FALSE(EventSystem::KeyDown(c.key == Key::S ? Key::R : Key::S));
    EXPECT_EQ(backCalls, c.key == Key::Back ? 1 : 0);
    // The repeat arrives a frame later, so KeyDown must be false for two reasons: the first press
    // has expired and the repeat does not count.
    Press(c.code, /*repeat=*/true);
    Step();
    EXPECT_FALSE(EventSystem::KeyDown(c.key)) << "a held key's repeat";
    EXPECT_EQ(backCalls, c.key == Key::Back ? 1 : 0);
  }
  EXPECT_FALSE(EventSystem::KeyDown(Key::None));
}

TEST_F(KeyInputTest, InjectedKeysActLikeTheKeyboard) {
  int backCalls = 0;
  EventSystem::AddBackKeyListener([&] { ++backCalls; });
  EventSystem::InjectKey(Key::Back);
  // Two different keys injected before one frame must both be seen in it.
  EventSystem::InjectKey(Key::H);
  Step();
  EXPECT_TRUE(EventSystem::BackKeyDown());
  EXPECT_TRUE(EventSystem::KeyDown(Key::H));
  EXPECT_EQ(backCalls, 1);
  // An injected press lasts for one frame, just like one from the keyboard.
  Step();
  EXPECT_FALSE(EventSystem::BackKeyDown());
  EXPECT_FALSE(EventSystem::KeyDown(Key::H));
  EventSystem::InjectKey(Key::None);
  // None and Count are not real keys, so injecting them must do nothing and leave the back count
  // at 1.
  EventSystem::InjectKey(Key::Count);
  Step();
  EXPECT_EQ(backCalls, 1);
}

// An overlay over the game takes the back key first; the newest consumer is asked first,
// and one that declines passes the key on.
TEST_F(KeyInputTest, ABackKeyConsumerKeepsTheKeyFromTheGame) {
  int backCalls = 0;
  EventSystem::AddBackKeyListener([&] { ++backCalls; });
  // Each consumer appends its name, which records both who was asked and in what order.
  std::string asked;
  bool lowerTakes = false, upperTakes = false;
  // Returning true takes the key and false passes it on. The returned id is what removes the
  // consumer later.
  const int lower = EventSystem::AddBackKeyConsumer([&] {
    asked += "lower ";
    return lowerTakes;
  });
  // Declared before the lambda so that it can capture the id by reference; the value is filled in
  // once registration returns.
  int upper = 0;
  upper = EventSystem::AddBackKeyConsumer([&] {
    asked += "upper ";
    // The consumer is removed while it is being called, so the event system must cope with its
    // list changing in the middle of a key press.
    if (upperTakes) EventSystem::RemoveBackKeyConsumer(upper);  // a panel that closes on back
    return upperTakes;
  });
  // The rows depend on their order: the third removes the upper consumer, so the fourth finds only
  // the lower one left to ask.
  struct Case {
    bool lowerTakes, upperTakes;
    const char* asked;
    bool gameSees;
  } cases[] = {
      {false, false, "upper lower ", true},
      {true, false, "upper lower ", false},
      {false, true, "upper ", false},  // and removes itself
      {false, false, "lower ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    lowerTakes = c.lowerTakes;
    upperTakes = c.upperTakes;
    asked.clear();
    backCalls = 0;
    Press(SDLK_ESCAPE);
    Step();
    EXPECT_EQ(asked, c.asked);
    // A key that was taken must be hidden from both routes to the game, the polled BackKeyDown and
    // the listener.
    EXPECT_EQ(EventSystem::BackKeyDown(), c.gameSees);
    EXPECT_EQ(backCalls, c.gameSees ? 1 : 0);
  }
  EventSystem::RemoveBackKeyConsumer(lower);
  asked.clear();
  // With both consumers gone, an injected back key reaches the game again.
  EventSystem::InjectKey(Key::Back);
  Step();
  EXPECT_EQ(asked, "");
  EXPECT_TRUE(EventSystem::BackKeyDown());
}

TEST_F(KeyInputTest, AFocusedTextFieldTakesLettersButNotTheBackKey) {
  Canvas* canvas = MakeCanvas("UI");
  // Build receives the shared document as well as the node to build from, here the root of that
  // same document.
  auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
      R"({"name": "Field", "rect": {"sizeDelta": [600, 100]},
          "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text"}],
          "children": [{"name": "Text", "components": [{"type": "Text"}]}]})"));
  NodeTree::Build(doc, *doc, canvas->Owner(), "test");
  Step();
  // Focus comes from a real tap on the field, so the Image in the mark-up matters as the thing to
  // hit.
  Tap("UI/Field");
  auto* field = Find("UI/Field")->GetComponent<InputField>();
  ASSERT_TRUE(field->IsFocused());

  Press(SDLK_r);
  Step();
  // While the field has focus the letter belongs to it, yet the back key below still gets through.
  EXPECT_FALSE(EventSystem::KeyDown(Key::R)) << "typing is not a key command";
  Press(SDLK_ESCAPE);
  Step();
  EXPECT_TRUE(EventSystem::BackKeyDown());

  // Clearing the selection takes focus from the field, so the same letter counts as a key press
  // again.
  EventSystem::SetSelected(nullptr);
  Press(SDLK_r);
  Step();
  EXPECT_TRUE(EventSystem::KeyDown(Key::R));
}

}  // namespace
