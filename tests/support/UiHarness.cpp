/*
 * Drives a UI without a window: screen points become SDL finger events for the EventSystem, and
 * frames are stepped between them so that a press, its moves and its release arrive in separate
 * frames. Nodes are looked up by path from the World's roots, and the centre of a node's rectangle
 * gives the point to touch. The screen size set in SetUp must be in place before touches are sent,
 * since they are scaled by it.
 */
#include "support/UiHarness.h"

#include <SDL.h>

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Screen.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiComponents.h"
#include "engine/gui/UiSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#ifndef QUILLET_SOURCE_DIR
#define QUILLET_SOURCE_DIR "."
#endif

using namespace Engine;

namespace {
// SDL gives finger positions as fractions of the window from the top-left, so pixels are divided
// by the screen size and y is flipped: (540, 480) on a 1080 x 1920 screen becomes (0.5, 0.75).
void SendFinger(Uint32 type, Vector2 screen, int finger) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger + 1;
  e.tfinger.x = screen.x / static_cast<float>(Screen::Width());
  e.tfinger.y = 1.f - screen.y / static_cast<float>(Screen::Height());
  EventSystem::HandleSdlEvent(e);
}
}  // namespace

std::string UiHarness::SourceContent() {
  return std::string(QUILLET_SOURCE_DIR) + "/content";
}

void UiHarness::SetUp() {
  EngineFixture::SetUp();
  Resources::SetContentRoot(SourceContent());
  Screen::SetSize(REFERENCE_WIDTH, REFERENCE_HEIGHT);
  RegisterUiComponents();
}

void UiHarness::TearDown() {
  EngineFixture::TearDown();
}

// Roots being destroyed are skipped, so a path finds the replacement of a root that is on its way
// out. The first live root of that name decides: if the rest of the path is not below it, later
// roots of the same name are not tried.
SceneObject* UiHarness::Find(const std::string& path) const {
  auto slash = path.find('/');
  std::string root = path.substr(0, slash);
  for (SceneObject* r : World::Roots()) {
    if (r->Name() == root && !r->IsDestroying()) {
      return slash == std::string::npos ? r : r->Find(path.substr(slash + 1));
    }
  }
  return nullptr;
}

std::string UiHarness::TextOf(const std::string& path) const {
  SceneObject* o = Find(path);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  return t ? t->GetText() : std::string();
}

bool UiHarness::IsActive(const std::string& path) const {
  SceneObject* o = Find(path);
  return o && o->ActiveInHierarchy();
}

Vector2 UiHarness::CenterOf(const SceneObject* object) {
  if (!object) return {};
  Vector2 world = object->Rect().TransformPoint(object->Rect().GetRect().Center());
  return RectUtility::WorldToScreenPoint(Canvas::GetCanvasCamera(object), world);
}

// EXPECT_NE records the failure but lets the test run on, so a null object still reaches the other
// overload, which answers with a default point.
Vector2 UiHarness::CenterOf(const std::string& path) const {
  SceneObject* o = Find(path);
  EXPECT_NE(o, nullptr) << "no node " << path;
  return CenterOf(o);
}

void UiHarness::Down(Vector2 screen, int finger) {
  SendFinger(SDL_FINGERDOWN, screen, finger);
}
void UiHarness::Move(Vector2 screen, int finger) {
  SendFinger(SDL_FINGERMOTION, screen, finger);
}
void UiHarness::Up(Vector2 screen, int finger) {
  SendFinger(SDL_FINGERUP, screen, finger);
}

void UiHarness::Tap(Vector2 screen, int finger) {
  Down(screen, finger);
  Step();
  Up(screen, finger);
  Step();
}

void UiHarness::Drag(Vector2 from, Vector2 to, int steps, int finger) {
  Down(from, finger);
  Step();
  // Counting from 1 to steps makes the last move land exactly on the target; with 8 steps the
  // first is an eighth of the way. With 0 steps there is no move, only the release at the target.
  for (int i = 1; i <= steps; ++i) {
    Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
    Step();
  }
  Up(to, finger);
  Step();
}

void UiHarness::PressBack() { EventSystem::InjectKey(Key::Back); }

Canvas* UiHarness::MakeCanvas(const std::string& name, int sortingOrder) {
  SceneObject* o = SceneObject::Create(name);
  auto* canvas = o->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  o->AddComponent<CanvasScaler>();
  canvas->UpdateRootRect();
  return canvas;
}

SceneObject* UiHarness::MakeRect(const std::string& name, SceneObject* parent, Vector2 size,
                                 Vector2 position) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->Rect().SetSizeDelta(size);
  o->Rect().SetAnchoredPosition(position);
  return o;
}

bool UiHarness::Screenshot(const std::string& file) {
  return UiSystem::SaveScreenshot(file);
}
