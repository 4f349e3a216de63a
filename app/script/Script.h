// Script: an automation script as parsed, ready to run (ScriptParser makes it, the
// runner plays it). One Line per command line of the file; comments and blank lines
// are dropped. Every argument is checked and converted when the file is read, so a
// script that starts never stops at a typing mistake.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/script/NodeFinder.h"
#include "app/script/ScriptPrefs.h"
#include "engine/core/Math.h"
#include "engine/gui/Screen.h"
#include "framework/views/EViewType.h"

namespace Desktop::Script {

enum class Command {
  Frames,
  Wait,
  UntilView,
  UntilNode,
  UntilText,
  Click,
  Tap,
  Drag,
  Solve,
  Level,
  ExpectView,
  ExpectText,
  ExpectTextContains,
  ExpectNode,
  ExpectNoNode,
  ExpectPref,
  Type,
  Screenshot,
  Back,
  Host,
  Clock,
  Log,
  Seed,
};

// A screen point in reference units (1080 x 1920, origin bottom-left) or a node's centre.
struct Point {
  bool isNode = false;
  Engine::Vector2 reference;
  NodePath node;
};

struct Line {
  int number = 0;      // in the file, from 1
  std::string source;  // the line as written, without surrounding blanks
  Command command = Command::Frames;
  // What the command needs (the others stay empty).
  int frames = 0;        // frames
  double seconds = 0.0;  // wait, until-*, drag: seconds
  std::string name;      // until-view, expect-view: view class; host: setting; level, screenshot: path
  std::string text;      // until-text, expect-text*, type, log: text; host: value; expect-pref: value
  NodePath node;         // until-node, until-text, click, expect-text*, expect-node, expect-no-node
  Point from, to;        // tap (from), drag
  Tessera::EViewState state = Tessera::EViewState::None;  // expect-view
  PrefKey pref;                                           // expect-pref
  std::int64_t clockSeconds = 0;                          // clock
  std::uint32_t seed = 0;                                 // seed
};

// How long until-* commands wait when the line gives no time, and how long a drag takes.
inline constexpr double DEFAULT_UNTIL_SECONDS = 30.0;
inline constexpr double DEFAULT_DRAG_SECONDS = 0.3;

struct Script {
  std::string file;  // as given, for "FILE:LINE: reason"
  std::vector<Line> lines;
};

// Reference units are stretched over the whole screen.
inline constexpr float REFERENCE_WIDTH = static_cast<float>(Engine::REFERENCE_WIDTH);
inline constexpr float REFERENCE_HEIGHT = static_cast<float>(Engine::REFERENCE_HEIGHT);

}  // namespace Desktop::Script
