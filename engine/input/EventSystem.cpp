/*
 * Queues platform and injected input as plain records, then replays them in arrival order when
 * ProcessQueued runs. Pointer records update one slot per finger or mouse; an accepted down, move
 * or up raycasts the UI again and calls handler interfaces on the nearest object with an enabled
 * one. Key records go to the focused object or set this frame's key bits. The state sits in one
 * static without locking, so all calls belong on one thread. Handlers may destroy objects or
 * inject input while a record is processed, hence the Refs, the copies and the swapped queues.
 */
#include "engine/input/EventSystem.h"

#include <SDL.h>

#include <array>
#include <bitset>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/Screen.h"
#include "engine/gui/UiSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

enum class InputKind : std::uint8_t { Down, Move, Up, Wheel, Back, Text, Key };

// One record for all kinds, zeroed first and then filled only where its kind needs it. Text is
// held by value, because the SDL event may be gone by the time the queue runs.
struct QueuedInput {
  InputKind kind;
  bool touch;
  std::int64_t finger;
  Vector2 position;
  Vector2 wheel;
  std::int32_t key;  // SDL key code (0 for injected keys)
  Key named;
  bool repeat;
  char text[32];
};

constexpr int kMaxPointers = 10;

// State of one finger or the mouse between events. The Refs read as null once their object is
// destroyed, so each event fetches them anew. enter holds the object that was hit, not the handler
// found above it.
struct Pointer {
  bool active = false;
  bool touch = false;
  std::int64_t finger = 0;
  int id = 0;
  Vector2 position, pressPosition;
  Ref<SceneObject> press, drag, enter;
  const Camera* pressCamera = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
};

struct InputRoutingState {
  std::vector<QueuedInput> queue;
  std::vector<QueuedInput> processing;
  std::array<Pointer, kMaxPointers + 1> pointers;  // the last slot is the mouse
  bool multiTouch = true;
  float dragThreshold = 10.f;
  std::bitset<static_cast<std::size_t>(Key::Count)> keysDown;  // this frame
  std::vector<std::pair<int, std::function<void()>>> backListeners;
  std::vector<std::pair<int, std::function<bool()>>> backConsumers;
  int nextListener = 1;
  Ref<SceneObject> selected;
  Vector2 mouse;
};

InputRoutingState& InputRouting() {
  static InputRoutingState s;
  return s;
}

// Nearest object at or above start with an enabled component implementing I.
template <class I>
SceneObject* FindHandler(SceneObject* start) {
  // Disabled components are passed over, so an object whose only handler is off lets the event
  // reach its parents. A null start gives null.
  for (SceneObject* o = start; o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return o;
    }
  }
  return nullptr;
}

// Calls f on every enabled component of target implementing I; true if any.
template <class I, class F>
bool Execute(SceneObject* target, F&& f) {
  if (!target) return false;
  // Reads as null once the target is destroyed, which ends the loop before the component list is
  // touched again.
  Ref<SceneObject> guard(target);
  bool any = false;
  // Indexed, with the size read each time, since a handler may add or remove components and so
  // invalidate iterators.
  for (std::size_t i = 0; i < target->Components().size(); ++i) {
    Component* c = target->Components()[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<I*>(c)) {
      any = true;
      f(*h);
      if (!guard) break;  // destroyed at once from inside the handler
    }
  }
  return any;
}

// Only the nearest handler object gets the event; it is returned so that the caller can remember
// who took it.
template <class I, class F>
SceneObject* ExecuteHierarchy(SceneObject* start, F&& f) {
  SceneObject* target = FindHandler<I>(start);
  if (target) Execute<I>(target, f);
  return target;
}

// The mouse slot is returned even when its button is up, while a finger is found only while it is
// down; callers therefore check active as well.
Pointer* FindPointer(bool touch, std::int64_t finger) {
  InputRoutingState& s = InputRouting();
  if (!touch) return &s.pointers[kMaxPointers];
  for (int i = 0; i < kMaxPointers; ++i) {
    Pointer& p = s.pointers[static_cast<std::size_t>(i)];
    if (p.active && p.touch && p.finger == finger) return &p;
  }
  return nullptr;
}

int ActiveTouches() {
  int n = 0;
  for (int i = 0; i < kMaxPointers; ++i) n += InputRouting().pointers[static_cast<std::size_t>(i)].active ? 1 : 0;
  return n;
}

// A snapshot: changes made to p afterwards must be copied into e by hand, as PointerDown and
// PointerMove do.
void Fill(PointerEventData& e, const Pointer& p, Vector2 position, Vector2 delta, const RaycastResult& hit) {
  e.pointerId = p.id;
  e.position = position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  e.hit = hit.object;
  e.eventCamera = hit.camera;
  e.pressEventCamera = p.pressCamera;
  e.pointerPress = p.press.Get();
  e.pointerDrag = p.drag.Get();
  e.dragging = p.dragging;
  e.eligibleForClick = p.eligibleForClick;
}

// Sends exit before enter, and neither while the pointer stays within one handler's subtree: going
// from a button's label to its icon finds the button both times, so nothing is sent. Going from a
// child handler up to its parent handler sends the child's exit, but no enter to the parent, since
// the pointer came from below it.
void UpdateEnter(Pointer& p, SceneObject* now, PointerEventData& e) {
  SceneObject* before = p.enter.Get();
  SceneObject* target = FindHandler<IPointerEnterHandler>(now);
  SceneObject* exitTarget = FindHandler<IPointerExitHandler>(before);
  if (now == before) return;
  if (exitTarget && (!now || !(now == exitTarget || now->IsDescendantOf(exitTarget)))) {
    Execute<IPointerExitHandler>(exitTarget, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  }
  if (target && (!before || !(before == target || before->IsDescendantOf(target)))) {
    Execute<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
  }
  p.enter = now;
}

void PointerDown(Pointer& p, Vector2 position) {
  p.position = p.pressPosition = position;
  p.dragging = false;
  p.eligibleForClick = true;
  RaycastResult hit;
  UiSystem::Raycast(position, hit);
  p.pressCamera = hit.camera;
  PointerEventData e;
  Fill(e, p, position, Vector2(), hit);
  UpdateEnter(p, hit.object, e);
  // Pressing moves the keyboard focus to what was pressed (or clears it).
  SceneObject* selectable = FindHandler<ISelectHandler>(hit.object);
  if (selectable != InputRouting().selected.Get()) EventSystem::SetSelected(selectable);
  SceneObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(hit.object, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // Nobody took the press, but a click handler must still be remembered for PointerUp to compare
  // with.
  if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit.object);
  p.press = pressed;
  p.drag = FindHandler<IDragHandler>(hit.object);
  if (SceneObject* d = p.drag.Get()) {
    e.pointerPress = pressed;
    e.pointerDrag = d;
    Execute<IInitializePotentialDragHandler>(
        d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  }
}

void PointerMove(Pointer& p, Vector2 position) {
  Vector2 delta = position - p.position;
  p.position = position;
  RaycastResult hit;
  UiSystem::Raycast(position, hit);
  PointerEventData e;
  Fill(e, p, position, delta, hit);
  UpdateEnter(p, hit.object, e);
  SceneObject* drag = p.drag.Get();
  // Without a drag handler, moving only updates enter and exit; dragging stays false, so a release
  // back on the pressed object still clicks however far the pointer went.
  if (!drag) return;
  if (!p.dragging && (position - p.pressPosition).Length() >= InputRouting().dragThreshold) {
    // OnBeginDrag gets the whole way since the press, the OnDrag that follows in the same event
    // only the last step. With a threshold of 10, a press at x 100 followed by moves to 106 and
    // 112 begins the drag at the second move, with delta 12 for begin and 6 for drag.
    e.delta = position - p.pressPosition;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    p.dragging = true;
    e.dragging = true;
    e.delta = delta;
  }
  if (!p.dragging) return;
  if (SceneObject* press = p.press.Get(); press && press != drag) {
    // The drag belongs to someone else (a list under a button): the press ends here.
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    p.press.Reset();
    p.eligibleForClick = false;
    e.pointerPress = nullptr;
  }
  p.eligibleForClick = p.eligibleForClick && p.press.Get() != nullptr;
  // Fetched again, because the handlers above may have destroyed the drag object.
  if ((drag = p.drag.Get())) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void PointerUp(Pointer& p, Vector2 position) {
  Vector2 delta = position - p.position;
  p.position = position;
  RaycastResult hit;
  UiSystem::Raycast(position, hit);
  PointerEventData e;
  Fill(e, p, position, delta, hit);
  SceneObject* press = p.press.Get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // Looked up at the release point. A press taken by an object without a click handler of its own
  // never matches here, even when a parent has one.
  SceneObject* clickHandler = FindHandler<IPointerClickHandler>(hit.object);
  if (press && press == clickHandler && p.eligibleForClick && !p.dragging) {
    e.clickCount = 1;
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (SceneObject* drag = p.drag.Get(); drag && p.dragging) {
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  }
  // A finger that lifts leaves whatever it was over.
  if (p.touch) UpdateEnter(p, nullptr, e);
  p.press.Reset();
  p.drag.Reset();
  p.dragging = false;
  p.eligibleForClick = false;
}

void Wheel(Vector2 position, Vector2 amount) {
  RaycastResult hit;
  UiSystem::Raycast(position, hit);
  PointerEventData e;
  e.pointerId = -1;
  e.position = position;
  e.scrollDelta = amount;
  e.hit = hit.object;
  e.eventCamera = hit.camera;
  ExecuteHierarchy<IScrollHandler>(hit.object, [&](IScrollHandler& h) { h.OnScroll(e); });
}

Vector2 FromWindowPoints(int x, int y) {
  // Window points run down from the top; the result is pixels up from the bottom. At 2 pixels per
  // point and a height of 2000, (10, 20) becomes (20, 1960).
  float k = Screen::PixelsPerPoint();
  return Vector2(static_cast<float>(x) * k, static_cast<float>(Screen::Height()) - static_cast<float>(y) * k);
}

void Process(const QueuedInput& in) {
  InputRoutingState& s = InputRouting();
  switch (in.kind) {
    case InputKind::Down: {
      if (in.touch) {
        if (FindPointer(true, in.finger)) return;  // already down
        if (!s.multiTouch && ActiveTouches() > 0) return;
        int slot = -1;
        // Takes the lowest free slot, which is also the pointer id: with fingers 0 and 1 down,
        // lifting 0 lets the next touch be 0 again. An eleventh finger is ignored.
        for (int i = 0; i < kMaxPointers && slot < 0; ++i) {
          if (!s.pointers[static_cast<std::size_t>(i)].active) slot = i;
        }
        if (slot < 0) return;
        Pointer& p = s.pointers[static_cast<std::size_t>(slot)];
        p = Pointer{};
        p.active = true;
        p.touch = true;
        p.finger = in.finger;
        p.id = slot;
        PointerDown(p, in.position);
      } else {
        Pointer& p = s.pointers[kMaxPointers];
        if (p.active) return;
        // The mouse keeps its hover object after a release; carrying it over spares that object a
        // second enter on the next press.
        Ref<SceneObject> enter = p.enter;
        p = Pointer{};
        p.enter = enter;
        p.active = true;
        p.id = -1;
        PointerDown(p, in.position);
      }
      break;
    }
    case InputKind::Move: {
      Pointer* p = FindPointer(in.touch, in.finger);
      if (!in.touch) s.mouse = in.position;
      // A mouse with its button up sends no enter or exit; its position is only kept for the
      // wheel, whose records carry none.
      if (!p || !p->active) return;
      PointerMove(*p, in.position);
      break;
    }
    case InputKind::Up: {
      Pointer* p = FindPointer(in.touch, in.finger);
      if (!p || !p->active) return;
      PointerUp(*p, in.position);
      // Cleared last, so handlers called by PointerUp still find the pointer counted as pressed.
      p->active = false;
      break;
    }
    case InputKind::Wheel:
      Wheel(s.mouse, in.wheel);
      break;
    case InputKind::Back: {
      if (in.repeat) return;
      // Newest first: the overlay opened last lies on top. A copy, since a consumer may
      // remove itself (or close the panel that registered it).
      auto consumers = s.backConsumers;
      for (auto it = consumers.rbegin(); it != consumers.rend(); ++it) {
        if (it->second && it->second()) return;
      }
      // Set before the listeners run, so BackKeyDown() is already true inside them.
      s.keysDown.set(static_cast<std::size_t>(Key::Back));
      auto listeners = s.backListeners;  // a listener may remove itself
      for (auto& [id, fn] : listeners) fn();
      break;
    }
    case InputKind::Text:
      Execute<ITextInputHandler>(s.selected.Get(), [&](ITextInputHandler& h) { h.OnTextInput(in.text); });
      break;
    case InputKind::Key:
      // Having an enabled text handler is enough to keep the key out of keysDown, whatever the
      // handler does with it. Repeats are passed on too, so a held key can keep acting in a field.
      if (Execute<ITextInputHandler>(s.selected.Get(), [&](ITextInputHandler& h) { h.OnKeyDown(in.key); })) return;
      if (in.named != Key::None && !in.repeat) s.keysDown.set(static_cast<std::size_t>(in.named));
      break;
  }
}

// Input is handled in the UI system's input phase; a key pressed in a scene without any
// canvas yet must still be seen, and must not wait in the queue forever.
void Enqueue(const QueuedInput& in) {
  UiSystem::EnsureInstalled();
  InputRouting().queue.push_back(in);
}

}  // namespace

void EventSystem::HandleSdlEvent(const SDL_Event& e) {
  QueuedInput in{};
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      in.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputKind::Down : InputKind::Up;
      in.position = FromWindowPoints(e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      in.kind = InputKind::Move;
      in.position = FromWindowPoints(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      in.kind = InputKind::Wheel;
      in.wheel = Vector2(e.wheel.preciseX, e.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      in.kind = e.type == SDL_FINGERDOWN ? InputKind::Down
                : e.type == SDL_FINGERUP ? InputKind::Up
                                         : InputKind::Move;
      in.touch = true;
      in.finger = static_cast<std::int64_t>(e.tfinger.fingerId);
      // SDL gives finger positions as fractions from the top-left: (0.25, 0.25) on a 1000 by 2000
      // screen becomes (250, 1500).
      in.position = Vector2(e.tfinger.x * static_cast<float>(Screen::Width()),
                            (1.f - e.tfinger.y) * static_cast<float>(Screen::Height()));
      break;
    case SDL_KEYDOWN:
      in.key = e.key.keysym.sym;
      in.named = KeyFromSdlKeycode(in.key);
      in.repeat = e.key.repeat != 0;
      in.kind = in.named == Key::Back ? InputKind::Back : InputKind::Key;
      break;
    case SDL_TEXTINPUT:
      in.kind = InputKind::Text;
      std::memcpy(in.text, e.text.text, sizeof(in.text));
      in.text[sizeof(in.text) - 1] = '\0';
      break;
    default:
      return;
  }
  Enqueue(in);
}

void EventSystem::InjectKey(Key key) {
  if (key == Key::None || key == Key::Count) return;
  QueuedInput in{};
  in.kind = key == Key::Back ? InputKind::Back : InputKind::Key;
  in.named = key;
  Enqueue(in);
}

void EventSystem::ProcessQueued() {
  InputRoutingState& s = InputRouting();
  s.keysDown.reset();
  // Swap, so handlers that inject input (tests) queue it for the next frame.
  s.processing.clear();
  std::swap(s.processing, s.queue);
  for (const QueuedInput& in : s.processing) Process(in);
  s.processing.clear();
}

bool EventSystem::MultiTouchEnabled() {
  return InputRouting().multiTouch;
}
void EventSystem::SetMultiTouchEnabled(bool on) {
  InputRouting().multiTouch = on;
}
float EventSystem::DragThreshold() {
  return InputRouting().dragThreshold;
}
void EventSystem::SetDragThreshold(float pixels) {
  InputRouting().dragThreshold = pixels < 0.f ? 0.f : pixels;
}
bool EventSystem::KeyDown(Key key) {
  const auto index = static_cast<std::size_t>(key);
  // The range check comes before test(), which throws for an index outside the bitset, such as
  // Key::Count.
  return key != Key::None && index < InputRouting().keysDown.size() && InputRouting().keysDown.test(index);
}

int EventSystem::AddBackKeyListener(std::function<void()> listener) {
  // Listeners and consumers draw from one counter, so their ids do not coincide, yet each must be
  // removed through its own function.
  int id = InputRouting().nextListener++;
  InputRouting().backListeners.emplace_back(id, std::move(listener));
  return id;
}

void EventSystem::RemoveBackKeyListener(int id) {
  auto& l = InputRouting().backListeners;
  for (auto it = l.begin(); it != l.end(); ++it) {
    if (it->first == id) {
      l.erase(it);
      return;
    }
  }
}

int EventSystem::AddBackKeyConsumer(std::function<bool()> consumer) {
  int id = InputRouting().nextListener++;
  InputRouting().backConsumers.emplace_back(id, std::move(consumer));
  return id;
}

void EventSystem::RemoveBackKeyConsumer(int id) {
  auto& l = InputRouting().backConsumers;
  for (auto it = l.begin(); it != l.end(); ++it) {
    if (it->first == id) {
      l.erase(it);
      return;
    }
  }
}

void EventSystem::SetSelected(SceneObject* object) {
  InputRoutingState& s = InputRouting();
  SceneObject* before = s.selected.Get();
  if (before == object) return;
  // Stored before the callbacks, so Selected() already returns the new object when OnDeselect
  // starts.
  s.selected = object;
  if (before) Execute<ISelectHandler>(before, [](ISelectHandler& h) { h.OnDeselect(); });
  if (object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (object) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
}

SceneObject* EventSystem::Selected() {
  return InputRouting().selected.Get();
}

int EventSystem::PressedPointerCount() {
  int n = 0;
  for (const Pointer& p : InputRouting().pointers) n += p.active ? 1 : 0;
  return n;
}

bool EventSystem::IsPointerOverObject(int pointerId) {
  for (const Pointer& p : InputRouting().pointers) {
    // Only a pressed pointer counts: a mouse that merely hovers (id -1) gives false.
    if (p.active && p.id == pointerId) return p.enter.Get() != nullptr;
  }
  return false;
}

void EventSystem::Reset() {
  InputRoutingState& s = InputRouting();
  s.queue.clear();
  s.processing.clear();
  for (Pointer& p : s.pointers) p = Pointer{};
  s.keysDown.reset();
  // nextListener is left alone, so an id handed out earlier does not match a later registration.
  s.backListeners.clear();
  s.backConsumers.clear();
  s.selected.Reset();
  s.multiTouch = true;
}

}  // namespace Engine
