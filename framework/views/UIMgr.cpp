/*
 * Runs the life of all views: it creates them by class name, caches one per class, builds their
 * scene objects under a layer root, and hands them to the layer for their type. A view's Show
 * calls ShowView or ShowHome here, and the layer then decides what to hide. Deleting goes through
 * DeleteView, which parks the instance in m_deleted until the next Update. Awake must have run
 * before views can be made, because GetView works through the single instance set there and the
 * layers are created there.
 */
#include "framework/views/UIMgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "framework/models/ControlRoutines.h"
#include "framework/models/ViewObserverList.h"
#include "framework/views/Analytics.h"
#include "framework/views/CanvasLayer.h"
#include "framework/views/Dialog.h"
#include "framework/views/MainView.h"
#include "framework/views/OrderCanvasLayer.h"
#include "framework/views/RecordCanvasLayer.h"
#include "framework/views/ViewHooks.h"

namespace Tessera {
namespace {

// Empty until the first manager's Awake and again after its OnDestroy, so Instance() can return
// null.
Engine::Ref<UIMgr> g_instance;

// Indexed by the numeric value of EViewType, like m_layerPaths and the refs arrays below; a new
// view type needs its entry at the same position in each of them.
constexpr const char* LAYER_FIELDS[VIEW_TYPE_COUNT] = {"MainCanvas",       "DialogCanvas", "GuideCanvas",
                                                       "TransitionCanvas", "OtherCanvas",  "ToastCanvas"};

// The back key goes to the first of these layers that shows a view.
constexpr EViewType BACK_ORDER[] = {EViewType::Transition, EViewType::Guide, EViewType::Dialog,
                                    EViewType::Main};

constexpr int Index(EViewType type) {
  return static_cast<int>(type);
}

}  // namespace

UIMgr::UIMgr() = default;
UIMgr::~UIMgr() = default;

UIMgr* UIMgr::Instance() {
  return g_instance.Get();
}

void UIMgr::Configure(const nlohmann::json& fields) {
  for (int i = 0; i < VIEW_TYPE_COUNT; ++i) Engine::Json::Read(fields, LAYER_FIELDS[i], m_layerPaths[i]);
  Engine::Json::Read(fields, "mat_Grey", mat_Grey);
  // This only warns. SetToGrey compares the name again, so with an unknown material it switches
  // grey off instead of on.
  if (!mat_Grey.empty() && mat_Grey != GREY_MATERIAL) {
    Engine::Log::Warning("[UIMgr] unknown material \"" + mat_Grey +
                         "\" for mat_Grey; greyed controls stay as they are");
  }
}

void UIMgr::ResolveReferences(Engine::SceneObject& root) {
  Engine::Ref<Engine::SceneObject>* refs[VIEW_TYPE_COUNT] = {&MainCanvas,       &DialogCanvas, &GuideCanvas,
                                                             &TransitionCanvas, &OtherCanvas,  &ToastCanvas};
  // A reference that cannot be found leaves its canvas unset; CreateLayers reports that and
  // LayerRoot falls back to the manager's own object.
  for (int i = 0; i < VIEW_TYPE_COUNT; ++i) {
    if (Engine::SceneObject* o = FindReference(root, m_layerPaths[i], LAYER_FIELDS[i])) *refs[i] = o;
  }
}

void UIMgr::Awake() {
  // The second manager returns before creating layers, so its layer slots stay null; that is one
  // reason Update and OnDestroy test each layer.
  if (g_instance && g_instance.Get() != this) {
    Engine::Log::Warning("[UIMgr] a second view manager is ignored: " + Owner()->Path());
    return;
  }
  // Set before the rest of the setup, so code called from here on already finds the manager
  // through Instance().
  g_instance = this;
  Owner()->DontDestroyOnLoad();
  IsIPhoneX = ViewHooks::IsIphoneXMachine();
  ControlRoutines::SetHost(this);
  // The rest would wait for the first frame; done now so that views can be opened by
  // anything that wakes in the same scene.
  Engine::EventSystem::SetMultiTouchEnabled(false);
  // The match value has to be computed before ApplyScalerMatch copies it to the scalers.
  CanvasScalerMatch = ComputeCanvasScalerMatch(Engine::Screen::Width(), Engine::Screen::Height());
  ApplyScalerMatch();
  CreateLayers();
  m_rootCanvas = Owner()->GetComponent<Engine::Canvas>();
}

float UIMgr::ComputeCanvasScalerMatch(int screenWidth, int screenHeight) {
  // Avoids a division by zero when the screen has no width yet.
  if (screenWidth <= 0) return 0.f;
  // In single precision, so that exactly 16:9 (1920 / 1080) counts as tall enough.
  const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
  // A 1080x1920 screen gives 1.7777778 and returns 0; a 1536x2048 one gives about 1.33 and returns
  // 1.
  return ratio >= 1.7777778f ? 0.f : 1.f;
}

void UIMgr::ApplyScalerMatch() {
  std::vector<Engine::CanvasScaler*> scalers;
  Owner()->GetComponentsInChildren<Engine::CanvasScaler>(scalers, true);
  for (Engine::CanvasScaler* s : scalers) s->matchWidthOrHeight = CanvasScalerMatch;
}

void UIMgr::CreateLayers() {
  // The canvas references must be resolved by now: the layers take the pointers they hold at this
  // moment, and a canvas set later would not reach them.
  const Engine::Ref<Engine::SceneObject>* refs[VIEW_TYPE_COUNT] = {
      &MainCanvas, &DialogCanvas, &GuideCanvas, &TransitionCanvas, &OtherCanvas, &ToastCanvas};
  for (int i = 0; i < VIEW_TYPE_COUNT; ++i) {
    if (!*refs[i]) {
      Engine::Log::Error(Engine::Log::Format("[UIMgr] no layer root set for ", LAYER_FIELDS[i],
                                             "; its views go under the manager's own object"));
    }
  }
  // A limit of 1 makes a layer replace its view at each show; the 0 for Other means unlimited, so
  // its views pile up by order.
  m_CurrentViewDict[Index(EViewType::Main)] = std::make_unique<RecordCanvasLayer>(MainCanvas.Get(), 1);
  m_CurrentViewDict[Index(EViewType::Dialog)] = std::make_unique<CanvasLayer>(DialogCanvas.Get(), 1);
  m_CurrentViewDict[Index(EViewType::Guide)] = std::make_unique<CanvasLayer>(GuideCanvas.Get(), 1);
  m_CurrentViewDict[Index(EViewType::Transition)] = std::make_unique<CanvasLayer>(TransitionCanvas.Get(), 1);
  m_CurrentViewDict[Index(EViewType::Other)] = std::make_unique<OrderCanvasLayer>(OtherCanvas.Get(), 0);
  m_CurrentViewDict[Index(EViewType::Toast)] = std::make_unique<CanvasLayer>(ToastCanvas.Get(), 1);
}

CanvasLayer* UIMgr::Layer(EViewType type) const {
  const int i = Index(type);
  // Catches numbers cast to EViewType that lie outside 0 to 5, which would index past the layer
  // slots.
  ENGINE_FAIL_IF(i < 0 || i >= VIEW_TYPE_COUNT, nullptr, "[UIMgr] Layer | no layer for view type ", i);
  return m_CurrentViewDict[static_cast<std::size_t>(i)].get();
}

RecordCanvasLayer* UIMgr::MainLayer() const {
  // The unchecked cast holds because CreateLayers puts a RecordCanvasLayer in the Main slot;
  // before that the slot is null and so is the result.
  return static_cast<RecordCanvasLayer*>(m_CurrentViewDict[Index(EViewType::Main)].get());
}

Engine::SceneObject* UIMgr::LayerRoot(EViewType type) const {
  Engine::SceneObject* root = nullptr;
  switch (type) {
    case EViewType::Dialog:
      root = DialogCanvas.Get();
      break;
    case EViewType::Guide:
      root = GuideCanvas.Get();
      break;
    case EViewType::Transition:
      root = TransitionCanvas.Get();
      break;
    case EViewType::Other:
      root = OtherCanvas.Get();
      break;
    case EViewType::Toast:
      root = ToastCanvas.Get();
      break;
    // Covers Main as well as values outside the enum.
    default:
      root = MainCanvas.Get();
      break;
  }
  return root ? root : Owner();
}

Engine::Canvas* UIMgr::RootCanvas() const {
  return m_rootCanvas.Get();
}

// --- The view cache ---------------------------------------------------------------

IView* UIMgr::FindView(const std::string& key) const {
  auto it = m_AllViewDict.find(key);
  return it == m_AllViewDict.end() ? nullptr : it->second.get();
}

// Takes ownership and returns the plain pointer, read before the move empties the unique_ptr. The
// key is the view's own ClassName, so GetView finds the view again only if that equals the name it
// was asked for. An entry already under that key would be replaced and its view deleted.
IView* UIMgr::Store(std::unique_ptr<IView> view) {
  IView* raw = view.get();
  m_AllViewDict[raw->ClassName()] = std::move(view);
  return raw;
}

// Returns the cached view of this class or makes and caches one. It neither loads the template nor
// shows the view; that is left to Open.
IView* UIMgr::GetView(const std::string& type) {
  UIMgr* mgr = Instance();
  ENGINE_REJECT_IF(!mgr, nullptr, "[UIMgr] GetView | the scene has no view manager; ", type, " is not made");
  if (IView* cached = mgr->FindView(type)) return cached;
  std::unique_ptr<IView> view = ViewRegistry::Create(type);
  if (!view) {
    Engine::Log::Error("[UIMgr] GetView | no view class named " + type);
    return nullptr;
  }
  return mgr->Store(std::move(view));
}

EViewState UIMgr::getState(const std::string& key) const {
  IView* view = FindView(key);
  // A view that is cached but has no scene object counts as None, the same as one that was never
  // made.
  if (!view || !view->root()) return EViewState::None;
  return view->root()->Owner()->ActiveSelf() ? EViewState::Open : EViewState::Close;
}

void UIMgr::DelView(const std::string& type) {
  if (UIMgr* mgr = Instance()) mgr->DeleteView(type);
}

// Closes, unlists and destroys a view, then retires its instance. A view in state None is left as
// it is, so an instance that never loaded its template stays cached. An open view is deactivated
// directly instead of through Close, so a dialog plays no closing animation.
void UIMgr::DeleteView(const std::string& key) {
  const EViewState state = getState(key);
  if (state == EViewState::None) return;
  IView* view = FindView(key);
  if (state == EViewState::Open) {
    view->root()->Owner()->SetActive(false);
    view->OnClose();
  }
  // Clear, not Remove: on the Main layer Remove would pop the history and re-open the view below.
  // The class name therefore stays in the history, and GetView makes a fresh instance if that
  // entry is returned to.
  if (CanvasLayer* layer = Layer(view->ViewType())) layer->Clear(view);
  view->Destroy();
  // The instance lives until the next frame, but it is gone for the models now.
  ViewObserverList::ForgetEverywhere(view);
  // OnClose and OnDestroy may have opened other views: look the entry up again.
  auto it = m_AllViewDict.find(key);
  // The key may by now be gone or belong to a new instance, which must not be retired in place of
  // this one. Moving the old one to m_deleted keeps it alive until the next Update, so a view can
  // delete itself from one of its own methods and still return from it.
  if (it != m_AllViewDict.end() && it->second.get() == view) {
    m_deleted.push_back(std::move(it->second));
    m_AllViewDict.erase(it);
  }
}

void UIMgr::ClearForLogout() {
  // The names are copied because DeleteView erases entries, which would break a loop over the map
  // itself. A name whose view has gone in the meantime has state None and is passed over.
  std::vector<std::string> keys;
  keys.reserve(m_AllViewDict.size());
  for (const auto& entry : m_AllViewDict) keys.push_back(entry.first);
  for (const std::string& key : keys) DeleteView(key);
}

// --- Loading, showing, closing ------------------------------------------------------

Engine::SceneObject* UIMgr::LoadView(IView* view) {
  if (!view) return nullptr;
  const std::string path = view->Path();
  // Parented to the layer root from the start; OrderCanvasLayer later compares parents before it
  // reorders siblings.
  Engine::SceneObject* go = Engine::NodeTree::Instantiate(path, LayerRoot(view->ViewType()));
  if (!go) {
    Engine::Log::Error("[UIMgr] LoadView | cannot build " + view->ClassName() + " from " + path);
    return nullptr;
  }
  // The mask moves to the front and the blocker is appended, giving mask 0, frame 1, blocker 2,
  // the indices Dialog::FindParts reads.
  if (dynamic_cast<Dialog*>(view)) {
    // With two children in the template the blocker would land at index 3, and FindParts would
    // take the second child, now at index 2, for it.
    if (go->ChildCount() != 1) {
      Engine::Log::Warning(
          Engine::Log::Format("[UIMgr] LoadView | a dialog template holds one child, its frame: ", path,
                              " has ", go->ChildCount()));
    }
    if (Engine::SceneObject* mask = Engine::NodeTree::Instantiate(MASK_TEMPLATE, go))
      mask->SetAsFirstSibling();
    Engine::NodeTree::Instantiate(BLANK_TEMPLATE, go);
  }
  return go;
}

// Returns the view that was on top before, or null; Dialog::Show waits longer before opening when
// it gets one.
IView* UIMgr::ShowView(IView* view) {
  if (!view) return nullptr;
  if (view->ClassName() != "Toast")
    Analytics::UploadWithDate("puzzle_interface_show", view->ClassName(), "", "");
  CanvasLayer* layer = Layer(view->ViewType());
  return layer ? layer->ShowView(view) : nullptr;
}

void UIMgr::ShowHome(IView* view) {
  if (!view) return;
  Analytics::UploadWithDate("puzzle_interface_show", view->ClassName(), "", "");
  // Goes to the Main layer whatever the view's type, since only that layer keeps a history.
  if (RecordCanvasLayer* layer = MainLayer()) layer->ShowHome(view);
}

// Uses the virtual Remove, so closing the top full-screen view also brings back the one below it.
// Compare DeleteView, which leaves the history alone.
void UIMgr::CloseView(IView* view) {
  if (!view) return;
  if (CanvasLayer* layer = Layer(view->ViewType())) layer->Remove(view);
}

void UIMgr::BackToHome() {
  // MainView is a home view, so its Show reaches ShowHome and restarts the history.
  if (MainView* home = GetView<MainView>()) home->Open();
}

// --- Frame --------------------------------------------------------------------------

void UIMgr::Update() {
  // Views deleted during the last frame: nothing of theirs is running any more.
  m_deleted.clear();
  // Handled before the layers update, so a view opened or closed by the key is already in its new
  // state for this frame's updates.
  if (Engine::EventSystem::BackKeyDown()) {
    for (EViewType type : BACK_ORDER) {
      CanvasLayer* layer = Layer(type);
      // The first layer with a view takes the key even if that view ignores it: with a dialog over
      // a full screen, the screen gets nothing, also while the dialog is closing. Views in the
      // Other and Toast layers never receive it.
      if (layer && layer->GetLast()) {
        layer->Back();
        break;
      }
    }
  }
  for (auto& layer : m_CurrentViewDict) {
    if (layer) layer->Update();
  }
}

void UIMgr::OnDestroy() {
  // A second manager that Awake ignored must not tear down the views of the active one.
  if (g_instance.Get() != this) return;
  // The views' scene objects go with this object; views that are showing still get
  // their OnClose, so no model keeps a pointer to them.
  for (auto& entry : m_AllViewDict) {
    IView* view = entry.second.get();
    if (!view) continue;
    bool listed = false;
    // Being listed is recorded before the Clear calls below. It covers a showing view whose scene
    // object is already gone, which the root test alone would miss.
    for (auto& layer : m_CurrentViewDict) listed = listed || (layer && layer->Contains(view));
    Engine::RectTransform* root = view->root();
    if (listed || (root && root->Owner()->ActiveSelf())) view->OnClose();
    for (auto& layer : m_CurrentViewDict) {
      if (layer) layer->Clear(view);
    }
    view->Destroy();
    ViewObserverList::ForgetEverywhere(view);
  }
  // Deletes the instances only after every view has had its OnClose and Destroy.
  m_AllViewDict.clear();
  m_deleted.clear();
  // Last, so that code run by OnClose, Destroy or the view destructors still finds the manager
  // through Instance().
  g_instance.Reset();
}

// --- Greying --------------------------------------------------------------------------

void UIMgr::SetToGrey(Engine::Graphic* graphic) const {
  if (!graphic) return;
  // The engine draws a graphic with the grey material through its grey switch; with
  // no grey material set the graphic keeps the default one.
  graphic->SetGrey(mat_Grey == GREY_MATERIAL);
}

void UIMgr::ResetGraphic(Engine::Graphic* graphic) const {
  if (graphic) graphic->SetGrey(false);
}

// --- Reward fly animation --------------------------------------------------------------

Engine::Sequence UIMgr::TokenAnim(Engine::SceneObject* parent, Engine::Vector2 start, Engine::Vector2 end,
                                  int count, std::function<void()> onComplete) {
  return StepAnim("Prefabs/Token", ENotice::LotteryTween, parent, start, end, count, std::move(onComplete));
}

Engine::Sequence UIMgr::CashAnim(Engine::SceneObject* parent, Engine::Vector2 start, Engine::Vector2 end,
                                 int count, std::function<void()> onComplete) {
  return StepAnim("Prefabs/Cash", ENotice::LotteryTween, parent, start, end, count, std::move(onComplete));
}

Engine::Sequence UIMgr::GemsAnim(Engine::SceneObject* parent, Engine::Vector2 start, Engine::Vector2 end,
                                 int count, std::function<void()> onComplete) {
  // Differs from the token and cash versions in its code as well as its template: GemsTween makes
  // StepAnim call the gems hook at the end.
  return StepAnim("Prefabs/Gems", ENotice::GemsTween, parent, start, end, count, std::move(onComplete));
}

// Builds count items at start and flies them to end one after another, then reports completion
// once for the whole group. Each flight takes 1 s and begins 0.1 s after the one before: with a
// count of 5, the last item sets off at 0.4 s and lands at 1.4 s. Positions are anchored ones,
// relative to parent.
Engine::Sequence UIMgr::StepAnim(const char* templatePath, ENotice code, Engine::SceneObject* parent,
                                 Engine::Vector2 start, Engine::Vector2 end, int count,
                                 std::function<void()> onComplete) {
  using Engine::Ref;
  using Engine::SceneObject;
  Engine::Sequence sequence = Engine::Tween::Sequence();
  // A null parent or a count of 0 or less adds no items; the sequence is still returned with its
  // completion handler set.
  for (int i = 0; i < count && parent; ++i) {
    SceneObject* item = Engine::NodeTree::Instantiate(templatePath, parent);
    if (!item) break;  // the template is missing (logged once by the loader)
    // Hidden until its own delay has passed, otherwise all the items would be seen stacked at the
    // start point.
    item->SetActive(false);
    item->Rect().SetAnchoredPosition(start);
    item->Rect().SetLocalScale(0.9f);
    // The callbacks hold this Ref instead of the raw pointer, because the item can be destroyed
    // with its parent while the tweens still exist.
    Ref<SceneObject> ref(item);
    Engine::Tween move =
        Engine::Tween::To([ref] { return ref ? ref->Rect().AnchoredPosition() : Engine::Vector2(); },
                          [ref](Engine::Vector2 p) {
                            if (SceneObject* o = ref.Get()) o->Rect().SetAnchoredPosition(p);
                          },
                          end, 1.f)
            .SetDelay(0.1f * static_cast<float>(i))
            .SetLink(item->Id())
            .OnStart([ref] {
              SceneObject* o = ref.Get();
              if (!o) return;
              o->SetActive(true);
              // Overrides the 0.9 set at creation, so the item grows from 0.8 back to 0.9 during
              // its flight.
              o->Rect().SetLocalScale(0.8f);
              // This tween runs on its own, outside the returned sequence; the link ties it to the
              // item.
              Engine::Tween::To([ref] { return ref ? ref->Rect().LocalScale() : Engine::Vector3(); },
                                [ref](Engine::Vector3 s) {
                                  if (SceneObject* x = ref.Get()) x->Rect().SetLocalScale(s);
                                },
                                Engine::Vector3(0.9f, 0.9f, 0.9f), 1.f)
                  .SetLink(o->Id());
            })
            .OnComplete([ref] {
              if (SceneObject* o = ref.Get()) {
                // Each item removes itself on landing, without waiting for the rest of the group.
                o->SetActive(false);
                SceneObject::Destroy(o);
              }
            });
    // All moves are inserted at time 0; the stagger comes from their own delays. Appending them
    // would play the flights strictly one after another.
    sequence.Insert(0.f, move);
  }
  sequence.OnComplete([code, done = std::move(onComplete)] {
    // The gems hook runs before the caller's callback, and an empty callback is allowed.
    if (code == ENotice::GemsTween) ViewHooks::GemsTweenFinished();
    if (done) done();
  });
  return sequence;
}

}  // namespace Tessera
