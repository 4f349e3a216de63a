/*
 * Finds which canvas governs an object, and fits a root canvas's rectangle to the screen. Lookups
 * climb the parents and read the canvas slot on each rectangle, which Awake fills and OnDestroy
 * clears. Mode, camera and scale come from the topmost enabled canvas, so a nested canvas's own
 * settings for these have no effect while it is nested.
 */
#include "engine/gui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/gui/Camera.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/Screen.h"
#include "engine/gui/UiSystem.h"
#include "engine/scene/World.h"

namespace Engine {

Canvas::Canvas() {
  SetReceivesUpdates(false);
}

Canvas* Canvas::GetCanvas(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    if (Canvas* c = o->Rect().CanvasComponent(); c && c->Enabled()) return c;
  }
  // Not yet awake (inactive): fall back to a component search.
  return object ? object->GetComponentInParent<Canvas>() : nullptr;
}

Camera* Canvas::GetCanvasCamera(const SceneObject* object) {
  Canvas* c = GetCanvas(object);
  if (!c || c->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
  return c->WorldCamera();
}

bool Canvas::IsRootCanvas() const {
  // Disabled canvases are passed over, so a nested canvas becomes a root when the canvases above
  // it are disabled.
  for (const SceneObject* o = Owner() ? Owner()->Parent() : nullptr; o; o = o->Parent()) {
    if (Canvas* c = o->Rect().CanvasComponent(); c && c->Enabled()) return false;
  }
  return true;
}

Canvas* Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const SceneObject* o = Owner() ? Owner()->Parent() : nullptr; o; o = o->Parent()) {
    // Keeps climbing after a match, unlike GetCanvas, so the topmost enabled canvas wins and not
    // the nearest.
    if (Canvas* c = o->Rect().CanvasComponent(); c && c->Enabled()) root = c;
  }
  return const_cast<Canvas*>(root);
}

RenderMode Canvas::GetRenderMode() const {
  const Canvas* root = RootCanvas();
  return root->m_renderMode;
}

int Canvas::SortingOrder() const {
  if (m_overrideSorting || IsRootCanvas()) return m_sortingOrder;
  return RootCanvas()->m_sortingOrder;
}

Camera* Canvas::WorldCamera() const {
  const Canvas* root = RootCanvas();
  if (root != this) return root->WorldCamera();
  if (Camera* cam = m_camera.Get()) return cam;
  // The search by name runs once, on first need, and the flag is set before the result is known,
  // so a failed search is not repeated every frame.
  if (!m_cameraSearched && !m_cameraName.empty()) {
    m_cameraSearched = true;
    if (SceneObject* o = World::FindObject(m_cameraName)) m_camera = o->GetComponent<Camera>();
  }
  return m_camera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
  m_camera = camera;
  // Marks the search as done so that a camera set here, even null, is not replaced by the one
  // named in the template.
  m_cameraSearched = true;
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  if (CanvasScaler* scaler = root->GetComponent<CanvasScaler>()) return scaler->ComputeScaleFactor();
  return 1.f;
}

void Canvas::UpdateRootRect() {
  if (!IsRootCanvas() || m_renderMode == RenderMode::WorldSpace) return;
  RectTransform& r = Rect();
  float scale = ScaleFactor();
  if (scale <= 1e-6f) scale = 1e-6f;
  Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  r.SetAnchors({0.f, 0.f}, {0.f, 0.f});
  r.SetPivot({0.5f, 0.5f});
  // The size is divided by the scale that the local scale multiplies back: a 1920x1080 screen at
  // scale 1.5 gives 1280x720 units.
  r.SetSizeDelta(screen / scale);
  r.SetLocalRotationZ(0.f);
  Camera* cam = m_renderMode == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
  if (cam) {
    // The camera multiplies by its pixels per unit when drawing, so that is divided out here: at
    // scale 1.5 and 2 pixels per unit, s is 0.75.
    float s = scale / cam->PixelsPerUnit();
    r.SetLocalScale(Vector3(s, s, 1.f));
    // The root has no parent rectangle, so the anchored position is the position.
    r.SetAnchoredPosition(cam->position);
  } else {
    r.SetLocalScale(Vector3(scale, scale, 1.f));
    r.SetAnchoredPosition(screen * 0.5f);
  }
}

void Canvas::Configure(const nlohmann::json& fields) {
  Json::ReadEnum(fields, "renderMode", m_renderMode,
                 {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
  Json::Read(fields, "sortingOrder", m_sortingOrder);
  Json::Read(fields, "overrideSorting", m_overrideSorting);
  Json::Read(fields, "camera", m_cameraName);
}

void Canvas::ResolveReferences(SceneObject& root) {
  if (m_cameraName.empty()) return;
  // A camera inside the template wins; otherwise it is looked up by name later.
  if (SceneObject* o = root.Find(m_cameraName)) {
    // If the object found has no Camera, nothing is marked as searched and WorldCamera still tries
    // the name.
    if (Camera* cam = o->GetComponent<Camera>()) SetWorldCamera(cam);
  }
}

void Canvas::Awake() {
  Rect().SetCanvasComponent(this);
  UiSystem::EnsureInstalled();
}

void Canvas::OnEnable() {
  UiSystem::RegisterCanvas(this);
}
void Canvas::OnDisable() {
  UiSystem::UnregisterCanvas(this);
}

void Canvas::OnDestroy() {
  UiSystem::UnregisterCanvas(this);
  // Clears the slot only while it still points here, so a canvas that has since taken it stays
  // registered.
  if (Owner() && Rect().CanvasComponent() == this) Rect().SetCanvasComponent(nullptr);
}

}  // namespace Engine
