// ScriptRunner: plays a parsed Script inside the real app loop, headless or in a
// window. It runs at the end of every frame (after layout and drawing, so node
// positions and screenshots show the frame the player saw) and goes through the lines
// in order: checks and settings finish in the frame they start, input commands send one
// event per frame through the event system, waits let frames pass. The first failed
// line stops the script with "FILE:LINE: reason".
//
// The runner must outlive its Start() until it has finished or is destroyed (the
// destructor unhooks it). With quitWhenDone the app quits as the script ends, passed or
// failed, and the program exits with ExitCode().
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/script/BoardHand.h"
#include "app/script/Script.h"
#include "engine/core/Object.h"

namespace Tessera::Blocks {
class GameArea;
}

namespace Desktop::Script {

enum class RunStatus { Running, Passed, Failed };

class ScriptRunner {
 public:
  explicit ScriptRunner(Script script, bool quitWhenDone = true);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Hooks into the frame loop; the first line runs at the end of the next frame.
  void Start();
  RunStatus Status() const { return m_status; }
  // "FILE:LINE: reason" once failed, else empty.
  const std::string& Failure() const { return m_failure; }
  // 0 once passed, 1 while running (not finished counts as failed) or once failed.
  int ExitCode() const { return m_status == RunStatus::Passed ? 0 : 1; }
  // The run stopped while the script was still running (window closed, --frames):
  // fails the current line with the reason.
  void Abandon(const std::string& reason);

  // The finger every injected pointer event uses (a touch, so a real mouse in a window
  // does not get in the way).
  static constexpr std::int64_t FINGER = 0;

 private:
  enum class Progress { Done, Wait, Fail };

  void Tick();
  Progress Advance(const Line& line);
  Progress Begin(const Line& line);
  Progress Continue(const Line& line);
  Progress Fail(std::string reason);
  void Finish(RunStatus status);

  Progress BeginClick(const Line& line);
  Progress BeginPointer(const Line& line);
  Progress BeginSolve();
  Progress BeginLevel(const Line& line);
  Progress CheckText(const Line& line, bool contains);
  Progress CheckPref(const Line& line);
  Progress TypeText(const Line& line);
  bool UntilMet(const Line& line) const;
  std::string UntilFailure(const Line& line) const;
  // Screen pixels of a point; false with m_reason set when a node is not there.
  bool Resolve(const Point& point, Engine::Vector2& out);

  Script m_script;
  bool m_quitWhenDone;
  int m_hook = 0;
  RunStatus m_status = RunStatus::Running;
  std::string m_failure;
  std::string m_reason;  // scratch for a failing resolve

  // The line being run and its progress.
  std::size_t m_index = 0;
  bool m_begun = false;
  int m_step = 0;
  int m_count = 0;
  double m_deadline = 0.0;
  Engine::Vector2 m_from, m_to;
  Engine::Ref<Tessera::Blocks::GameArea> m_board;
  std::unique_ptr<BoardHand> m_hand;
  std::unique_ptr<SolveDrags> m_solve;
};

}  // namespace Desktop::Script
