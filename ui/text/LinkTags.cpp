/*
 * Finds link and picture tags by scanning forward by hand, accepting one exact spelling of each.
 * Both finders return the first complete tag at or after a position, with begin and end bounding
 * the whole tag so that a caller can cut it out and resume at end. An opening that does not fit is
 * passed over and the search resumes one character later.
 */
#include "ui/text/LinkTags.h"

namespace Tessera::LinkTags {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads digits, an optional point and digits (at least one digit after the point,
// or at least one digit when there is none), then an optional '%'. Returns the
// position after it, or npos when no number starts at at.
std::size_t ScanAmount(std::string_view text, std::size_t at, bool allowMinus) {
  std::size_t i = at;
  if (allowMinus && i < text.size() && text[i] == '-') ++i;
  const std::size_t intStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  // A point counts only with a digit after it: ".5" is read whole, but "1." ends before the point,
  // and the fixed text FindQuad expects next then fails to match.
  if (i < text.size() && text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1])) {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  } else if (i == intStart) {
    return std::string_view::npos;
  }
  if (i < text.size() && text[i] == '%') ++i;
  return i;
}

// Moves at past what only on a match. The caller must keep at within the text's length, since
// substr throws beyond it; at the very end it simply fails to match.
bool Expect(std::string_view text, std::size_t& at, std::string_view what) {
  if (text.substr(at, what.size()) != what) return false;
  at += what.size();
  return true;
}

}  // namespace

// In "x<a href=shop>Go</a>" begin is 1, the name is "shop", the words are "Go" and end is 20. The
// name must be non-empty and free of white space, and quotes would become part of it. The words
// run to the nearest closing tag, so a second opening inside them is plain text.
std::optional<Href> FindHref(std::string_view text, std::size_t from) {
  constexpr std::string_view open = "<a href=";
  constexpr std::string_view close = "</a>";
  for (std::size_t start = text.find(open, from); start != std::string_view::npos;
       start = text.find(open, start + 1)) {
    std::size_t i = start + open.size();
    const std::size_t nameStart = i;
    while (i < text.size() && text[i] != '>' && !IsSpace(text[i])) ++i;
    if (i == nameStart || i >= text.size() || text[i] != '>') continue;
    const std::size_t wordsStart = i + 1;
    const std::size_t closeAt = text.find(close, wordsStart);
    // No closing tag anywhere after this one: none after a later opening either.
    if (closeAt == std::string_view::npos) return std::nullopt;
    Href h;
    h.begin = start;
    h.end = closeAt + close.size();
    h.name = text.substr(nameStart, i - nameStart);
    h.words = text.substr(wordsStart, closeAt - wordsStart);
    return h;
  }
  return std::nullopt;
}

// The parts must come in the order name, width, offset, with single spaces between them and
// nothing between the tags. An empty name, a negative width or an extra space makes the tag no
// match, and LinkImageText then leaves it in the text as written.
std::optional<Quad> FindQuad(std::string_view text, std::size_t from) {
  constexpr std::string_view open = "<quad name=\"";
  for (std::size_t start = text.find(open, from); start != std::string_view::npos;
       start = text.find(open, start + 1)) {
    std::size_t i = start + open.size();
    const std::size_t nameStart = i;
    while (i < text.size() && text[i] != '"') ++i;
    if (i == nameStart || i >= text.size()) continue;
    Quad q;
    q.name = text.substr(nameStart, i - nameStart);
    if (!Expect(text, i, "\" width=")) continue;
    const std::size_t widthEnd = ScanAmount(text, i, false);
    if (widthEnd == std::string_view::npos) continue;
    q.width = text.substr(i, widthEnd - i);
    i = widthEnd;
    if (!Expect(text, i, " offset=")) continue;
    const std::size_t offsetEnd = ScanAmount(text, i, true);
    if (offsetEnd == std::string_view::npos) continue;
    q.offset = text.substr(i, offsetEnd - i);
    i = offsetEnd;
    if (!Expect(text, i, "></quad>")) continue;
    q.begin = start;
    q.end = i;
    return q;
  }
  return std::nullopt;
}

}  // namespace Tessera::LinkTags
