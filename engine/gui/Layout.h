// Layout: the two sides of automatic layout.
//  - ILayoutElement: a component that knows the size it would like (Text, Image,
//    layout groups, LayoutElement). LayoutUtility asks the object's elements and
//    takes the one with the highest priority; an object without any reports its
//    current rectangle size.
//  - LayoutController: a component that sets its children's (or its own) rectangle
//    (grid and vertical layout groups, content size fitters). While enabled it is
//    registered with the UI system, which runs every controller once per frame in
//    the layout phase, parents before children (so a group sizes a child before the
//    child's own group lays out the grandchildren). Controllers use the rectangle
//    setters, which do nothing when a value is unchanged, so a settled layout
//    dirties nothing.
#pragma once
#include "engine/scene/Component.h"

namespace Engine {

class SceneObject;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight() = 0;
  virtual float MinWidth() { return 0.f; }
  virtual float MinHeight() { return 0.f; }
  virtual float FlexibleWidth() { return -1.f; }
  virtual float FlexibleHeight() { return -1.f; }
  // Higher wins when an object has several elements (LayoutElement overrides others).
  virtual int LayoutPriority() const { return 0; }
};

class LayoutUtility {
 public:
  static float PreferredWidth(SceneObject* object);
  static float PreferredHeight(SceneObject* object);
  static float MinWidth(SceneObject* object);
  static float MinHeight(SceneObject* object);
  static float FlexibleWidth(SceneObject* object);
  static float FlexibleHeight(SceneObject* object);
  // The chosen element, or null when the object has none enabled.
  static ILayoutElement* ElementOf(SceneObject* object);
};

class LayoutController : public Component {
 public:
  LayoutController() { SetReceivesUpdates(false); }
  // Sets the rectangles this controller is responsible for.
  virtual void DoLayout() = 0;
  // Run the layout now (e.g. before reading child positions in the same frame).
  void LayoutNow() { DoLayout(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Engine
