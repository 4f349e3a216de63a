// EventSystem: turns platform input into UI events.
//
// SDL events arrive through HandleSdlEvent (the app loop's event handler; tests call
// it with events they make, so injected input takes the same path). They are queued
// and processed at the start of the next frame's input phase, in order:
//  - mouse (left button; pointer id -1) and touches (ids 0, 1, ... in order of
//    touching) become pointer down / move / up at screen pixels from the bottom-left;
//    mouse events that SDL synthesises from touches (which == SDL_TOUCH_MOUSEID) are
//    dropped, or every drag on a phone would arrive twice;
//  - with multi-touch off, touches other than the first held one are ignored;
//  - the back key (Escape on desktop, AC_BACK on Android) is first offered to the
//    back-key consumers, newest first: something drawn over the whole game (the
//    host's video or advert) can take it. If none takes it, it sets BackKeyDown() for
//    that frame and calls the back-key listeners;
//  - other named keys (Keys.h) set KeyDown(key) for that frame, unless an object has
//    the keyboard focus: then text input and editing keys go to it (ITextInputHandler)
//    and typing a letter does not also act as that key elsewhere.
// Key presses from tests and scripts (InjectKey) join the same queue.
// Routing follows the usual retained-mode rules: the press goes to the nearest
// IPointerDownHandler above the topmost raycast target (else to the nearest click
// handler); drags to the nearest IDragHandler, beginning once the pointer moved
// DragThreshold pixels; when a drag begins on another object than the pressed one,
// the press gets its pointer up and no click follows; a click is sent on release
// when the press object is the click handler under the pointer again.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/input/Keys.h"

union SDL_Event;

namespace Engine {

class SceneObject;
struct PointerEventData;

class EventSystem {
 public:
  static void HandleSdlEvent(const SDL_Event& e);
  // Runs the queued input (the UI system calls it in the input phase).
  static void ProcessQueued();

  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);
  static float DragThreshold();
  static void SetDragThreshold(float pixels);

  // True during the frame in which the key went down; a held key's repeats do not
  // count again.
  static bool KeyDown(Key key);
  static bool BackKeyDown() { return KeyDown(Key::Back); }
  // Presses a key as the keyboard would: handled in the next input phase, after the
  // input already waiting.
  static void InjectKey(Key key);
  static int AddBackKeyListener(std::function<void()> listener);
  static void RemoveBackKeyListener(int id);
  // A consumer returns true to use the back key up: then BackKeyDown() stays false that
  // frame and no listener is called. Asked newest first, before the listeners.
  static int AddBackKeyConsumer(std::function<bool()> consumer);
  static void RemoveBackKeyConsumer(int id);

  // Keyboard focus (input fields). Selecting starts SDL text input on desktop.
  static void SetSelected(SceneObject* object);
  static SceneObject* Selected();

  // Pointers now held down, and the object under a pointer at its last event.
  static int PressedPointerCount();
  static bool IsPointerOverObject(int pointerId);

  // Forgets every pointer and listener (shutdown, tests).
  static void Reset();
};

}  // namespace Engine
