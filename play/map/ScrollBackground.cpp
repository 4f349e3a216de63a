/*
 * Keeps a few tall panels stacked behind a scrolling list by moving panels from one end of the
 * stack to the other. Configure stores the paths, ResolveReferences turns them into panels, and
 * Init then stacks them and starts listening, so it has to run after both. From there
 * RunBackground does the work, called by the scroll listener or by LateUpdate: it hands the view's
 * height above the content's bottom to Test, which moves panels and has top and bottom measured
 * again.
 */
#include "play/map/ScrollBackground.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {

void ScrollBackground::Configure(const nlohmann::json& fields) {
  Engine::Component::Configure(fields);
  auto it = fields.find("backgrounds");
  // Without the key the paths already held stay; a list replaces them.
  if (it == fields.end()) return;
  ENGINE_REJECT_IF(!it->is_array(), , "[ScrollBackground] Configure | \"backgrounds\" is not a list of paths");
  m_paths.clear();
  for (const auto& path : *it) {
    if (!path.is_string()) {
      Engine::Log::Warning("[ScrollBackground] Configure | a background path is not a text; left out");
      continue;
    }
    m_paths.push_back(path.get<std::string>());
  }
}

void ScrollBackground::ResolveReferences(Engine::SceneObject& root) {
  backgrounds.clear();
  for (const std::string& path : m_paths) {
    if (Engine::SceneObject* panel = FindReference(root, path, "backgrounds")) backgrounds.emplace_back(panel);
  }
}

// Can be called again, with another list or with null: the old listener is removed first, and null
// leaves cameraTrans empty, so RunBackground and LateUpdate return early.
void ScrollBackground::Init(Engine::ScrollRect* scroll) {
  titleHeight = TITLE_HEIGHT;
  if (Engine::ScrollRect* old = m_scroll.Get(); old && m_listener >= 0) old->OnValueChanged().Remove(m_listener);
  m_listener = -1;
  m_scroll = scroll;
  cameraTrans = scroll ? scroll->Content() : nullptr;
  index = 0;
  bottom = 0.f;
  // Four panels give 2500 * 3 = 7500; the empty check keeps the unsigned size() - 1 from wrapping
  // round.
  top = titleHeight * static_cast<float>(backgrounds.empty() ? 0 : backgrounds.size() - 1);
  // The panels start stacked from the content's bottom edge, whatever the template says.
  for (std::size_t i = 0; i < backgrounds.size(); ++i) SetPanelY(static_cast<std::int32_t>(i), titleHeight * static_cast<float>(i));
  // Makes the next LateUpdate place the scenery even if the content has not moved.
  m_haveLast = false;
  if (scroll) m_listener = scroll->OnValueChanged().Add([this](Engine::Vector2) { RunBackground(); });
}

float ScrollBackground::PanelY(std::int32_t i) const {
  const Engine::SceneObject* panel = backgrounds[static_cast<std::size_t>(i)].Get();
  return panel ? panel->Rect().AnchoredPosition().y : 0.f;
}

void ScrollBackground::SetPanelY(std::int32_t i, float y) {
  if (Engine::SceneObject* panel = backgrounds[static_cast<std::size_t>(i)].Get()) {
    panel->Rect().SetAnchoredPosition({panel->Rect().AnchoredPosition().x, y});
  }
}

void ScrollBackground::RunBackground() {
  Engine::SceneObject* content = cameraTrans.Get();
  if (!content) return;
  // A YMin of -3000 with the content at 1000 puts its bottom edge at -2000, so Test gets 2000.
  const float y = content->Rect().GetRect().YMin() + content->Rect().AnchoredPosition().y;
  m_lastY = content->Rect().AnchoredPosition().y;
  m_haveLast = true;
  Rect().SetAnchoredPosition({Rect().AnchoredPosition().x, y});
  Test(-y);
}

void ScrollBackground::Test(float bottomY) {
  const auto count = static_cast<std::int32_t>(backgrounds.size());
  if (count == 0) return;
  // A jump further than one panel (the locate animation towards a far level) moves
  // every panel by whole rings at once; one panel a frame would leave the view bare,
  // for thousands of frames on a long map.
  const float ring = titleHeight * static_cast<float>(count);
  if (ring > 0.f && (bottomY < bottom - titleHeight || bottomY > top + titleHeight)) {
    // With three panels the ring is 7500: from bottom 0, a bottomY of 22000 gives floor(2.93) *
    // 7500 = 15000, so the panels land on 15000, 17500 and 20000. Their order is unchanged, so
    // index still holds. As 22000 is above 20000, the step below then moves the lowest panel to
    // 22500.
    const float shift = std::floor((bottomY - bottom) / ring) * ring;
    for (std::int32_t i = 0; i < count; ++i) SetPanelY(i, PanelY(i) + shift);
    UpdateTopBottom();
  }
  if (bottomY < bottom) {
    // Adding count first keeps the remainder from going negative when index is 0.
    const std::int32_t highest = (index + count - 1) % count;
    SetPanelY(highest, PanelY(index) - titleHeight);
    index = (index + count - 1) % count;
    UpdateTopBottom();
  }
  if (bottomY > top) {
    const std::int32_t before = (index + count - 1) % count;
    SetPanelY(index, PanelY(before) + titleHeight);
    index = (index + 1) % count;
    UpdateTopBottom();
  }
}

void ScrollBackground::UpdateTopBottom() {
  const auto count = static_cast<std::int32_t>(backgrounds.size());
  if (count == 0) return;
  top = bottom = PanelY(0);
  for (std::int32_t i = 1; i < count; ++i) {
    const float y = PanelY(i);
    if (y > top) top = y;
    if (y < bottom) bottom = y;
  }
}

void ScrollBackground::LateUpdate() {
  // The locate animation moves the content without the scroll view; catch those moves too.
  const Engine::SceneObject* content = cameraTrans.Get();
  if (!content) return;
  const float y = content->Rect().AnchoredPosition().y;
  if (!m_haveLast || y != m_lastY) RunBackground();
}

void ScrollBackground::OnDestroy() {
  // The listener captures this, so it must not outlive the component.
  if (Engine::ScrollRect* scroll = m_scroll.Get(); scroll && m_listener >= 0) scroll->OnValueChanged().Remove(m_listener);
  m_listener = -1;
}

}  // namespace Tessera
