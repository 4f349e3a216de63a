/*
 * Reads the arguments once from left to right and fills a CommandLine, with value-taking flags
 * consuming the argument after them. The first problem ends the parse with nullopt and a message,
 * so the caller gets a complete set of flags or an error text. A flag given twice keeps its last
 * value.
 */
#include "app/CommandLine.h"

#include "engine/util/Number.h"

namespace Desktop {
namespace {
// Bounds that keep every flag's number well inside an int.
constexpr int MAX_FLAG_NUMBER = 100000000;
constexpr int MIN_WINDOW_SIDE = 64;

// The whole text must be a number in [min, max]; otherwise `why` says what is wrong.
bool ReadInt(std::string_view text, int min, int max, int& out, std::string& why) {
  Engine::Number::Error error = Engine::Number::Error::None;
  auto v = Engine::Number::ParseInt<int>(text, min, max, &error);
  if (!v) {
    why = Engine::Number::Describe(error);
    return false;
  }
  // out is written only on success, so after a failure the caller's field still holds its earlier
  // value.
  out = *v;
  return true;
}
}  // namespace

const char* CommandLineUsage() {
  return "usage: quillet [--content DIR] [--data-dir DIR] [--host-config FILE] [--headless] [--frames N]\n"
         "               [--scene NAME] [--level Levels/...] [--screenshot FILE.png] [--script FILE]\n"
         "               [--window WxH] [--sound]\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop does not
    // read it as a flag: "--scene --headless" asks for a scene named "--headless" and leaves
    // headless off.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v, why;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--sound") {
      cl.sound = true;
    } else if (a == "--content") {
      if (!value(cl.contentDir)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--host-config") {
      if (!value(cl.hostConfig)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(cl.scene)) return std::nullopt;
    } else if (a == "--level") {
      if (!value(cl.level)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(cl.script)) return std::nullopt;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ReadInt(v, 0, MAX_FLAG_NUMBER, cl.frames, why)) {
        error = "--frames needs a whole number (0 or more), not \"" + v + "\" (" + why + ")";
        return std::nullopt;
      }
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      const std::string_view size = v;
      // Splits at the first lowercase 'x': "800x600" gives "800" and "600", while "800X600" fails
      // with "no 'x'".
      const auto x = size.find('x');
      if (x == std::string_view::npos) {
        why = "no 'x'";
      } else if (ReadInt(size.substr(0, x), MIN_WINDOW_SIDE, MAX_FLAG_NUMBER, cl.windowWidth, why)) {
        // The result is not tested here. A missing 'x', a bad width and a bad height are all
        // reported through why, which the check below reads.
        ReadInt(size.substr(x + 1), MIN_WINDOW_SIDE, MAX_FLAG_NUMBER, cl.windowHeight, why);
      }
      if (!why.empty()) {
        error = "--window needs WIDTHxHEIGHT (at least 64x64), not \"" + v + "\" (" + why + ")";
        return std::nullopt;
      }
      cl.windowGiven = true;
    } else {
      error = "unknown flag \"" + a + "\"";
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace Desktop
