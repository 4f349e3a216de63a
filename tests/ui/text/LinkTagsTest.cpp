/*
 * Checks the scanner that finds link tags and inline picture tags in marked-up text. FindHref and
 * FindQuad take a text and a start position and give either nothing or the first well-formed tag
 * from there, with its parts and its begin and end. The end of one tag serves as the start of the
 * next search. Tables hold accepted and refused spellings, and very long inputs test the scan at
 * size.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/text/LinkTags.h"

namespace Tessera {
namespace {

struct HrefCase {
  const char* text;
  // When this is false the fields after it are not read, so the table leaves them empty.
  bool found;
  const char* name;
  const char* words;
  const char* before;  // the text ahead of the tag
};

TEST(LinkTagsTest, HrefTagsAreFoundInTheirFormOnly) {
  const HrefCase cases[] = {
      {"Read <a href=terms>the terms</a>.", true, "terms", "the terms", "Read "},
      {"<a href=t>two\nlines</a>", true, "t", "two\nlines", ""},
      {"<a href=t>first</a> and </a>", true, "t", "first", ""},           // words end at the first close
      {"<a href=>empty</a>", false, "", "", ""},                         // a name is needed
      {"<a href=a b>blank</a>", false, "", "", ""},                      // no blank in a name
      {"<a href=x>never closed", false, "", "", ""},
      {"<a href=bad b><a href=ok>ok</a>", true, "ok", "ok", "<a href=bad b>"},  // scan goes on
      {"<a href=x><a href=y>in</a>", true, "x", "<a href=y>in", ""},     // words run to the first close
      {"plain text", false, "", "", ""},
  };
  for (const HrefCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string_view text = c.text;
    auto tag = LinkTags::FindHref(text, 0);
    ASSERT_EQ(tag.has_value(), c.found);
    if (!tag) continue;
    EXPECT_EQ(tag->name, c.name);
    EXPECT_EQ(tag->words, c.words);
    // begin is the index of the tag's "<". In "Read <a href=terms>" it is 5, and the first five
    // characters are "Read ".
    EXPECT_EQ(text.substr(0, tag->begin), c.before);
    // end lies one past the closing tag, so the four characters before it are "</a>".
    EXPECT_EQ(text.substr(tag->end - 4, 4), "</a>");
  }
}

TEST(LinkTagsTest, ScanningFromTheEndOfATagFindsTheNext) {
  const std::string_view text = "<a href=a>1</a> - <a href=b>2</a>";
  auto first = LinkTags::FindHref(text, 0);
  ASSERT_TRUE(first);
  // The first tag is 15 characters long, so the search resumes at index 15, on the blank before
  // the dash.
  auto second = LinkTags::FindHref(text, first->end);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->name, "b");
  // Here the start equals the length of the text, 33, which is allowed and finds nothing.
  EXPECT_FALSE(LinkTags::FindHref(text, second->end));
}

struct QuadCase {
  const char* text;
  bool found;
  const char* name;
  // Width and offset are compared as written, percent sign included; FindQuad does not turn them
  // into numbers.
  const char* width;
  const char* offset;
};

TEST(LinkTagsTest, QuadTagsNeedTheirWholeForm) {
  // A point needs digits after it, so ".5" passes and "1." does not, and only the offset may be
  // negative. In the last case the first tag fails on width=a and the search goes on to the
  // second.
  const QuadCase cases[] = {
      {"a <quad name=\"Main/token\" width=1 offset=0></quad> b", true, "Main/token", "1", "0"},
      {"<quad name=\"x\" width=.5 offset=-2.5></quad>", true, "x", ".5", "-2.5"},
      {"<quad name=\"x\" width=120% offset=-10%></quad>", true, "x", "120%", "-10%"},
      {"<quad name=\"\" width=1 offset=0></quad>", false, "", "", ""},
      {"<quad name=\"x\" width=-1 offset=0></quad>", false, "", "", ""},  // no negative width
      {"<quad name=\"x\" width=1. offset=0></quad>", false, "", "", ""},
      {"<quad name=\"x\" width=1 offset=0>", false, "", "", ""},
      {"<quad name=\"x\" width=1 offset=0></quad", false, "", "", ""},
      {"<quad name=\"x\" width=a offset=0></quad><quad name=\"y\" width=2 offset=1></quad>", true, "y", "2", "1"},
  };
  for (const QuadCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string_view text = c.text;
    auto tag = LinkTags::FindQuad(text, 0);
    ASSERT_EQ(tag.has_value(), c.found);
    if (!tag) continue;
    EXPECT_EQ(tag->name, c.name);
    EXPECT_EQ(tag->width, c.width);
    EXPECT_EQ(tag->offset, c.offset);
    EXPECT_EQ(text.substr(tag->begin, 6), "<quad ");
    EXPECT_EQ(text.substr(tag->end - 7, 7), "</quad>");
  }
}

// A recursive matcher needs stack in proportion to the words; these texts overflowed it.
TEST(LinkTagsTest, VeryLongTextsAreScanned) {
  const std::string words(200000, 'w');
  const std::string href = "<a href=long>" + words + "</a>";
  auto tag = LinkTags::FindHref(href, 0);
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->words.size(), words.size());

  std::string openings;
  // 20000 openings of ten characters and no close: each could begin a link, yet the scan has to
  // end with nothing found.
  for (int i = 0; i < 20000; ++i) openings += "<a href=x>";
  EXPECT_FALSE(LinkTags::FindHref(openings, 0));

  const std::string quad = "<quad name=\"" + words + "\" width=1 offset=0></quad>";
  auto q = LinkTags::FindQuad(quad, 0);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->name.size(), words.size());
}

}  // namespace
}  // namespace Tessera
