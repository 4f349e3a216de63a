/*
 * Puts link, picture and spacing texts on a canvas and checks what they lay out: characters, link
 * boxes, underlines and picture objects. MakeText gives a label of known width and font size, and
 * the tests then read its Mesh, HrefInfos and LayoutText. GetText keeps the markup as it was set,
 * while LayoutText holds the text with link and picture tags replaced. Taps go from the centre of
 * a box, through ScreenOf, to the harness.
 */
#include <gtest/gtest.h>

#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/RichText.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/LinkText.h"
#include "ui/text/TextSpacing.h"

namespace Tessera {
namespace {

class LinkTextTest : public UiHarness {
 protected:
  template <class T = LinkText>
  T* MakeText(const std::string& markup, float width = 600.f) {
    // Made on first use and then shared, so the labels of one test lie under the same canvas; the
    // counter keeps their names apart.
    if (!canvas) canvas = MakeCanvas("Canvas");
    Engine::SceneObject* o = MakeRect("Label" + std::to_string(++made), canvas->Owner(), {width, 400.f});
    T* t = o->AddComponent<T>();
    // The picture test rests on this size: a width of 1 takes 40 units and a width of 150% takes
    // 60.
    t->SetFontSize(40.f);
    t->SetText(markup);
    return t;
  }
  // The characters a link covers, as plain text.
  static std::string Covered(Engine::Text* text, const HrefInfo& link) {
    std::u32string out;
    const auto& chars = text->Mesh().characters;
    // Link indices run four to a character, and endIndex lies within the last one, hence the "<=".
    // With 12 and 19 the loop covers characters 3 and 4.
    for (int i = link.startIndex / 4; i <= link.endIndex / 4; ++i)
      out += chars[static_cast<std::size_t>(i)].ch;
    std::string utf8;
    for (char32_t c : out) utf8 += static_cast<char>(c);  // the tests use ASCII words
    return utf8;
  }
  static Engine::Vector2 ScreenOf(Engine::Text* text, Engine::Vector2 local) {
    // Boxes and characters are in the text's own space, so a point goes to world space first and
    // then to the screen.
    return Engine::RectUtility::WorldToScreenPoint(nullptr, text->Rect().TransformPoint(local));
  }
  Engine::Canvas* canvas = nullptr;
  int made = 0;
};

TEST_F(LinkTextTest, ALinkThatWrapsGetsABoxAndAnUnderlinePerLine) {
  LinkText* text = MakeText("Please read our <a href=terms>terms of service and privacy rules</a> now.");
  const auto& links = text->HrefInfos();
  ASSERT_EQ(links.size(), 1u);
  const HrefInfo& link = links[0];
  EXPECT_EQ(link.name, "terms");
  EXPECT_EQ(Covered(text, link), "terms of service and privacy rules");
  EXPECT_EQ(text->GetText(), "Please read our <a href=terms>terms of service and privacy rules</a> now.");
  // The link does not fit on the rest of its 600 unit line and breaks once, which gives one box
  // per line.
  ASSERT_EQ(link.boxes.size(), 2u);
  const Engine::RectF first = link.boxes[0], second = link.boxes[1];
  // Second line below the first, starting at the text's left edge; neither covers
  // the words before the link.
  EXPECT_LT(second.YMax(), first.YMin() + 1.f);
  EXPECT_NEAR(second.XMin(), text->Rect().GetRect().XMin(), 1.f);
  EXPECT_GT(first.XMin(), text->Rect().GetRect().XMin() + 100.f);
  const auto& chars = text->Mesh().characters;
  EXPECT_FALSE(first.Contains(chars[0].Box().Center()));  // "P" of "Please"

  const auto& lines = text->Mesh().decorations;
  ASSERT_EQ(lines.size(), 2u);
  // Underlines come in the order of the boxes, so one index pairs them. Y grows upwards: a line's
  // top must be below the top of its box, and its bottom less than 20 units under the box.
  for (std::size_t i = 0; i < 2; ++i) {
    const Engine::RectF box = link.boxes[i];
    EXPECT_NEAR(lines[i].rect.XMin(), box.XMin(), 0.01f);
    EXPECT_NEAR(lines[i].rect.width, box.width, 0.01f);
    EXPECT_LT(lines[i].rect.YMax(), box.YMax());
    EXPECT_GT(lines[i].rect.YMin(), box.YMin() - 20.f);
    EXPECT_EQ(lines[i].color, text->LinkTextColor());
  }
}

TEST_F(LinkTextTest, ATapOnALinkReportsItsNameAndOtherTapsNothing) {
  LinkText* text = MakeText("See <a href=help>help</a> or the <a href=shop>shop page today</a>.", 420.f);
  std::vector<std::string> tapped;
  text->onHrefClick().Add([&](const std::string& name) { tapped.push_back(name); });
  Step();
  const auto& links = text->HrefInfos();
  ASSERT_EQ(links.size(), 2u);
  ASSERT_FALSE(links[1].boxes.empty());
  // The second link is tapped first, and on its last box, so a lookup that stops at the first link
  // would fail. The third tap hits plain words and must add nothing to the list.
  Tap(ScreenOf(text, links[1].boxes.back().Center()));
  Tap(ScreenOf(text, links[0].boxes[0].Center()));
  Tap(ScreenOf(text, text->Mesh().characters[1].Box().Center()));  // "e" of "See"
  EXPECT_EQ(tapped, (std::vector<std::string>{"shop", "help"}));
}

TEST_F(LinkTextTest, LinkWordsAreColouredUnlessSwitchedOff) {
  LinkText* text = MakeText("Go <a href=x>there</a>");
  text->SetLinkTextColor(Engine::Color(1.f, 0.f, 0.5f, 1.f));
  // 0.5 * 255 is 127.5, which rounds to 128, or 80 in hex. The mesh colour is read back from this
  // tag, so its blue is 128/255 and not 0.5.
  EXPECT_EQ(text->LayoutText(), "Go <color=#FF0080FF>there</color>");
  // Tags take up no characters: after "Go " index 3 is the "t" of "there".
  EXPECT_EQ(text->Mesh().characters[3].color, Engine::Color(1.f, 0.f, 128.f / 255.f, 1.f));
  text->SetNeedUnderLineAndTextColor(false, false);
  EXPECT_EQ(text->LayoutText(), "Go there");
  EXPECT_TRUE(text->Mesh().decorations.empty());
  EXPECT_EQ(text->HrefInfos()[0].boxes.size(), 1u);  // still tappable
}

TEST_F(LinkTextTest, AddUnderLineDistanceIsDroppedAndMovesTheLineDown) {
  LinkText* text = MakeText("<a href=a>plain</a> <a href=b><AddUnderLineDistance>lower</a>");
  // StripTags takes off the colour tags that links get by default, leaving the words to compare.
  EXPECT_EQ(Engine::RichText::StripTags(text->LayoutText()), "plain lower");
  const auto& links = text->HrefInfos();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_FALSE(links[0].isAddUnderLineDistance);
  EXPECT_TRUE(links[1].isAddUnderLineDistance);
  const auto& lines = text->Mesh().decorations;
  ASSERT_EQ(lines.size(), 2u);
  // Both links stand on the same line of text, so the lower underline is due to the marker alone.
  EXPECT_LT(lines[1].rect.YMax(), lines[0].rect.YMax() - 1.f);
}

TEST_F(LinkTextTest, InlinePicturesTakeTheRoomOfTheirTagsAndShowTheirSprite) {
  auto* text = MakeText<LinkImageText>(
      "Win 50 <quad name=\"Main/token\" width=1 offset=0></quad> and <quad name=\"Main/nope\" width=150% "
      "offset=-10></quad> today");
  // Has to be filled before UpdateImages picks the sprites: "Main/nope" has none of its own and
  // gets this one.
  text->placeHolder.push_back(Engine::Sprites::Find("Common/star"));
  text->UpdateImages();
  // The escaped bytes are U+FFFC, the object replacement character. Each picture tag becomes one
  // such character, whose advance keeps the room free.
  EXPECT_EQ(Engine::RichText::StripTags(text->LayoutText()), "Win 50 \xEF\xBF\xBC and \xEF\xBF\xBC today");
  const auto& pool = text->ImagesPool();
  ASSERT_EQ(pool.size(), 2u);
  const auto& chars = text->Mesh().characters;
  const auto& infos = text->ImagesVertexIndex();
  ASSERT_EQ(infos.size(), 2u);
  // vIndex runs four to a character too, so a quarter of it is the index of the picture's
  // character.
  const Engine::TextCharacter& slot = chars[static_cast<std::size_t>(infos[0].vIndex / 4)];
  EXPECT_FLOAT_EQ(slot.advance, 40.f);
  EXPECT_FLOAT_EQ(chars[static_cast<std::size_t>(infos[1].vIndex / 4)].advance, 60.f);
  // The next word starts after the picture's room.
  EXPECT_NEAR(chars[static_cast<std::size_t>(infos[0].vIndex / 4) + 1].position.x, slot.position.x + 40.f,
              0.01f);

  Engine::Image* coin = pool[0].Get();
  EXPECT_TRUE(coin->Owner()->ActiveSelf());
  EXPECT_EQ(coin->GetSprite(), Engine::Sprites::Find("Main/token"));
  EXPECT_EQ(coin->Rect().SizeDelta(), Engine::Vector2(40.f, 40.f));
  // The picture is placed by its centre, half of its 40 units to the right of where its character
  // starts.
  EXPECT_NEAR(coin->Rect().LocalPosition().x, slot.position.x + 20.f, 0.01f);
  Engine::Image* missing = pool[1].Get();
  EXPECT_EQ(missing->GetSprite(), text->placeHolder[0]);
  // The offset of -10 in the second tag puts its picture 10 units lower than the first, whose
  // offset is 0.
  EXPECT_NEAR(missing->Rect().LocalPosition().y, coin->Rect().LocalPosition().y - 10.f, 0.01f);

  text->SetText("No pictures");
  text->UpdateImages();
  // Pictures no longer needed are switched off and not destroyed, so the pointers taken above can
  // still be read.
  EXPECT_FALSE(coin->Owner()->ActiveSelf());
  EXPECT_FALSE(missing->Owner()->ActiveSelf());
}

// The tags were once matched by a recursive pattern that overflowed the stack here.
TEST_F(LinkTextTest, AHundredThousandCharacterLinkIsLaidOut) {
  std::string words;
  while (words.size() < 100000) words += "word ";
  LinkText* text = MakeText("<a href=long>" + words + "</a> end");
  const auto& links = text->HrefInfos();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].name, "long");
  EXPECT_EQ(text->LayoutText().find("<a href"), std::string::npos);
}

TEST_F(LinkTextTest, LetterSpacingMovesEachCharacterByItsPlaceInItsLine) {
  LinkText* plain = MakeText("abc\nde");
  LinkText* spaced = MakeText("abc\nde");
  spaced->Owner()->AddComponent<TextSpacing>()->SetSpacing(10.f);
  const auto& a = plain->Mesh().characters;
  const auto& b = spaced->Mesh().characters;
  ASSERT_EQ(a.size(), b.size());
  // The shift is 10 times the character's index in its own line and starts again at 0 after the
  // break: "c" moves by 20, "d" by 0, "e" by 10. The break itself is not compared.
  const float expected[] = {0.f, 10.f, 20.f, 0.f, 0.f, 10.f};  // a b c \n d e
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].ch == U'\n') continue;
    EXPECT_NEAR(b[i].position.x - a[i].position.x, expected[i], 0.01f) << i;
  }
}

TEST_F(LinkTextTest, SpacingWithoutATextSaysSo) {
  Engine::SceneObject* o = MakeRect("Bare", MakeCanvas("Other")->Owner(), {100.f, 100.f});
  o->AddComponent<TextSpacing>();
  // The message comes while the component is being added; no Step is needed.
  EXPECT_TRUE(Logged("E: Missing Text component"));
}

}  // namespace
}  // namespace Tessera
