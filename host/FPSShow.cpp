/*
 * Counts frames against the real-time clock and writes the resulting rate into a label it builds
 * itself. Awake builds the canvas and label and shows a first 0.00, Start opens the measuring
 * window, and Update closes it and opens the next. ShowRate turns the last rate into text, and
 * OnDestroy removes the canvas.
 */
#include "host/FPSShow.h"

#include <charconv>

#include "engine/core/Time.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"

void FPSShow::Awake() {
  // No canvas scaler: the label is measured in screen pixels.
  Engine::SceneObject* canvasObject = Engine::SceneObject::Create("FPSShow", Owner());
  auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(SORTING_ORDER);
  Engine::SceneObject* labelObject = Engine::SceneObject::Create("Label", canvasObject);
  Engine::RectTransform& rect = labelObject->Rect();
  rect.SetAnchors({0.f, 1.f}, {0.f, 1.f});
  rect.SetPivot({0.f, 1.f});
  rect.SetSizeDelta({200.f, 200.f});
  rect.SetAnchoredPosition({0.f, 0.f});
  auto* label = labelObject->AddComponent<Engine::Text>();
  label->SetFontSize(40.f);
  label->SetColor({1.f, 0.f, 0.f, 1.f});
  label->SetAlignment(Engine::TextAnchor::UpperLeft);
  label->SetRichText(false);
  label->SetRaycastTarget(false);
  m_canvas = canvasObject;
  m_label = label;
  ShowRate();
}

void FPSShow::Start() {
  f_LastInterval = Engine::Time::RealtimeSinceStartup();
  i_Frames = 0;
}

void FPSShow::Update() {
  ++i_Frames;
  const double now = Engine::Time::RealtimeSinceStartup();
  if (now <= f_LastInterval + f_UpdateInterval) return;
  // The real elapsed time is the divisor, not the nominal interval: 31 frames in 0.52 s give
  // 59.62. With the default half second, the test above also keeps the divisor above zero.
  f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
  i_Frames = 0;
  f_LastInterval = now;
  ShowRate();
}

void FPSShow::OnDestroy() {
  if (Engine::SceneObject* canvas = m_canvas.Get()) Engine::SceneObject::Destroy(canvas);
}

void FPSShow::ShowRate() {
  Engine::Text* label = m_label.Get();
  if (!label) return;
  // " FPS:" and two decimals, written into a fixed buffer: no allocation per measurement.
  char text[32] = " FPS:";
  // Length of " FPS:", so the digits start on its terminating zero. Should they not fit in the
  // remaining 27 bytes, only the prefix is shown.
  constexpr int PREFIX = 5;
  const auto [end, ec] = std::to_chars(text + PREFIX, text + sizeof text, f_Fps, std::chars_format::fixed, 2);
  const std::size_t length = ec == std::errc() ? static_cast<std::size_t>(end - text) : PREFIX;
  label->SetText(std::string_view(text, length));
}
