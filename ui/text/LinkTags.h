// LinkTags: finds the tags of link texts by a plain left-to-right scan.
//   "<a href=NAME>WORDS</a>"  NAME has no '>' or blank; WORDS run to the first "</a>"
//                             and may span lines.
//   "<quad name="NAME" width=W offset=O></quad>"  NAME has no '"'; W and O are
//                             numbers ("1", ".5", "-2.5" for O only), optionally "%".
// A tag that does not fit its form is left as text and the scan goes on after its
// first character. Each scan is linear in the text, so a very long text costs time
// in proportion and never deep recursion.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace Tessera::LinkTags {

struct Href {
  std::size_t begin = 0;  // the tag's first byte
  std::size_t end = 0;    // one past "</a>"
  std::string_view name;
  std::string_view words;
};

struct Quad {
  std::size_t begin = 0;
  std::size_t end = 0;  // one past "</quad>"
  std::string_view name;
  std::string_view width;   // as written, with its '%' if any
  std::string_view offset;
};

// The first tag at or after from, or nothing.
std::optional<Href> FindHref(std::string_view text, std::size_t from);
std::optional<Quad> FindQuad(std::string_view text, std::size_t from);

}  // namespace Tessera::LinkTags
