#include "app/CommandLine.h"

#include <cstdlib>

namespace Desktop {
namespace {
bool ParseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || v < 0 || v > 100000000) return false;
  out = static_cast<int>(v);
  return true;
}
}  // namespace

const char* CommandLineUsage() {
  return "usage: quillet [--content DIR] [--data-dir DIR] [--host-config FILE] [--headless] [--frames N]\n"
         "               [--scene NAME] [--level Levels/...] [--screenshot FILE.png] [--script FILE]\n"
         "               [--window WxH]\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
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
      if (!ParseInt(v, cl.frames)) {
        error = "--frames needs a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      auto x = v.find('x');
      if (x == std::string::npos || !ParseInt(v.substr(0, x), cl.windowWidth) ||
          !ParseInt(v.substr(x + 1), cl.windowHeight) || cl.windowWidth < 64 || cl.windowHeight < 64) {
        error = "--window needs WIDTHxHEIGHT (at least 64x64), not \"" + v + "\"";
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
