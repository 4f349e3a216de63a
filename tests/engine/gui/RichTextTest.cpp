// Rich-text mark-up and the text layout built on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Canvas.h"
#include "engine/gui/RichText.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

// The cast keeps one byte of each code point, so this helper suits ASCII text; the UTF-8 test
// below compares code points instead.
std::string Shown(const std::vector<RichChar>& chars) {
  std::string s;
  for (const RichChar& c : chars) s += static_cast<char>(c.ch);
  return s;
}

TEST(RichTextTest, NestedTagsColourAndSizeTheirCharacters) {
  std::vector<RichChar> out;
  RichText::Parse("a<color=#FF0000>b<size=20>c</size><color=#00FF0080>d</color>e</color>f", true,
                  Color::White(), 10.f, false, out);
  ASSERT_EQ(Shown(out), "abcdef");
  EXPECT_EQ(out[0].color, Color::White());
  EXPECT_EQ(out[1].color, Color(1, 0, 0, 1));
  // The size tag leaves colour alone, so c takes the red of the enclosing tag and its own size of
  // 20.
  EXPECT_EQ(out[2].size, 20.f);
  EXPECT_EQ(out[2].color, Color(1, 0, 0, 1));
  // The size tag has closed before d, so its size is back to the 10 passed to Parse.
  EXPECT_EQ(out[3].size, 10.f);
  // An eight-digit colour ends in alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(out[3].color.a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(out[4].color, Color(1, 0, 0, 1)) << "the outer colour is back after the inner closes";
  EXPECT_EQ(out[5].color, Color::White());
  // The a sits at index 0 and the 15-character colour tag fills 1 to 15, which puts b at 16.
  EXPECT_EQ(out[1].sourceIndex, 16u) << "characters remember where they were in the mark-up";
}

TEST(RichTextTest, MalformedTagsAreShownAsText) {
  struct Case {
    const char* markup;
    const char* shown;
  } cases[] = {
      {"<color=#12>x</color>", "<color=#12>x</color>"},  // bad colour: both tags shown
      {"<color=#FF0000>never closed", "<color=#FF0000>never closed"},
      {"stray </size> close", "stray </size> close"},
      {"<size=abc>x</size>", "<size=abc>x</size>"},
      {"<b>bold</b> and <u>u</u>", "bold and <u>u</u>"},  // unknown tag stays
      {"a < b > c", "a < b > c"},
      {"<color=#FF0000><size=30>x</color></size>",
       "<color=#FF0000>x</color>"},  // crossed: the outer pair shows
  };
  for (const auto& c : cases) {
    std::vector<RichChar> out;
    RichText::Parse(c.markup, true, Color::White(), 10.f, false, out);
    EXPECT_EQ(Shown(out), c.shown) << c.markup;
  }
  std::vector<RichChar> plain;
  // With the second argument false even well-formed tags count as text, so all eight characters
  // stay.
  RichText::Parse("<b>x</b>", false, Color::White(), 10.f, false, plain);
  EXPECT_EQ(Shown(plain), "<b>x</b>") << "rich text off shows tags";
}

TEST(RichTextTest, Utf8DecodesAndBadBytesBecomeReplacement) {
  std::vector<RichChar> out;
  RichText::Parse("\xC3\xA9\xE2\x82\xAC\xFF!", true, Color::White(), 10.f, false, out);
  // Seven bytes give four characters: a two-byte sequence, a three-byte one, the lone 0xFF and the
  // exclamation mark.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].ch, U'\u00E9');
  EXPECT_EQ(out[1].ch, U'\u20AC');
  EXPECT_EQ(out[2].ch, 0xFFFDu);
  EXPECT_EQ(out[3].ch, U'!');
}

class TextLayoutTest : public UiHarness {};

TEST_F(TextLayoutTest, WrapsAtSpacesAlignsAndMeasures) {
  Canvas* canvas = MakeCanvas("UI");
  SceneObject* o = MakeRect("Label", canvas->Owner(), {300, 400});
  auto* text = o->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetText("alpha beta gamma delta");
  const TextMesh& mesh = text->Mesh();
  // The words hold 5 + 4 + 5 + 5 letters and three spaces join them, 22 in all; spaces at a line
  // break stay in the mesh.
  ASSERT_EQ(mesh.characters.size(), 22u);
  EXPECT_GE(mesh.lineCount, 2);
  EXPECT_LE(mesh.width, 300.f);
  for (const TextCharacter& c : mesh.characters) {
    // Positions count from the middle of the 300-wide rectangle, so its right edge is at 150.
    // Spaces are exempt, as one that ends a line may hang over the edge.
    if (c.ch != U' ') {
      EXPECT_LE(c.position.x + c.advance, 150.f + 0.01f) << "inside the rectangle";
    }
  }
  // Words are not split: each line starts with the first letter of a word.
  int lastLine = -1;
  for (std::size_t i = 0; i < mesh.characters.size(); ++i) {
    // Starting from -1 makes the very first character count as a line start too.
    if (mesh.characters[i].line != lastLine) {
      lastLine = mesh.characters[i].line;
      EXPECT_TRUE(i == 0 || mesh.characters[i - 1].ch == U' ') << "line starts mid-word at " << i;
    }
  }
  // The preferred width is that of the text on one line, so it exceeds the rectangle, while the
  // preferred height below matches the wrapped mesh.
  float oneLine = text->PreferredWidth();
  EXPECT_GT(oneLine, 300.f);
  EXPECT_NEAR(text->PreferredHeight(), mesh.height, 1e-3f);
  // Centred: the first line's middle is at the rectangle's middle.
  text->SetAlignment(TextAnchor::UpperCenter);
  const TextMesh& centred = text->Mesh();
  float lineEnd = 0.f;
  for (const TextCharacter& c : centred.characters) {
    if (c.line == 0 && c.ch != U' ') lineEnd = c.position.x + c.advance;
  }
  EXPECT_NEAR((centred.characters[0].position.x + lineEnd) * 0.5f, 0.f, 0.5f);
  // Tags take no room: the coloured text lays out like the plain one.
  text->SetText("<color=#FF0000>alpha</color> beta gamma delta");
  EXPECT_EQ(text->Mesh().characters.size(), 22u);
  EXPECT_NEAR(text->PreferredWidth(), oneLine, 1e-3f);
  EXPECT_TRUE(text->Mesh().characters[0].tagged);
  // Index 5 is the space after alpha, so index 6 is the b of beta, outside the tag.
  EXPECT_FALSE(text->Mesh().characters[6].tagged);
}

}  // namespace
