// EventTriggerListener: forwards the pointer events of a scene object to callbacks,
// and hands drags on to the nearest scroll view above the object, so a list row that
// listens for taps still scrolls its list when dragged. The delta given to onDrag is in
// reference units (1280 high or 720 wide, as the canvas scaler matches), so a drag
// moves the same distance on every screen.
//
//   EventTriggerListener::Get(icon)->onClick = [](Engine::SceneObject*) { ... };
#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScrollRect;
}

namespace Tessera {

class EventTriggerListener : public Engine::Component,
                             public Engine::IPointerClickHandler,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler,
                             public Engine::IPointerEnterHandler,
                             public Engine::IPointerExitHandler,
                             public Engine::IInitializePotentialDragHandler,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler,
                             public Engine::ISelectHandler {
 public:
  using ObjectDelegate = std::function<void(Engine::SceneObject*)>;

  ObjectDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onBeginDrag, onDragOut;
  std::function<void(Engine::SceneObject*, Engine::Vector2 delta)> onDrag;
  std::function<void(Engine::SceneObject*, Engine::Vector2 position, Engine::Vector2 delta)> onDragObj;

  // The scroll view found at the last press, if any.
  static Engine::ScrollRect* scrollRect();

  // The object's listener, attached first when missing.
  static EventTriggerListener* Get(Engine::SceneObject* object);

  // A drag delta in screen pixels, in reference units.
  static Engine::Vector2 ScaledDelta(Engine::Vector2 delta);

  EventTriggerListener() { SetReceivesUpdates(false); }

  void OnPointerClick(Engine::PointerEventData& e) override;
  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;
  void OnPointerEnter(Engine::PointerEventData& e) override;
  void OnPointerExit(Engine::PointerEventData& e) override;
  void OnInitializePotentialDrag(Engine::PointerEventData& e) override;
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override {}
  // Called by the owner while selected (the engine has no update-select event).
  void OnUpdateSelected();

 private:
  static Engine::Ref<Engine::ScrollRect>& Remembered();
};

}  // namespace Tessera
