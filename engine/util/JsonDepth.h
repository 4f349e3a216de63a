// JsonDepth: a guard against JSON nested so deeply that handling it would overflow the
// stack. The JSON library parses without recursion, but copies, writes and compares
// values recursively, so a save of 50,000 nested arrays parses fine and then crashes
// the first copy. Text from files the game did not write itself (or that someone may
// have edited: saves, the preference store, tool input) is checked here before it is
// parsed. The check scans the text once, counting brackets outside strings, and
// allocates nothing.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::JsonDepth {

// Far beyond anything the game writes or ships (saves nest 4 levels, scenes a few dozen),
// far below what the recursive copy needs to exhaust a thread's stack.
constexpr int MAX_DEPTH = 128;

// True when no array or object in text lies deeper than maxDepth levels. Otherwise
// false, and *error says how deep and where ("nested deeper than 128 levels at byte 130").
// Text that is not JSON may pass; the parser reports that.
bool Check(std::string_view text, std::string* error = nullptr, int maxDepth = MAX_DEPTH);

}  // namespace Engine::JsonDepth
