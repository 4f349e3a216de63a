// What tessera-tool commands read, shared by all of them: flags, positionals, numbers
// through the engine's strict parser, and input files.
#include <cstdio>
#include <string>

#include "engine/io/Files.h"
#include "engine/util/Number.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {

// The text of a flag's value, "" when the flag is the last argument; nullopt when absent.
std::optional<std::string> GivenFlagValue(const Args& args, const std::string& flag) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The first match wins, and whatever follows it is taken as the value, even text that starts
    // with "--". A flag at the very end gives "" instead of nullopt, so IntFlag and FloatFlag can
    // tell a forgotten value from an absent flag.
    if (args[i] == flag) return i + 1 < args.size() ? args[i + 1] : std::string();
  }
  return std::nullopt;
}

std::string RangeText(double min, double max) {
  char text[64];
  // Ten significant digits print every int bound in full: 2147483647 stays as it is and does not
  // turn into an exponent form.
  std::snprintf(text, sizeof text, "from %.10g to %.10g", min, max);
  return text;
}

void ReportBadNumber(const char* command, const std::string& name, const std::string& text,
                     Engine::Number::Error why, const char* kind, double min, double max) {
  const std::string range = RangeText(min, max);
  // An empty text gets its own wording, since quoting "" back would not tell the user that the
  // value is missing.
  if (why == Engine::Number::Error::Empty) {
    std::fprintf(stderr, "%s: %s needs a value (%s %s)\n", command, name.c_str(), kind, range.c_str());
  } else if (why == Engine::Number::Error::OutOfRange) {
    std::fprintf(stderr, "%s: %s \"%s\" is out of range (%s)\n", command, name.c_str(), text.c_str(),
                 range.c_str());
  } else {
    std::fprintf(stderr, "%s: %s \"%s\" is not %s (%s)\n", command, name.c_str(), text.c_str(), kind,
                 range.c_str());
  }
}

// Splits "X,Y" at its one comma; nullopt (after the error line) when there is none.
std::optional<std::pair<std::string, std::string>> SplitPair(const char* command, const std::string& name,
                                                             const std::string& text) {
  const auto comma = text.find(',');
  // The second search starts after the first comma, so "1,2,3" is refused here as well as "12".
  // Empty halves pass: "1," splits into "1" and "", and the number parser then reports the Y part.
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) {
    std::fprintf(stderr, "%s: %s \"%s\" is not two numbers X,Y\n", command, name.c_str(), text.c_str());
    return std::nullopt;
  }
  return std::make_pair(text.substr(0, comma), text.substr(comma + 1));
}

}  // namespace

std::string FlagValue(const Args& args, const std::string& flag, const std::string& fallback) {
  // Stopping one short of the end means a flag given last yields the fallback, just like an absent
  // one; a caller that must tell them apart also asks HasFlag, as SaveEncode does. Writing i + 1
  // on the left keeps empty args from wrapping size() - 1 around.
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == flag) return args[i + 1];
  }
  return fallback;
}

bool HasFlag(const Args& args, const std::string& flag) {
  for (const auto& a : args) {
    if (a == flag) return true;
  }
  return false;
}

Args Positionals(const Args& args, const std::vector<std::string>& valueFlags) {
  Args out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // True only when "--" is at position 0, so "-3" still counts as a positional.
    if (a.rfind("--", 0) == 0) {
      for (const auto& f : valueFlags) {
        if (f == a) {
          // Steps over the flag's value as well: with "--out" listed, "--out a b" leaves just "b".
          // A flag missing from valueFlags drops only itself, and the text after it is kept as a
          // positional.
          ++i;
          break;
        }
      }
      continue;
    }
    out.push_back(a);
  }
  return out;
}

std::optional<int> IntArg(const char* command, const std::string& name, const std::string& text, int min,
                          int max) {
  Engine::Number::Error why = Engine::Number::Error::None;
  auto value = Engine::Number::ParseInt<int>(text, min, max, &why);
  if (!value) ReportBadNumber(command, name, text, why, "a whole number", min, max);
  return value;
}

std::optional<float> FloatArg(const char* command, const std::string& name, const std::string& text,
                              float min, float max) {
  Engine::Number::Error why = Engine::Number::Error::None;
  // The range is checked in double before narrowing; as both bounds are floats, rounding to float
  // cannot carry the result outside them.
  auto value = Engine::Number::ParseDouble(text, min, max, &why);
  if (!value) {
    ReportBadNumber(command, name, text, why, "a number", min, max);
    return std::nullopt;
  }
  return static_cast<float>(*value);
}

std::optional<std::pair<int, int>> IntPairArg(const char* command, const std::string& name,
                                              const std::string& text, int min, int max) {
  auto parts = SplitPair(command, name, text);
  if (!parts) return std::nullopt;
  auto x = IntArg(command, name + " X", parts->first, min, max);
  // Y is parsed only after a good X, so a pair with two bad halves prints one error line, not two.
  auto y = x ? IntArg(command, name + " Y", parts->second, min, max) : std::nullopt;
  if (!y) return std::nullopt;
  return std::make_pair(*x, *y);
}

std::optional<std::pair<float, float>> FloatPairArg(const char* command, const std::string& name,
                                                    const std::string& text, float min, float max) {
  auto parts = SplitPair(command, name, text);
  if (!parts) return std::nullopt;
  auto x = FloatArg(command, name + " X", parts->first, min, max);
  auto y = x ? FloatArg(command, name + " Y", parts->second, min, max) : std::nullopt;
  if (!y) return std::nullopt;
  return std::make_pair(*x, *y);
}

bool IntFlag(const char* command, const Args& args, const std::string& flag, int min, int max, int& out) {
  const auto text = GivenFlagValue(args, flag);
  // Absent is success and leaves out alone; "" from a trailing flag goes on to IntArg and fails
  // there.
  if (!text) return true;
  const auto value = IntArg(command, flag, *text, min, max);
  if (value) out = *value;
  return value.has_value();
}

bool FloatFlag(const char* command, const Args& args, const std::string& flag, float min, float max,
               float& out) {
  const auto text = GivenFlagValue(args, flag);
  if (!text) return true;
  const auto value = FloatArg(command, flag, *text, min, max);
  // On a bad value out keeps what the caller put in it, so only the return value tells of the
  // failure.
  if (value) out = *value;
  return value.has_value();
}

std::optional<std::string> ReadInputFile(const std::string& path, std::string* error) {
  // A folder opens like a file on Linux and then reads as nothing; say what it is instead.
  if (Engine::Files::IsDirectory(path)) {
    if (error) *error = "cannot read " + path + ": it is a folder, not a file";
    return std::nullopt;
  }
  return Engine::Files::ReadAll(path, error);
}

}  // namespace Tools
