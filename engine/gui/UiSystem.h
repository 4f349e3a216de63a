// UiSystem: the per-frame passes of the UI, installed into the app loop the first
// time a Canvas wakes (and removed at shutdown):
//   input phase   screen size from the window; queued input (EventSystem)
//   layout phase  root canvas rectangles from the screen and scaler, then every
//                 enabled LayoutController, parents first
//   render phase  (with a window) the draw list is built and drawn
// It keeps the enabled canvases and layout controllers in vectors that only change
// when components are enabled or disabled; a frame allocates nothing.
//
// Draw order and hits: canvas layers (see Canvas.h) in order; within a layer,
// depth-first in sibling order, so later siblings draw over earlier ones. A raycast
// returns the topmost raycast-target graphic under a screen point, skipping inactive
// objects, disabled graphics, subtrees under a CanvasGroup that does not block
// raycasts, and points outside an enclosing Mask.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class Camera;
class Graphic;
class LayoutController;
class SceneObject;
class DrawList;

struct RaycastResult {
  SceneObject* object = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  const Camera* camera = nullptr;
};

class UiSystem {
 public:
  static void EnsureInstalled();
  static bool IsInstalled();
  // Removes the hooks and forgets everything (the app's shutdown calls it).
  static void Shutdown();

  static void RegisterCanvas(Canvas* canvas);
  static void UnregisterCanvas(Canvas* canvas);
  static void RegisterLayoutController(LayoutController* controller);
  static void UnregisterLayoutController(LayoutController* controller);

  // Canvas layers in draw order (bottom first), as of the last sort.
  static const std::vector<Canvas*>& Layers();
  // Screen size, root canvases and layout controllers (the layout phase).
  static void RunLayout();
  // The frame's draw list, rebuilt now.
  static DrawList& BuildDrawList();
  // Topmost raycast target at a screen point; false when there is none.
  static bool Raycast(Vector2 screen, RaycastResult& out);

  // Renders the UI with SDL's software renderer into a surface of the screen's size
  // and writes it as PNG. Works with or without a window. False (logged) on failure.
  static bool SaveScreenshot(const std::string& path);

  // What the renderer clears the frame to before drawing.
  static void SetClearColor(Color c);
  static Color ClearColor();
};

}  // namespace Engine
