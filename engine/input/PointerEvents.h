// PointerEvents: what components implement to receive pointer input, and the event
// data they get. A component on the object under the pointer (or on one of its
// ancestors: the event goes to the nearest object that has a handler for it)
// implements any of these interfaces.
//
// The event data is transient: it lives for the duration of the call; do not keep
// a reference or pointer to it (copy the fields you need).
#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;
class Camera;

struct PointerEventData {
  int pointerId = 0;                         // -1 for the mouse, 0.. for touches (in order of touching)
  Vector2 position;                          // screen pixels from the bottom-left
  Vector2 delta;                             // since the previous event of this pointer
  Vector2 pressPosition;                     // where it went down
  Vector2 scrollDelta;                       // mouse wheel (scroll events only)
  SceneObject* hit = nullptr;                // topmost raycast target under the pointer now
  SceneObject* pointerPress = nullptr;       // the object that got the press (or will get the click)
  SceneObject* pointerDrag = nullptr;        // the object receiving drags
  const Camera* pressEventCamera = nullptr;  // camera of the canvas hit at the press (null: overlay)
  const Camera* eventCamera = nullptr;       // camera of the canvas hit now
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  // A handler may mark the event used; the dispatcher stops bubbling scroll events.
  bool used = false;
  void Use() { used = true; }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Sent at the press to the object that would receive drags (before any drag).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
// Drags are routed to the nearest object with an IDragHandler.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
// Keyboard text for the selected object (EventSystem::SetSelected), e.g. input fields.
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(const char* utf8) = 0;
  // Editing keys: SDL key codes (backspace, delete, return, left, right, home, end).
  virtual void OnKeyDown(std::int32_t sdlKeycode) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace Engine
