/*
 * Turns script text into a list of typed, checked lines. LoadScript reads a file and hands its
 * text to ParseScript, which cuts it into lines, splits each into words and looks the first word
 * up in a table of command forms. The form gives the allowed number of words and a reader that
 * converts them into the fields of a Line. Readers share one convention: false means failure, with
 * the reason in why, and ParseScript puts file and line number in front of it. The first bad line
 * ends the parse.
 */
#include "app/script/ScriptParser.h"

#include <cmath>

#include "app/script/ScriptWords.h"
#include "engine/io/Files.h"
#include "engine/util/Number.h"
#include "framework/views/ViewRegistry.h"

namespace Desktop::Script {
namespace {

using Words = std::vector<std::string>;

// Longest times and counts a line may ask for: a day, and a day of frames at 60 fps.
constexpr double MAX_SECONDS = 24.0 * 3600.0;
// 5,184,000 frames, well inside the range of int.
constexpr int MAX_FRAMES = 24 * 3600 * 60;
// 315,360,000 seconds. ReadClock divides this by the unit before parsing, so the limit holds for
// the product.
constexpr std::int64_t MAX_CLOCK_SECONDS = 3650LL * 24 * 3600;  // ten years

// One row of the command table. The argument counts leave out the command word itself. ParseScript
// checks them before calling read, so a reader may index up to minArgs words without looking at
// the size; words beyond that need a check. The reader is a plain function pointer, so the lambdas
// below cannot capture anything.
struct CommandForm {
  const char* name;
  Command command;
  int minArgs, maxArgs;
  const char* usage;
  // Fills the line from the words after the command; false with a reason.
  bool (*read)(const Words& args, Line& line, std::string& why);
};

bool ReadSeconds(const std::string& text, double& out, std::string& why) {
  Engine::Number::Error error = Engine::Number::Error::None;
  // The limits are part of the parse, so a negative or too long time fails here like a word that
  // is no number, and Describe tells the cases apart in the message.
  auto v = Engine::Number::ParseDouble(text, 0.0, MAX_SECONDS, &error);
  if (!v) {
    why = "\"" + text + "\" is not a number of seconds from 0 to 86400 (" + Engine::Number::Describe(error) +
          ")";
    return false;
  }
  out = *v;
  return true;
}

// Parse writes the reason into why itself; out is touched only on success.
bool ReadNode(const std::string& text, NodePath& out, std::string& why) {
  auto path = NodePath::Parse(text, why);
  if (!path) return false;
  out = std::move(*path);
  return true;
}

// "X,Y" in reference units, or else a node name or path.
bool ReadPoint(const std::string& text, Point& out, std::string& why) {
  const auto comma = text.find(',');
  if (comma != std::string::npos) {
    const std::string_view t = text;
    // A point may lie up to one screen size outside each edge: x from -1080 to 2160, y from -1920
    // to 3840. A drag can thus start or end off screen.
    auto x = Engine::Number::ParseDouble(t.substr(0, comma), -REFERENCE_WIDTH, 2.0 * REFERENCE_WIDTH);
    auto y = Engine::Number::ParseDouble(t.substr(comma + 1), -REFERENCE_HEIGHT, 2.0 * REFERENCE_HEIGHT);
    if (x && y) {
      out.isNode = false;
      out.reference = Engine::Vector2(static_cast<float>(*x), static_cast<float>(*y));
      return true;
    }
    // A number before the comma, or only digits and commas, is meant as a point; anything
    // else may be a node's name.
    if (x || text.find_first_not_of("0123456789.,-+ ") == std::string::npos) {
      // "12,abc" ends here because its x parses. "5000,10" does too: its x is out of range, but
      // the text holds nothing except digits and a comma. "Shop,Left" passes on and is read as a
      // node name.
      why = "\"" + text + "\" is not a point X,Y in reference units (1080 x 1920)";
      return false;
    }
  }
  out.isNode = true;
  return ReadNode(text, out.node, why);
}

// The name must match a registered class, so the set of valid names depends on what is registered
// at the time of parsing. The reason lists the registered names to help with a misspelt one.
bool ReadView(const std::string& text, std::string& out, std::string& why) {
  if (!Tessera::ViewRegistry::IsRegistered(text)) {
    why = "there is no view class \"" + text + "\"";
    const auto names = Tessera::ViewRegistry::Names();
    if (!names.empty()) {
      why += " (views:";
      for (const auto& n : names) why += " " + n;
      why += ")";
    }
    return false;
  }
  out = text;
  return true;
}

bool ReadState(const std::string& text, Tessera::EViewState& out, std::string& why) {
  using Tessera::EViewState;
  // The accepted words come from ToString, compared exactly, including case. The message below
  // spells them out by hand, so a new state has to be added in both places.
  for (EViewState s : {EViewState::None, EViewState::Open, EViewState::Close}) {
    if (text == Tessera::ToString(s)) {
      out = s;
      return true;
    }
  }
  why = "\"" + text + "\" is not a view state (None, Open or Close)";
  return false;
}

// "+2d", "+36h", "-90s".
bool ReadClock(const std::string& text, std::int64_t& out, std::string& why) {
  // The reason is set up front so that each early return carries it; success clears it at the end.
  why = "\"" + text + "\" is not a clock move like +1d, +6h or +90s";
  // The shortest move is a sign, one digit and a unit, as in "+1d". The test also keeps back() and
  // the substr below within the text.
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return false;
  std::int64_t unit = 0;
  switch (text.back()) {
    case 'd':
      unit = 24 * 3600;
      break;
    case 'h':
      unit = 3600;
      break;
    case 's':
      unit = 1;
      break;
    default:
      return false;
  }
  // Parses what stands between sign and unit. Dividing the limit by the unit gives at most 3650
  // for days and 87600 for hours, so the multiplication below cannot overflow. A lower bound of 0
  // leaves the sign to the first character.
  auto n = Engine::Number::ParseInt64(std::string_view(text).substr(1, text.size() - 2), 0,
                                      MAX_CLOCK_SECONDS / unit);
  if (!n) return false;
  // "+36h" gives 36 * 3600 = 129600 and "-90s" gives -90.
  out = (text[0] == '-' ? -*n : *n) * unit;
  why.clear();
  return true;
}

// Handles a trailing time that may be left out. The fallback is stored first, and a list too short
// to hold the index succeeds without parsing. A time that is present but unreadable still fails
// the line.
bool OptionalSeconds(const Words& a, std::size_t index, double fallback, Line& l, std::string& why) {
  l.seconds = fallback;
  return a.size() <= index || ReadSeconds(a[index], l.seconds, why);
}

// The one place that ties a command's word to its enum value, word count, usage text and reader. A
// new Command needs a row here to be parsed and named, and a case in ScriptRunner::Begin to run.
const CommandForm kCommandForms[] = {
    {"frames", Command::Frames, 1, 1, "frames N",
     [](const Words& a, Line& l, std::string& why) {
       auto n = Engine::Number::ParseInt<int>(a[0], 1, MAX_FRAMES);
       if (!n) why = "\"" + a[0] + "\" is not a number of frames (1 or more)";
       // The 0 after a failed parse goes nowhere, since ParseScript drops a line whose reader
       // returns false.
       l.frames = n.value_or(0);
       return n.has_value();
     }},
    {"wait", Command::Wait, 1, 1, "wait SECONDS",
     [](const Words& a, Line& l, std::string& why) { return ReadSeconds(a[0], l.seconds, why); }},
    {"until-view", Command::UntilView, 1, 2, "until-view VIEW [SECONDS]",
     [](const Words& a, Line& l, std::string& why) {
       // The && stops at the first bad word, so why describes that word and is not overwritten by
       // a later one.
       return ReadView(a[0], l.name, why) && OptionalSeconds(a, 1, DEFAULT_UNTIL_SECONDS, l, why);
     }},
    {"until-node", Command::UntilNode, 1, 2, "until-node NODE [SECONDS]",
     [](const Words& a, Line& l, std::string& why) {
       return ReadNode(a[0], l.node, why) && OptionalSeconds(a, 1, DEFAULT_UNTIL_SECONDS, l, why);
     }},
    {"until-text", Command::UntilText, 2, 3, "until-text NODE TEXT [SECONDS]",
     [](const Words& a, Line& l, std::string& why) {
       // The second word is the text and a third is the time-out, so an unquoted text of two words
       // would have its second word read as seconds.
       l.text = a[1];
       return ReadNode(a[0], l.node, why) && OptionalSeconds(a, 2, DEFAULT_UNTIL_SECONDS, l, why);
     }},
    {"click", Command::Click, 1, 1, "click NODE",
     [](const Words& a, Line& l, std::string& why) { return ReadNode(a[0], l.node, why); }},
    {"tap", Command::Tap, 1, 1, "tap X,Y|NODE",
     [](const Words& a, Line& l, std::string& why) { return ReadPoint(a[0], l.from, why); }},
    {"drag", Command::Drag, 2, 3, "drag FROM TO [SECONDS]",
     [](const Words& a, Line& l, std::string& why) {
       return ReadPoint(a[0], l.from, why) && ReadPoint(a[1], l.to, why) &&
              OptionalSeconds(a, 2, DEFAULT_DRAG_SECONDS, l, why);
     }},
    {"solve", Command::Solve, 0, 0, "solve", [](const Words&, Line&, std::string&) { return true; }},
    {"level", Command::Level, 1, 1, "level Levels/...",
     [](const Words& a, Line& l, std::string&) {
       // Taken as written; ScriptRunner::BeginLevel compares it with the lab's own list when the
       // command runs.
       l.name = a[0];
       return true;
     }},
    {"expect-view", Command::ExpectView, 2, 2, "expect-view VIEW STATE",
     [](const Words& a, Line& l, std::string& why) {
       return ReadView(a[0], l.name, why) && ReadState(a[1], l.state, why);
     }},
    {"expect-text", Command::ExpectText, 2, 2, "expect-text NODE TEXT",
     [](const Words& a, Line& l, std::string& why) {
       l.text = a[1];
       return ReadNode(a[0], l.node, why);
     }},
    {"expect-text-contains", Command::ExpectTextContains, 2, 2, "expect-text-contains NODE TEXT",
     [](const Words& a, Line& l, std::string& why) {
       l.text = a[1];
       return ReadNode(a[0], l.node, why);
     }},
    {"expect-node", Command::ExpectNode, 1, 1, "expect-node NODE",
     [](const Words& a, Line& l, std::string& why) { return ReadNode(a[0], l.node, why); }},
    {"expect-no-node", Command::ExpectNoNode, 1, 1, "expect-no-node NODE",
     [](const Words& a, Line& l, std::string& why) { return ReadNode(a[0], l.node, why); }},
    {"expect-pref", Command::ExpectPref, 2, 2, "expect-pref KEY VALUE",
     [](const Words& a, Line& l, std::string& why) {
       // The key comes first because its type decides how the value is read.
       auto key = FindPref(a[0]);
       if (!key) {
         why = "there is no player-data key \"" + a[0] + "\" (see docs/script.md for the list)";
         return false;
       }
       // Brings the value into the form ReadPref returns, so the runner can compare plain strings.
       // For a boolean key, "1" is stored as "true".
       auto value = NormalisePrefValue(*key, a[1]);
       if (!value) {
         why = a[0] + " holds " + Describe(key->type) + ", not \"" + a[1] + "\"";
         return false;
       }
       // Moved only after both checks, as the reason for a bad value still needs the key's type.
       l.pref = std::move(*key);
       l.text = std::move(*value);
       return true;
     }},
    {"type", Command::Type, 1, 1, "type TEXT",
     [](const Words& a, Line& l, std::string&) {
       l.text = a[0];
       return true;
     }},
    {"screenshot", Command::Screenshot, 1, 1, "screenshot FILE.png",
     [](const Words& a, Line& l, std::string&) {
       l.name = a[0];
       return true;
     }},
    {"back", Command::Back, 0, 0, "back", [](const Words&, Line&, std::string&) { return true; }},
    {"host", Command::Host, 2, 2, "host KEY VALUE",
     [](const Words& a, Line& l, std::string&) {
       // Neither word is checked here; the host accepts or refuses the setting when the command
       // runs.
       l.name = a[0];
       l.text = a[1];
       return true;
     }},
    {"clock", Command::Clock, 1, 1, "clock +Nd|+Nh|+Ns",
     [](const Words& a, Line& l, std::string& why) { return ReadClock(a[0], l.clockSeconds, why); }},
    {"log", Command::Log, 1, 1, "log TEXT",
     [](const Words& a, Line& l, std::string&) {
       l.text = a[0];
       return true;
     }},
    {"seed", Command::Seed, 1, 1, "seed N",
     [](const Words& a, Line& l, std::string& why) {
       // The upper limit is the largest 32-bit unsigned value; 0 is refused.
       const auto n = Engine::Number::ParseInt<std::uint32_t>(a[0], 1, 0xFFFFFFFFu);
       if (!n) {
         why = "\"" + a[0] + "\" is not a seed (a whole number from 1)";
         return false;
       }
       l.seed = *n;
       return true;
     }},
};

// The result points into the static table, so it stays valid; null means an unknown word. Matching
// is exact, including case.
const CommandForm* FindCommandForm(std::string_view name) {
  for (const CommandForm& s : kCommandForms) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// The carriage return is in the set so that files with Windows line ends parse the same. A text of
// blanks alone returns early, before npos could enter the length sum. The result is a view into
// the argument.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

const char* CommandName(Command command) {
  for (const CommandForm& s : kCommandForms) {
    if (s.command == command) return s.name;
  }
  return "?";
}

std::optional<Script> ParseScript(std::string_view text, const std::string& file, std::string& error) {
  Script script;
  script.file = file;
  Words words;
  std::string why;
  int number = 0;
  std::size_t start = 0;
  // The <= lets an empty text, or one ending in a newline, yield a last empty line, which is
  // skipped. After the final line start is set to size + 1, which ends the loop.
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    const std::string_view raw =
        text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    // Counted before blank lines and comments are skipped, so messages give the line an editor
    // shows.
    ++number;
    const std::string_view line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // Returns nullopt so that a caller can store the message and leave in one statement.
    auto fail = [&](const std::string& reason) {
      error = file + ":" + std::to_string(number) + ": " + reason;
      return std::nullopt;
    };
    if (!SplitWords(line, words, why)) return fail(why);
    // Relies on SplitWords giving at least one word for a line that is not empty.
    const CommandForm* form = FindCommandForm(words[0]);
    if (!form) return fail("unknown command \"" + words[0] + "\"");
    const int args = static_cast<int>(words.size()) - 1;
    if (args < form->minArgs || args > form->maxArgs) {
      // For "drag 10,10" this reads: drag takes 2 to 3 words (drag FROM TO [SECONDS]), not 1.
      return fail(std::string(form->name) + " takes " +
                  (form->minArgs == form->maxArgs
                       ? std::to_string(form->minArgs)
                       : std::to_string(form->minArgs) + " to " + std::to_string(form->maxArgs)) +
                  (form->maxArgs == 1 ? " word" : " words") + " (" + form->usage + "), not " +
                  std::to_string(args) + " (quote a text with blanks: \"two words\")");
    }
    Line parsed;
    parsed.number = number;
    parsed.source = std::string(line);
    parsed.command = form->command;
    // The command word is dropped, so a reader's first argument is at index 0.
    const Words rest(words.begin() + 1, words.end());
    // The reason string is shared by all lines, so each reader starts with an empty one.
    why.clear();
    if (!form->read(rest, parsed, why)) return fail(why);
    script.lines.push_back(std::move(parsed));
  }
  // A text of comments and blank lines gives a script without lines, which the runner passes on
  // its first tick.
  return script;
}

std::optional<Script> LoadScript(const std::string& path, std::string& error) {
  auto text = Engine::Files::ReadAll(path);
  if (!text) {
    error = path + ":0: the script cannot be read";
    return std::nullopt;
  }
  return ParseScript(*text, path, error);
}

}  // namespace Desktop::Script
