/*
 * Plays a parsed script from a hook at the end of each frame. Tick runs lines one after another
 * until one has to wait. Advance sends a line's first turn to Begin and later turns to Continue,
 * while the step, count and deadline members carry its state between frames. Commands that inject
 * input wait at least a frame so the application can handle it. A failure goes through Fail, which
 * records file, line and reason, lets go of a held pointer and ends the run.
 */
#include "app/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/script/InjectedInput.h"
#include "app/script/NodeFinder.h"
#include "app/script/ScriptParser.h"
#include "devhost/DevHost.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/InputField.h"
#include "engine/gui/RichText.h"
#include "engine/gui/Screen.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/views/UIMgr.h"
#include "puzzle/GameArea.h"
#include "puzzle/lab/PuzzleLab.h"
#include "rewards/treasure/TreasureModel.h"

namespace Desktop::Script {
namespace {

using Engine::SceneObject;
using Engine::Vector2;

// Each axis is scaled on its own, so 540,960 is the middle of the screen at any aspect ratio.
Vector2 ReferenceToScreen(Vector2 reference) {
  return Vector2(reference.x / REFERENCE_WIDTH * static_cast<float>(Engine::Screen::Width()),
                 reference.y / REFERENCE_HEIGHT * static_cast<float>(Engine::Screen::Height()));
}

// The reverse of ReferenceToScreen, rounded to whole units, so a position in a message can be
// copied into a tap or drag command.
std::string PointText(Vector2 screen) {
  const Vector2 r(screen.x / static_cast<float>(Engine::Screen::Width()) * REFERENCE_WIDTH,
                  screen.y / static_cast<float>(Engine::Screen::Height()) * REFERENCE_HEIGHT);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.0f,%.0f", static_cast<double>(r.x), static_cast<double>(r.y));
  return buffer;
}

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// Without a UI manager a view counts as None, so until-view keeps waiting instead of failing on a
// null pointer.
Tessera::EViewState ViewState(const std::string& view) {
  const Tessera::UIMgr* mgr = Tessera::UIMgr::Instance();
  return mgr ? mgr->getState(view) : Tessera::EViewState::None;
}

// Why a node cannot be used: none of that name, or none that is on screen.
std::string Missing(const NodePath& path, NodeNeed need) {
  // Meant to be called after FindNode has failed. It goes from the widest question to the
  // narrowest: does any node match, and if visibility was asked for, is a match at least active.
  if (!AnyNodeNamed(path)) return "there is no node " + Quoted(path.text);
  if (need == NodeNeed::Visible && FindNode(path, NodeNeed::Active)) {
    return "no node " + Quoted(path.text) + " is visible (hidden, faded out, empty or off screen)";
  }
  return "no node " + Quoted(path.text) + " is active";
}

// What a node shows: its Text, its input field's text, or else the first Text below it
// (a button's label). Null when it shows none.
const std::string* ShownText(const SceneObject& node) {
  // The input field is asked before the children, so a Text below it does not stand in for what
  // was typed. The result points into the component's own string and should be used before the
  // scene changes.
  if (const auto* text = node.GetComponent<Engine::Text>()) return &text->GetText();
  if (const auto* field = node.GetComponent<Engine::InputField>()) return &field->GetText();
  if (const auto* text = node.GetComponentInChildren<Engine::Text>()) return &text->GetText();
  return nullptr;
}

// Either form may match, so a script can write the text with or without its markup: "<b>Play</b>"
// on screen matches both "Play" and "<b>Play</b>".
bool TextMatches(const std::string& shown, const std::string& wanted, bool contains) {
  const std::string plain = Engine::RichText::StripTags(shown);
  if (contains) return plain.find(wanted) != std::string::npos || shown.find(wanted) != std::string::npos;
  return plain == wanted || shown == wanted;
}

Tessera::Blocks::GameArea* PlayingBoard() {
  Tessera::Blocks::GameArea* found = nullptr;
  Engine::World::ForEachObject([&](SceneObject* o) {
    if (!o->ActiveInHierarchy() || o->IsDestroying()) return true;
    auto* board = o->GetComponent<Tessera::Blocks::GameArea>();
    // A board whose activeLevelData is null has no unfinished level and is passed over. The walk
    // goes on while nothing has been found.
    if (board && board->Enabled() && board->activeLevelData) found = board;
    return found == nullptr;
  });
  return found;
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, bool quitWhenDone)
    : m_script(std::move(script)), m_quitWhenDone(quitWhenDone) {}

// The hook's lambda holds this, so it must not outlive the runner.
ScriptRunner::~ScriptRunner() {
  if (m_hook) Engine::App::RemoveHook(m_hook);
}

void ScriptRunner::Start() {
  // A second call would add a second hook and run the script twice per frame.
  if (m_hook) return;
  Engine::Log::Info("[Script] " + m_script.file + ": " + std::to_string(m_script.lines.size()) + " lines");
  m_hook = Engine::App::AddHook(Engine::FramePhase::EndOfFrame, [this] { Tick(); });
}

void ScriptRunner::Abandon(const std::string& reason) {
  // A run that has already passed or failed keeps its result.
  if (m_status != RunStatus::Running) return;
  Fail(reason);
}

void ScriptRunner::Tick() {
  // Commands that finish at once follow each other within the same frame, so a row of checks sees
  // one unchanged moment of the game unless a command between them changes it.
  while (m_status == RunStatus::Running) {
    // The end is noticed in the same tick that completes the last line. A script without lines
    // passes here on its first tick.
    if (m_index >= m_script.lines.size()) {
      Engine::Log::Info("[Script] " + m_script.file + ": passed");
      Finish(RunStatus::Passed);
      return;
    }
    const Line& line = m_script.lines[m_index];
    const Progress p = Advance(line);
    // Leaves for both Wait and Fail. The index is not moved, so a waiting line is continued next
    // frame and a failed one is still the current line.
    if (p != Progress::Done) return;
    ++m_index;
    m_begun = false;
  }
}

ScriptRunner::Progress ScriptRunner::Advance(const Line& line) {
  // The flag is set before Begin runs, so each line is logged and begun once.
  if (m_begun) return Continue(line);
  m_begun = true;
  m_step = 0;
  Engine::Log::Info("[Script] " + m_script.file + ":" + std::to_string(line.number) + ": " + line.source);
  return Begin(line);
}

// Returns Progress::Fail so that callers can report and leave in one statement.
ScriptRunner::Progress ScriptRunner::Fail(std::string reason) {
  // With the index past the end, the last line's number is used, or 0 for a script without lines,
  // as when Abandon is called before the first tick of an empty script.
  const int number = m_index < m_script.lines.size()
                         ? m_script.lines[m_index].number
                         : (m_script.lines.empty() ? 0 : m_script.lines.back().number);
  m_failure = m_script.file + ":" + std::to_string(number) + ": " + reason;
  // The host may have switched logging off; a failure is always reported.
  if (Engine::Log::IsEnabled()) {
    Engine::Log::Error(m_failure);
  } else {
    std::fprintf(stderr, "%s\n", m_failure.c_str());
  }
  // Let go of a held pointer, so nothing stays pressed behind the failure.
  if (m_hand && m_hand->Holding()) m_hand->Release();
  // Finish destroys the hand, so the release above has to come first.
  Finish(RunStatus::Failed);
  return Progress::Fail;
}

void ScriptRunner::Finish(RunStatus status) {
  m_status = status;
  // The solver was built on the hand, so it goes first.
  m_solve.reset();
  m_hand.reset();
  // The hook stays until the destructor: this may run inside it, and a finished runner's
  // tick does nothing.
  if (m_quitWhenDone) Engine::App::Quit();
}

// Reference points need no lookup and may lie off the screen; a node must be visible. The position
// is taken once, so a node that moves afterwards is not followed. On failure the reason is left in
// m_reason.
bool ScriptRunner::Resolve(const Point& point, Vector2& out) {
  if (!point.isNode) {
    out = ReferenceToScreen(point.reference);
    return true;
  }
  SceneObject* node = FindNode(point.node, NodeNeed::Visible);
  if (!node) {
    m_reason = Missing(point.node, NodeNeed::Visible);
    return false;
  }
  out = ScreenCenter(*node);
  return true;
}

ScriptRunner::Progress ScriptRunner::Begin(const Line& line) {
  using Engine::Log;
  switch (line.command) {
    case Command::Frames:
      // Continue first counts down in the next frame, so "frames 1" ends one frame after it began.
      m_count = line.frames;
      return Progress::Wait;
    case Command::Wait:
      // Counted in game time, unlike the time-outs below. A wait of 0 seconds finishes in the same
      // frame.
      m_deadline = Engine::Time::GameTime() + line.seconds;
      return line.seconds <= 0.0 ? Progress::Done : Progress::Wait;
    case Command::UntilView:
    case Command::UntilNode:
    case Command::UntilText:
      // Time-outs run on real time, so a paused game (time scale 0) still times out.
      m_deadline = Engine::Time::RealtimeSinceStartup() + line.seconds;
      // The first look happens at once, so a condition that already holds costs no frame.
      return UntilMet(line) ? Progress::Done : Progress::Wait;
    case Command::Click:
      return BeginClick(line);
    case Command::Tap:
    case Command::Drag:
      return BeginPointer(line);
    case Command::Solve:
      return BeginSolve();
    case Command::Level:
      return BeginLevel(line);
    case Command::ExpectView: {
      const Tessera::EViewState state = ViewState(line.name);
      // Compares the state of this moment; waiting for a view to open is the job of until-view.
      if (state == line.state) return Progress::Done;
      return Fail(line.name + " is " + Tessera::ToString(state) + ", not " + Tessera::ToString(line.state));
    }
    case Command::ExpectText:
      return CheckText(line, false);
    case Command::ExpectTextContains:
      return CheckText(line, true);
    case Command::ExpectNode:
      if (FindNode(line.node, NodeNeed::Visible)) return Progress::Done;
      return Fail(Missing(line.node, NodeNeed::Visible));
    case Command::ExpectNoNode:
      // Passes both when the matching nodes are hidden and when the path matches nothing at all.
      // The message gives the full path of the node found, which may be longer than the path in
      // the script.
      if (SceneObject* node = FindNode(line.node, NodeNeed::Visible)) {
        return Fail(Quoted(node->Path()) + " is visible");
      }
      return Progress::Done;
    case Command::ExpectPref:
      return CheckPref(line);
    case Command::Type:
      return TypeText(line);
    case Command::Screenshot:
      if (Engine::UiSystem::SaveScreenshot(line.name)) return Progress::Done;
      return Fail("the screenshot " + Quoted(line.name) + " could not be written");
    case Command::Back:
      InjectedInput::Back();
      // Continue's default case ends the command in the next frame.
      return Progress::Wait;
    case Command::Host: {
      std::string error;
      if (DevHost::Host::SetSetting(line.name, line.text, &error)) return Progress::Done;
      return Fail("the host refused the setting: " + (error.empty() ? line.name : error));
    }
    case Command::Clock:
      if (!DevHost::Host::IsRunning()) return Fail("devhost is not running, so its clock cannot move");
      DevHost::Host::MoveClock(line.clockSeconds);
      return Progress::Done;
    case Command::Log:
      Log::Info("[Script] " + line.text);
      return Progress::Done;
    case Command::Seed:
      // The chests' cash plan is the game's own random choice that decides a payment.
      Tessera::TreasureModel::Instance().SetRandomSeed(line.seed);
      return Progress::Done;
  }
  // Each case above returns, so this is reached only by a command without a case. Leaving out a
  // default label lets compilers warn about a missing one.
  return Fail("this command cannot run");
}

ScriptRunner::Progress ScriptRunner::Continue(const Line& line) {
  switch (line.command) {
    case Command::Frames:
      return --m_count <= 0 ? Progress::Done : Progress::Wait;
    case Command::Wait:
      // The small tolerance absorbs rounding in the summed frame times, so a deadline missed by a
      // hair does not cost another frame.
      return Engine::Time::GameTime() + 1e-9 >= m_deadline ? Progress::Done : Progress::Wait;
    case Command::UntilView:
    case Command::UntilNode:
    case Command::UntilText:
      // Checked before the deadline, so a condition that comes true in the last frame still
      // counts.
      if (UntilMet(line)) return Progress::Done;
      if (Engine::Time::RealtimeSinceStartup() >= m_deadline) return Fail(UntilFailure(line));
      return Progress::Wait;
    case Command::Click:
    case Command::Tap:
      // Pressed in the frame before; release now, then give the release a frame.
      if (m_step++ == 0) {
        // A click or tap thus spans three turns: press in Begin, release here, done in the next
        // frame.
        InjectedInput::Up(m_from, FINGER);
        return Progress::Wait;
      }
      return Progress::Done;
    case Command::Drag:
      // Step runs from 1 to m_count, so the first move already leaves the start and the last one,
      // with t = 1, lands on the target.
      if (m_step < m_count) {
        ++m_step;
        const float t = static_cast<float>(m_step) / static_cast<float>(m_count);
        InjectedInput::Move(m_from + (m_to - m_from) * t, FINGER);
        return Progress::Wait;
      }
      // Step equals m_count once after the last move. The release gets a frame of its own, and the
      // increment makes the next turn fall through to Done.
      if (m_step++ == m_count) {
        InjectedInput::Up(m_to, FINGER);
        return Progress::Wait;
      }
      return Progress::Done;
    case Command::Solve: {
      // Tested before Next, because the hand was built on the board and must not be used once the
      // board is gone.
      if (!m_board) return Fail("the board went away before the level was solved");
      if (m_solve->Next()) return Progress::Wait;
      // Next returns false both at the end and on an error; the error text tells them apart.
      if (!m_solve->Error().empty()) return Fail("solve: " + m_solve->Error());
      Tessera::Blocks::GameArea* board = m_board.Get();
      m_solve.reset();
      m_hand.reset();
      // activeLevelData still being set means the level is unfinished even though the solver has
      // no more moves.
      if (board->activeLevelData) return Fail("every shape was placed but the level did not complete");
      return Progress::Done;
    }
    default:
      // Commands that wait one frame for their input to be handled.
      return Progress::Done;
  }
}

// Stricter than a tap on the same node: the press is made only if a raycast at the node's centre
// reaches it.
ScriptRunner::Progress ScriptRunner::BeginClick(const Line& line) {
  SceneObject* node = FindNode(line.node, NodeNeed::Visible);
  if (!node) return Fail(Missing(line.node, NodeNeed::Visible));
  m_from = ScreenCenter(*node);
  // A finger at that point must reach the node: nothing may lie over it.
  Engine::RaycastResult hit;
  if (!Engine::UiSystem::Raycast(m_from, hit) || !hit.object) {
    return Fail(Quoted(node->Path()) + " takes no touch at " + PointText(m_from) +
                " (nothing there is a touch target)");
  }
  // The hit may be the node itself, something inside it such as a button's label, or an ancestor,
  // as when the script names the label and the button takes the touch. Anything else counts as a
  // cover.
  if (hit.object != node && !hit.object->IsDescendantOf(node) && !node->IsDescendantOf(hit.object)) {
    return Fail(Quoted(node->Path()) + " is covered by " + Quoted(hit.object->Path()) + " at " +
                PointText(m_from));
  }
  InjectedInput::Down(m_from, FINGER);
  return Progress::Wait;
}

ScriptRunner::Progress ScriptRunner::BeginPointer(const Line& line) {
  if (!Resolve(line.from, m_from)) return Fail(m_reason);
  if (line.command == Command::Drag) {
    // Both ends are resolved before the press, so a missing target fails with nothing held down.
    if (!Resolve(line.to, m_to)) return Fail(m_reason);
    // One move a frame; at least two, so the press is lifted past the drag threshold first.
    const double frames = line.seconds * static_cast<double>(Engine::App::TargetFrameRate());
    // The default 0.3 s at a target of 60 frames per second gives 18 moves, and a drag of 0 s
    // gives 2. The count follows the target rate, so a slower game takes longer over it.
    m_count = std::max(2, static_cast<int>(std::lround(frames)));
  }
  InjectedInput::Down(m_from, FINGER);
  return Progress::Wait;
}

ScriptRunner::Progress ScriptRunner::BeginSolve() {
  Tessera::Blocks::GameArea* board = PlayingBoard();
  if (!board) return Fail("no level is being played (no board with an unfinished level)");
  m_board = board;
  // The order matters: the hand works on the board and the solver works on the hand.
  m_hand = std::make_unique<BoardHand>(*board, FINGER);
  m_solve = std::make_unique<SolveDrags>(*m_hand);
  // The first move starts in this frame. False without an error means there was nothing to do, and
  // the command is done.
  if (m_solve->Next()) return Progress::Wait;
  if (!m_solve->Error().empty()) return Fail("solve: " + m_solve->Error());
  return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::BeginLevel(const Line& line) {
  auto* lab = Engine::World::FindObjectOfType<Tessera::Blocks::PuzzleLab>();
  if (!lab) return Fail("level works in the puzzle lab only (quillet --scene PuzzleLab)");
  const auto& levels = lab->Levels();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The name must equal the lab's entry exactly. After Play the command waits a frame before the
    // next line runs.
    if (levels[i].file == line.name) {
      lab->Play(static_cast<int>(i));
      return Progress::Wait;
    }
  }
  return Fail("the lab has no level file " + Quoted(line.name));
}

ScriptRunner::Progress ScriptRunner::CheckText(const Line& line, bool contains) {
  // Active is enough here, so a text can be checked while its node is faded out or off screen,
  // where expect-node would fail.
  SceneObject* node = FindNode(line.node, NodeNeed::Active);
  if (!node) return Fail(Missing(line.node, NodeNeed::Active));
  const std::string* shown = ShownText(*node);
  if (!shown) return Fail(Quoted(node->Path()) + " shows no text");
  if (TextMatches(*shown, line.text, contains)) return Progress::Done;
  return Fail(Quoted(node->Path()) + " shows " + Quoted(Engine::RichText::StripTags(*shown)) +
              (contains ? ", without " : ", not ") + Quoted(line.text));
}

ScriptRunner::Progress ScriptRunner::CheckPref(const Line& line) {
  const std::string value = ReadPref(line.pref);
  // Plain comparison works because the parser has already brought the expected value into
  // ReadPref's form.
  if (value == line.text) return Progress::Done;
  return Fail(line.pref.name + " is " + Quoted(value) + ", not " + Quoted(line.text));
}

ScriptRunner::Progress ScriptRunner::TypeText(const Line& line) {
  SceneObject* focused = Engine::EventSystem::Selected();
  // Checked first because the text is injected without naming a receiver; with no text handler
  // selected the command fails and sends nothing.
  if (!focused || !focused->GetComponent<Engine::ITextInputHandler>()) {
    return Fail("no input field has the focus (click one first)");
  }
  InjectedInput::Text(line.text);
  return Progress::Wait;
}

// Shared by Begin and Continue, so the first look and the later ones apply the same test.
bool ScriptRunner::UntilMet(const Line& line) const {
  switch (line.command) {
    case Command::UntilView:
      return ViewState(line.name) == Tessera::EViewState::Open;
    case Command::UntilNode:
      return FindNode(line.node, NodeNeed::Visible) != nullptr;
    case Command::UntilText: {
      const SceneObject* node = FindNode(line.node, NodeNeed::Active);
      // A node that is absent, inactive or without text counts as not met yet, so the script may
      // name a node that appears later.
      const std::string* shown = node ? ShownText(*node) : nullptr;
      return shown && TextMatches(*shown, line.text, false);
    }
    default:
      return true;
  }
}

std::string ScriptRunner::UntilFailure(const Line& line) const {
  char seconds[32];
  // %g drops trailing zeros, so the default prints as "30".
  std::snprintf(seconds, sizeof seconds, "%g", line.seconds);
  const std::string within = std::string(" within ") + seconds + " s";
  switch (line.command) {
    case Command::UntilView:
      return line.name + " did not open" + within + " (it is " + Tessera::ToString(ViewState(line.name)) +
             ")";
    case Command::UntilNode:
      return Quoted(line.node.text) + " did not become visible" + within;
    // Reached for until-text. The node is looked up again, so the message shows its text at the
    // moment of the time-out; without an active node or a text that part is left out.
    default: {
      const SceneObject* node = FindNode(line.node, NodeNeed::Active);
      const std::string* shown = node ? ShownText(*node) : nullptr;
      return Quoted(line.node.text) + " did not show " + Quoted(line.text) + within +
             (shown ? " (it shows " + Quoted(Engine::RichText::StripTags(*shown)) + ")" : "");
    }
  }
}

}  // namespace Desktop::Script
