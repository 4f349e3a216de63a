/*
 * Makes one pass with a depth counter and an in-string flag, stopping at the first bracket that
 * goes too deep.
 */
#include "engine/util/JsonDepth.h"

namespace Engine::JsonDepth {

bool Check(std::string_view text, std::string* error, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character cannot end the string
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > maxDepth) {
          if (error) {
            *error = "nested deeper than " + std::to_string(maxDepth) + " levels at byte " + std::to_string(i);
          }
          return false;
        }
        break;
      case ']':
      case '}':
        // Stray closers stop at zero; a negative count would let later brackets nest past the
        // limit. Bracket kinds are not matched, so "[}" counts as closed.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return true;
}

}  // namespace Engine::JsonDepth
