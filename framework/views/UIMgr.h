// UIMgr: the view manager, one component on a scene object of the start scene that
// survives every scene load. It creates views on demand and caches one per class
// (keyed by the short class name), loads their templates under the six layer roots,
// keeps what each layer shows and the history of full views, routes the back key to
// the top view, updates the views that ask for it every frame, and deletes views.
//
// Its object carries the root canvas (with the canvas scaler) and the six layer roots
// as children, each a canvas drawn at its own sorting order:
//   Main < Dialog < Guide < Transition < Other < Toast
// Layer policies: Main keeps the history (limit 1); Dialog, Guide, Transition and
// Toast show one view at a time; Other shows any number, sorted by order.
//
// Ownership: the manager owns every cached view. A deleted view leaves the cache at
// once and is freed at the start of the next frame, so a view may delete itself from
// inside its own callbacks. Game code reaches views only through the manager:
//   UIMgr::GetView<LevelView>()->Open();
//
// Scene fields: "MainCanvas", "DialogCanvas", "GuideCanvas", "TransitionCanvas",
// "OtherCanvas", "ToastCanvas" (paths below the manager's object), "mat_Grey" (the
// material greyed controls get: "Grey", the engine's grey material, or "" for none).
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/models/ENotice.h"
#include "framework/models/TypeName.h"
#include "framework/views/EViewType.h"
#include "framework/views/IView.h"
#include "framework/views/ViewRegistry.h"

namespace Engine {
class Canvas;
class Graphic;
class SceneObject;
}  // namespace Engine

namespace Tessera {

class CanvasLayer;
class RecordCanvasLayer;

class UIMgr : public Engine::Component {
 public:
  static constexpr const char* GREY_MATERIAL = "Grey";
  static constexpr const char* MASK_TEMPLATE = "UI/Mask";
  static constexpr const char* BLANK_TEMPLATE = "UI/Blank";

  UIMgr();
  ~UIMgr() override;

  // The manager, or null while there is none.
  static UIMgr* Instance();

  Engine::Ref<Engine::SceneObject> MainCanvas, DialogCanvas, GuideCanvas, TransitionCanvas, OtherCanvas,
      ToastCanvas;
  std::string mat_Grey;
  // 0 (fit the width) when the screen is at least 16:9 tall, else 1 (fit the height).
  float CanvasScalerMatch = 0.f;
  bool IsIPhoneX = false;

  // The cached view of a class, made on the first request.
  template <class T>
  static T* GetView();
  // The same by class name; null (logged) for a class that is not registered.
  static IView* GetView(const std::string& type);

  template <class T>
  static EViewState GetState() {
    UIMgr* mgr = Instance();
    return mgr ? mgr->getState(Tessera::TypeName<T>()) : EViewState::None;
  }
  EViewState getState(const std::string& key) const;

  // Closes a view at once if it is open (no animation, no history), takes it out of
  // its layer, destroys its scene object, takes it out of every model's list and
  // drops it, so the next GetView builds a new one. A view that has no scene object
  // is left alone.
  template <class T>
  static void DelView() {
    DelView(Tessera::TypeName<T>());
  }
  static void DelView(const std::string& type);
  // Deletes every cached view.
  void ClearForLogout();

  // Builds the view's template under its layer root (a dialog also gets its mask and
  // blank); null (logged) when the template cannot be loaded.
  Engine::SceneObject* LoadView(IView* view);
  // For the view classes: list a shown view in its layer (returns the view that was
  // on top before), a home view, and take a closed view out.
  IView* ShowView(IView* view);
  void ShowHome(IView* view);
  void CloseView(IView* view);
  static void BackToHome();

  void SetToGrey(Engine::Graphic* graphic) const;
  void ResetGraphic(Engine::Graphic* graphic) const;

  // Reward icons flying from start to end (anchored positions under parent), one
  // every 0.1 s, 1 s each; onComplete runs when the last has landed. The sequence
  // plays at once and is returned.
  static Engine::Sequence TokenAnim(Engine::SceneObject* parent, Engine::Vector2 start, Engine::Vector2 end,
                                    int count, std::function<void()> onComplete = {});
  static Engine::Sequence CashAnim(Engine::SceneObject* parent, Engine::Vector2 start, Engine::Vector2 end,
                                   int count, std::function<void()> onComplete = {});
  static Engine::Sequence GemsAnim(Engine::SceneObject* parent, Engine::Vector2 start, Engine::Vector2 end,
                                   int count, std::function<void()> onComplete = {});

  Engine::Canvas* RootCanvas() const;
  CanvasLayer* Layer(EViewType type) const;
  RecordCanvasLayer* MainLayer() const;
  // The object views of that type are built under.
  Engine::SceneObject* LayerRoot(EViewType type) const;
  // The cached view of a class, or null (never creates one).
  IView* FindView(const std::string& key) const;
  std::size_t CachedViewCount() const { return m_AllViewDict.size(); }

  static float ComputeCanvasScalerMatch(int screenWidth, int screenHeight);

  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(Engine::SceneObject& root) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static Engine::Sequence StepAnim(const char* templatePath, ENotice code, Engine::SceneObject* parent,
                                   Engine::Vector2 start, Engine::Vector2 end, int count,
                                   std::function<void()> onComplete);
  IView* Store(std::unique_ptr<IView> view);
  void DeleteView(const std::string& key);
  void CreateLayers();
  void ApplyScalerMatch();

  std::array<std::string, VIEW_TYPE_COUNT> m_layerPaths;
  std::array<std::unique_ptr<CanvasLayer>, VIEW_TYPE_COUNT> m_CurrentViewDict;
  Engine::Ref<Engine::Canvas> m_rootCanvas;
  std::unordered_map<std::string, std::unique_ptr<IView>> m_AllViewDict;
  std::vector<std::unique_ptr<IView>> m_deleted;
};

template <class T>
T* UIMgr::GetView() {
  static_assert(std::is_base_of_v<IView, T>, "views derive from IView");
  static const bool registered = (ViewRegistry::Register<T>(), true);
  (void)registered;
  UIMgr* mgr = Instance();
  ENGINE_REJECT_IF(!mgr, nullptr, "[UIMgr] GetView | the scene has no view manager; ", Tessera::TypeName<T>(),
                   " is not made");
  if (IView* cached = mgr->FindView(Tessera::TypeName<T>())) {
    T* typed = dynamic_cast<T*>(cached);
    ENGINE_FAIL_IF(!typed, nullptr, "[UIMgr] GetView | two view classes share the short name ",
                   Tessera::TypeName<T>());
    return typed;
  }
  return static_cast<T*>(mgr->Store(std::make_unique<T>()));
}

}  // namespace Tessera
