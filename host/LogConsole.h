// LogConsole: an in-game panel along the bottom of the screen showing the last log
// lines, for testers on a phone without a cable. Added to the host receiver when the
// host turns logging on. It reads the log through a sink (so it sees only what the log
// lets through) and builds its own overlay canvas as a child of its object; the panel
// never catches touches.
//
// Lines are kept in a fixed ring of slots, each cut to MAX_LINE_BYTES at a character
// boundary; the label is rebuilt once per frame at most, and only after new lines.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/gui/Text.h"
#include "engine/scene/Component.h"

class LogConsole : public Engine::Component {
 public:
  static constexpr std::size_t MAX_LINES = 12;
  static constexpr std::size_t MAX_LINE_BYTES = 160;
  // Just below the frame-rate label.
  static constexpr int SORTING_ORDER = 31999;

  // The lines shown, oldest first, one per line ("[E] ..." for errors).
  const std::string& Shown() const { return m_shown; }
  std::size_t LineCount() const { return m_count; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Append(Engine::LogLevel level, std::string_view line);

  std::array<std::string, MAX_LINES> m_lines;
  std::size_t m_next = 0;   // slot the next line goes to
  std::size_t m_count = 0;  // slots in use
  bool m_dirty = false;
  int m_sink = 0;
  std::string m_shown;
  Engine::Ref<Engine::SceneObject> m_canvas;
  Engine::Ref<Engine::Text> m_label;
};
