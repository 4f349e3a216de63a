// Characters the bundled face lacks are measured and drawn from the fallback fonts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/render/Font.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

constexpr int PIXELS = 48;

// Inked pixels of a glyph's box in its page.
int InkedPixels(GlyphAtlas& atlas, const GlyphInfo& g) {
  SDL_Surface* page = atlas.Pages().Page(g.page);
  SDL_LockSurface(page);
  int inked = 0;
  for (int y = 0; y < static_cast<int>(g.uv.height); ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(page->pixels) +
                                                      (static_cast<int>(g.uv.y) + y) * page->pitch);
    for (int x = 0; x < static_cast<int>(g.uv.width); ++x) {
      // The top byte is read as alpha, and 64 or less, such as the faint rim of a smoothed edge,
      // does not count as ink.
      if ((row[static_cast<int>(g.uv.x) + x] >> 24) > 64) ++inked;
    }
  }
  SDL_UnlockSurface(page);
  return inked;
}

// Adds two things to the UI harness: a log sink that keeps each line for Logged to search, and a
// single label, built on first use, that LayOut fills again and again.
class FontFallbackTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    // The sink captures this, so it has to be removed before the fixture is destroyed.
    m_sink = Log::AddSink([this](LogLevel level, std::string_view line) {
      m_lines.push_back({level, std::string(line)});
    });
  }
  void TearDown() override {
    Log::RemoveSink(m_sink);
    // Fonts are held process-wide, so they are dropped here to keep one test's opened fonts out of
    // the next.
    Font::ClearAll();
    UiHarness::TearDown();
  }
  static std::string DejaVuFile() { return SourceContent() + "/Fonts/DejaVuSans.ttf"; }
  bool Logged(LogLevel level, const std::string& part) const {
    for (const auto& [l, text] : m_lines) {
      if (l == level && text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // The result refers to the one label's own mesh, which the next call lays out anew. A caller
  // that compares two layouts must copy the first, as the tests below do. Overflow keeps long text
  // on one line instead of wrapping it at the 1000 wide box.
  const TextMesh& LayOut(const std::string& s) {
    if (!m_text) {
      Canvas* canvas = MakeCanvas("UI");
      m_text = MakeRect("Label", canvas->Owner(), {1000, 200})->AddComponent<Text>();
      m_text->SetFontSize(40);
      m_text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    }
    m_text->SetText(s);
    return m_text->Mesh();
  }

  int m_sink = 0;
  std::vector<std::pair<LogLevel, std::string>> m_lines;
  Text* m_text = nullptr;
};

TEST_F(FontFallbackTest, MissingCharactersComeFromTheFirstFallbackThatHasThem) {
  Font::SetFallbacks({"DejaVuSans"});
  Font* font = Font::Default();
  ASSERT_NE(font, nullptr);
  Font* dejaVu = Font::Get("DejaVuSans");
  ASSERT_NE(dejaVu, nullptr);
  struct Case {
    char32_t ch;
    Font* drawnBy;  // null: no font has it
  } cases[] = {
      {U'\u2713', dejaVu},   // check mark
      {U'\u2605', dejaVu},   // star
      {U'\u0416', dejaVu},   // Cyrillic
      {U'\u4E2D', nullptr},  // CJK: the bundled fonts have none
      {U'\uE000', nullptr},  // private use
  };
  GlyphAtlas& atlas = font->AtlasFor(PIXELS);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.ch));
    // If the face had the character itself, the checks below would pass or fail without touching
    // the fallback chain.
    ASSERT_FALSE(font->HasGlyph(c.ch)) << "the bundled face has it: pick another character";
    const GlyphInfo g = atlas.Glyph(c.ch);
    if (!c.drawnBy) {
      // When no font has the character, FontFor answers with the asking font and not with null, so
      // callers can go on to draw that font's missing glyph.
      EXPECT_EQ(font->FontFor(c.ch), font);
      EXPECT_TRUE(g.empty) << "drawn as the face's missing glyph, as before";
      continue;
    }
    EXPECT_EQ(font->FontFor(c.ch), c.drawnBy);
    EXPECT_GT(font->Advance(c.ch, 40.f), 5.f);
    // The advance must be exactly the fallback's own at the same size: the face may not rescale
    // it.
    EXPECT_FLOAT_EQ(font->Advance(c.ch, 40.f), c.drawnBy->Advance(c.ch, 40.f));
    ASSERT_FALSE(g.empty);
    EXPECT_GT(InkedPixels(atlas, g), 30);
    // Same size and the same place against the baseline as the fallback draws it itself.
    const GlyphInfo own = c.drawnBy->AtlasFor(PIXELS).Glyph(c.ch);
    EXPECT_EQ(g.uv.width, own.uv.width);
    EXPECT_EQ(g.uv.height, own.uv.height);
    EXPECT_EQ(g.offset.x, own.offset.x);
    EXPECT_EQ(g.offset.y, own.offset.y);
    EXPECT_LT(g.offset.y, 0.f) << "above the baseline";
    // The offset grows downwards from the baseline, so a top edge between -48 and 0 lies above the
    // line by less than the font size.
    EXPECT_GT(g.offset.y, -PIXELS);
  }
  // The bold face falls back too.
  EXPECT_EQ(font->Bold()->FontFor(U'\u2713'), dejaVu);
  EXPECT_FALSE(font->Bold()->AtlasFor(PIXELS).Glyph(U'\u2713').empty);
}

TEST_F(FontFallbackTest, FallbackGlyphsKeepTheLineOfTheFace) {
  // What the face has lays out as with no fallbacks at all.
  const std::string plain = "Hello, w\xC3\xB6rld 0123";
  Font::SetFallbacks({});
  // Copied out, because the later layouts reuse the mesh this list belongs to.
  std::vector<TextCharacter> alone = LayOut(plain).characters;
  const float aloneHeight = LayOut(plain).height;
  // Fonts opened again (the text looks its font up afresh), now with the chain.
  Font::ClearAll();
  const std::string face = m_text->FontName();
  // Going through the empty name makes the next call a real change of name, not a repeat of the
  // one already set.
  m_text->SetFont("");
  m_text->SetFont(face);
  Font::SetFallbacks(Font::DefaultFallbacks());
  const TextMesh& chained = LayOut(plain);
  ASSERT_EQ(chained.characters.size(), alone.size());
  for (std::size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(chained.characters[i].position.x, alone[i].position.x) << i;
    EXPECT_EQ(chained.characters[i].position.y, alone[i].position.y) << i;
    EXPECT_EQ(chained.characters[i].advance, alone[i].advance) << i;
  }
  EXPECT_EQ(chained.height, aloneHeight);

  // A fallback glyph takes its own width but leaves the line's height and baseline alone.
  const TextMesh abc = LayOut("ABC");
  const TextMesh& checked = LayOut("ABC\xE2\x9C\x93");
  // The check mark is three bytes in UTF-8 but one character, so the count is 3 + 1 = 4 and not 6.
  ASSERT_EQ(checked.characters.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(checked.characters[i].position.x, abc.characters[i].position.x);
  const TextCharacter& mark = checked.characters[3];
  EXPECT_GT(mark.advance, 10.f);
  EXPECT_EQ(mark.position.y, abc.characters[0].position.y);
  EXPECT_EQ(mark.ascent, abc.characters[0].ascent);
  EXPECT_EQ(mark.descent, abc.characters[0].descent);
  EXPECT_EQ(checked.height, abc.height);
  EXPECT_GT(checked.width, abc.width + 10.f);
}

TEST_F(FontFallbackTest, AFallbackMissingOnDiskIsAWarning) {
  // The two entries that cannot be opened stand first, so the search must pass over both to reach
  // the usable file.
  Font::SetFallbacks({"NoSuchFont", "/no/such/folder/Missing.ttf", DejaVuFile()});
  Font* font = Font::Default();
  ASSERT_NE(font, nullptr);
  const GlyphInfo g = font->AtlasFor(PIXELS).Glyph(U'\u2713');
  EXPECT_FALSE(g.empty) << "the file given by path still draws";
  // A font opened by path carries that path as its name.
  EXPECT_EQ(font->FontFor(U'\u2713')->Name(), DejaVuFile());
  EXPECT_TRUE(Logged(LogLevel::Warning, "fallback font \"NoSuchFont\" not found"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "fallback font \"/no/such/folder/Missing.ttf\" not found"));
  // This runs after the glyph was drawn, so it covers all that opening the chain has logged: a
  // missing fallback may warn but must not raise an error.
  for (const auto& [level, text] : m_lines) EXPECT_NE(level, LogLevel::Error) << text;
}

}  // namespace
