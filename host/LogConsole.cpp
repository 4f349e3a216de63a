/*
 * Copies log lines into a ring of preallocated strings and shows them in a text panel. Awake
 * builds the panel and then subscribes Append to the log; Append only stores a line and marks the
 * text stale. LateUpdate joins the stored lines into one string for the label, so a burst of lines
 * costs one rebuild. OnDestroy ends the subscription and removes the panel.
 */
#include "host/LogConsole.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"

namespace {

// Of this height, twice the padding leaves 528 units for text, or 44 for each of the 12 lines.
constexpr float PANEL_HEIGHT = 560.f;
constexpr float PADDING = 16.f;
constexpr float FONT_SIZE = 28.f;
// The game's deep blue-violet, see-through so the screen below stays readable.
constexpr Engine::Color PANEL_COLOR{0.11f, 0.08f, 0.27f, 0.78f};

const char* Tag(Engine::LogLevel level) {
  switch (level) {
    case Engine::LogLevel::Info: return "[I] ";
    case Engine::LogLevel::Warning: return "[W] ";
    case Engine::LogLevel::Error: return "[E] ";
  }
  return "[?] ";
}

// Length of the longest prefix of text within limit bytes that ends on a character
// boundary (never inside a UTF-8 sequence), and before the first line break.
std::size_t CutLength(std::string_view text, std::size_t limit) {
  std::size_t n = text.find('\n');
  if (n == std::string_view::npos) n = text.size();
  if (n <= limit) return n;
  // Here the text is longer than limit, so text[n] is a valid read. With a three-byte character at
  // bytes 159 to 161 and a limit of 160, byte 160 is a continuation byte; n steps back to 159 and
  // the whole character is left out.
  n = limit;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0u) == 0x80u) --n;
  return n;
}

}  // namespace

void LogConsole::Awake() {
  Engine::SceneObject* canvasObject = Engine::SceneObject::Create("LogConsole", Owner());
  auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(SORTING_ORDER);
  canvasObject->AddComponent<Engine::CanvasScaler>();

  Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", canvasObject);
  panel->Rect().SetAnchors({0.f, 0.f}, {1.f, 0.f});
  panel->Rect().SetPivot({0.5f, 0.f});
  panel->Rect().SetSizeDelta({0.f, PANEL_HEIGHT});
  panel->Rect().SetAnchoredPosition({0.f, 0.f});
  auto* background = panel->AddComponent<Engine::Image>();
  background->SetColor(PANEL_COLOR);
  background->SetRaycastTarget(false);

  Engine::SceneObject* labelObject = Engine::SceneObject::Create("Lines", panel);
  labelObject->Rect().SetAnchors({0.f, 0.f}, {1.f, 1.f});
  labelObject->Rect().SetOffsetMin({PADDING, PADDING});
  labelObject->Rect().SetOffsetMax({-PADDING, -PADDING});
  auto* label = labelObject->AddComponent<Engine::Text>();
  label->SetFontSize(FONT_SIZE);
  label->SetColor(Engine::Color::White());
  label->SetAlignment(Engine::TextAnchor::LowerLeft);
  label->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(Engine::VerticalWrapMode::Truncate);
  // Log lines are shown as written, tags included.
  label->SetRichText(false);
  label->SetRaycastTarget(false);
  m_canvas = canvasObject;
  m_label = label;

  // Room for a full line plus its four-byte tag; the joined text below needs one byte more per
  // line for the break. New lines then reuse this storage.
  for (std::string& slot : m_lines) slot.reserve(MAX_LINE_BYTES + 4);
  m_shown.reserve(MAX_LINES * (MAX_LINE_BYTES + 5));
  // Subscribed last, when the slots and label are ready. The lambda holds this, so OnDestroy must
  // remove the sink.
  m_sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) { Append(level, line); });
}

void LogConsole::Append(Engine::LogLevel level, std::string_view line) {
  std::string& slot = m_lines[m_next];
  slot.assign(Tag(level));
  slot.append(line.substr(0, CutLength(line, MAX_LINE_BYTES)));
  m_next = (m_next + 1) % MAX_LINES;
  if (m_count < MAX_LINES) ++m_count;
  m_dirty = true;
}

void LogConsole::LateUpdate() {
  if (!m_dirty) return;
  m_dirty = false;
  m_shown.clear();
  // Index of the oldest line. After 5 lines m_next and m_count are both 5, which gives 0; after 14
  // lines m_next is 2 and m_count is 12, which gives 2, the slot to be overwritten next.
  const std::size_t first = (m_next + MAX_LINES - m_count) % MAX_LINES;
  for (std::size_t i = 0; i < m_count; ++i) {
    if (i > 0) m_shown.push_back('\n');
    m_shown.append(m_lines[(first + i) % MAX_LINES]);
  }
  if (Engine::Text* label = m_label.Get()) label->SetText(m_shown);
}

void LogConsole::OnDestroy() {
  Engine::Log::RemoveSink(m_sink);
  if (Engine::SceneObject* canvas = m_canvas.Get()) Engine::SceneObject::Destroy(canvas);
}
