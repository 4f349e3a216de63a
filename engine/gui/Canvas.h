// Canvas: the root of a drawn UI tree. A root canvas in a screen-space mode drives
// its own rectangle so it covers the screen: size = screen / scale factor, pivot at
// its centre, local scale = scale factor (overlay) or scale factor / pixels per unit
// (through a camera, placed at the camera's position). World-space canvases keep
// the rectangle their template gives them and are seen through their camera.
//
// Draw order: canvases by mode (camera and world space first, overlay last), then
// sorting order, then hierarchy order; within a canvas, hierarchy order (later
// siblings on top). A nested canvas is part of its parent canvas unless it overrides
// sorting, in which case it is drawn (and hit) as its own layer at its own order.
// Canvases register with the UI system while enabled; the first one installs it.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class CanvasScaler;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  Canvas();

  // Nested canvases report the mode and camera of their root canvas.
  RenderMode GetRenderMode() const;
  void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
  int SortingOrder() const;
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  bool OverrideSorting() const { return m_overrideSorting; }
  void SetOverrideSorting(bool on) { m_overrideSorting = on; }

  // The camera the canvas is seen through; null for an overlay canvas.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);

  // Screen pixels per UI unit from the canvas scaler (1 without one).
  float ScaleFactor() const;
  bool IsRootCanvas() const;
  Canvas* RootCanvas() const;
  // Root canvases and canvases that override sorting are drawn as their own layer.
  bool IsLayer() const { return IsRootCanvas() || m_overrideSorting; }

  // Applies the screen size and scale to a root canvas's rectangle (the UI system
  // calls this every frame before layout; it changes nothing when nothing changed).
  void UpdateRootRect();

  // The first canvas on the object or above it; null when there is none.
  static Canvas* GetCanvas(const SceneObject* object);
  // The camera of that canvas; null with no canvas or for an overlay canvas.
  static Camera* GetCanvasCamera(const SceneObject* object);

  // "renderMode": "ScreenSpaceOverlay" | "ScreenSpaceCamera" | "WorldSpace",
  // "sortingOrder": n, "overrideSorting": bool, "camera": path in the template or
  // the name of a scene object that carries a Camera.
  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(SceneObject& root) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
  int m_sortingOrder = 0;
  bool m_overrideSorting = false;
  std::string m_cameraName;
  mutable Ref<Camera> m_camera;
  mutable bool m_cameraSearched = false;
};

}  // namespace Engine
