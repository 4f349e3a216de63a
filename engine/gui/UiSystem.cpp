#include "engine/gui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Image.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Mask.h"
#include "engine/gui/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct UiState {
  bool installed = false;
  std::vector<int> hooks;
  int eventHandler = 0;
  int quitListener = 0;
  std::vector<Canvas*> canvases;
  std::vector<Canvas*> layers;
  std::vector<LayoutController*> controllers;
  struct Ordered {
    int depth;
    int registered;  // position in controllers: keeps the order of equals fixed
    LayoutController* controller;
  };
  std::vector<Ordered> ordered;
  // Controllers that went away while a layout pass ran (rare; usually empty).
  int layoutPasses = 0;
  std::vector<LayoutController*> removedInPass;
  DrawList drawList;
  std::unique_ptr<SdlRenderer> windowRenderer;
  Color clear{0.17f, 0.11f, 0.42f, 1.f};
};

UiState& UiRegistry() {
  static UiState s;
  return s;
}

int Depth(const SceneObject* o) {
  int d = 0;
  for (; o; o = o->Parent()) ++d;
  return d;
}

// True when a comes before b in a depth-first walk of the scene (roots in order).
bool HierarchyBefore(const SceneObject* a, const SceneObject* b) {
  if (a == b) return false;
  const SceneObject* chainA[64];
  const SceneObject* chainB[64];
  int na = 0, nb = 0;
  for (const SceneObject* o = a; o && na < 64; o = o->Parent()) chainA[na++] = o;
  for (const SceneObject* o = b; o && nb < 64; o = o->Parent()) chainB[nb++] = o;
  // Walk down from the roots while the chains agree.
  int ia = na - 1, ib = nb - 1;
  while (ia >= 0 && ib >= 0 && chainA[ia] == chainB[ib]) {
    --ia;
    --ib;
  }
  if (ia < 0) return true;   // a is an ancestor of b
  if (ib < 0) return false;  // b is an ancestor of a
  return chainA[ia]->SiblingIndex() < chainB[ib]->SiblingIndex();
}

// Stable and in place: std::stable_sort may allocate, and these lists are short
// and nearly sorted from one frame to the next.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
  for (std::size_t i = 1; i < v.size(); ++i) {
    T item = v[i];
    std::size_t j = i;
    while (j > 0 && less(item, v[j - 1])) {
      v[j] = v[j - 1];
      --j;
    }
    v[j] = item;
  }
}

void SortLayers() {
  UiState& s = UiRegistry();
  s.layers.clear();
  for (Canvas* c : s.canvases) {
    if (c->IsActiveAndEnabled() && c->IsLayer()) s.layers.push_back(c);
  }
  InsertionSort(s.layers, [](Canvas* a, Canvas* b) {
    int ma = a->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    int mb = b->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    if (ma != mb) return ma < mb;
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return HierarchyBefore(a->Owner(), b->Owner());
  });
}

const Camera* LayerCamera(const Canvas* c) {
  return c->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : c->WorldCamera();
}

// Screen-space bounding box of a rectangle, in draw-list pixels (top-left origin).
RectF PixelBounds(const RectTransform& rt, const DrawContext& ctx) {
  Vector2 corners[4];
  rt.GetWorldCorners(corners);
  Vector2 mn(1e30f, 1e30f), mx(-1e30f, -1e30f);
  for (const Vector2& c : corners) {
    Vector2 p = ctx.ToPixels(c);
    mn = Vector2(std::min(mn.x, p.x), std::min(mn.y, p.y));
    mx = Vector2(std::max(mx.x, p.x), std::max(mx.y, p.y));
  }
  return RectF::MinMax(mn, mx);
}

bool StartsOwnLayer(const SceneObject* o, const SceneObject* layerRoot) {
  if (o == layerRoot) return false;
  Canvas* c = o->Rect().CanvasComponent();
  return c && c->Enabled() && c->OverrideSorting();
}

// How far ahead of the walk siblings are fetched: most are leaves (a board cell's
// pictures) that take less time to draw than memory takes to answer.
constexpr std::size_t kNodesAhead = 2;
constexpr std::size_t kGraphicsAhead = 1;

// A node's object with its rectangle, and its graphic once the node has arrived: the
// lines the draw walk reads of them.
void PrefetchNode(const SceneObject* o) {
  const char* object = reinterpret_cast<const char*>(o);
  for (std::size_t at = 0; at < sizeof(SceneObject); at += 64) __builtin_prefetch(object + at);
}

void PrefetchGraphic(const SceneObject* o) {
  if (const Graphic* g = o->Rect().GraphicComponent()) {
    const char* graphic = reinterpret_cast<const char*>(g);
    // Images are the graphics most drawn; a larger graphic's tail is not fetched.
    for (std::size_t at = 0; at < sizeof(Image); at += 64) __builtin_prefetch(graphic + at);
  }
}

struct DrawWalk {
  DrawContext ctx;
  const SceneObject* layerRoot;
  bool clipped = false;
  RectF clip;

  void Visit(SceneObject* o) {
    if (!o->ActiveSelf() || o->IsDestroying() || StartsOwnLayer(o, layerRoot)) return;
    RectTransform& rt = o->Rect();
    float savedAlpha = ctx.alpha;
    if (CanvasGroup* g = rt.GroupComponent(); g && g->Enabled()) {
      ctx.alpha = g->ignoreParentGroups ? g->Alpha() : ctx.alpha * g->Alpha();
    }
    Mask* mask = rt.MaskComponent();
    bool masking = mask && mask->Enabled();
    if (Graphic* graphic = rt.GraphicComponent();
        graphic && graphic->Enabled() && !(masking && !mask->showGraphic)) {
      graphic->Draw(ctx);
    }
    bool savedClipped = clipped;
    RectF savedClip = clip;
    if (masking) {
      RectF bounds = PixelBounds(rt, ctx);
      clip = clipped ? RectF::Intersect(clip, bounds) : bounds;
      clipped = true;
      ctx.list->SetClip(true, clip);
    }
    // The walk waits on memory more than it computes: the next siblings' nodes and
    // graphics are fetched while this one's subtree is drawn.
    const std::vector<SceneObject*>& children = o->Children();
    const std::size_t count = children.size();
    for (std::size_t i = 0; i < count && i < kNodesAhead; ++i) PrefetchNode(children[i]);
    for (std::size_t i = 0; i < count && i < kGraphicsAhead; ++i) PrefetchGraphic(children[i]);
    for (std::size_t i = 0; i < count; ++i) {
      if (i + kNodesAhead < count) PrefetchNode(children[i + kNodesAhead]);
      if (i + kGraphicsAhead < count) PrefetchGraphic(children[i + kGraphicsAhead]);
      Visit(children[i]);
    }
    if (masking) {
      clipped = savedClipped;
      clip = savedClip;
      ctx.list->SetClip(clipped, clip);
    }
    ctx.alpha = savedAlpha;
  }
};

struct RayWalk {
  Vector2 screen;
  Vector2 world;
  const SceneObject* layerRoot;
  RaycastResult* best = nullptr;
  bool found = false;
  Canvas* canvas = nullptr;
  const Camera* camera = nullptr;

  void Visit(SceneObject* o) {
    if (!o->ActiveSelf() || o->IsDestroying() || StartsOwnLayer(o, layerRoot)) return;
    RectTransform& rt = o->Rect();
    if (CanvasGroup* g = rt.GroupComponent(); g && g->Enabled() && !g->blocksRaycasts) return;
    // Only masks and hit targets need the point in local space: inverting every node's
    // matrix on each pointer move was most of the walk.
    Mask* mask = rt.MaskComponent();
    if (mask && !mask->Enabled()) mask = nullptr;
    Graphic* g = rt.GraphicComponent();
    if (g && !(g->Enabled() && g->RaycastTarget())) g = nullptr;
    Vector2 local;
    const bool inside = (mask || g) && rt.InverseTransformPoint(world, local);
    if (mask && (!inside || !rt.GetRect().Contains(local))) return;
    if (g && inside && g->Raycast(local)) {
      best->object = o;
      best->graphic = g;
      best->canvas = canvas;
      best->camera = camera;
      found = true;
    }
    const std::vector<SceneObject*>& children = o->Children();
    const std::size_t count = children.size();
    for (std::size_t i = 0; i < count && i < kNodesAhead; ++i) PrefetchNode(children[i]);
    for (std::size_t i = 0; i < count; ++i) {
      if (i + kNodesAhead < count) PrefetchNode(children[i + kNodesAhead]);
      Visit(children[i]);
    }
  }
};

// Masks and groups above a nested layer apply to it too.
void AncestorState(const SceneObject* layerOwner, float& alpha, bool& clipped, RectF& clip,
                   const DrawContext& ctx, bool& raycastsBlocked, bool& maskMiss, Vector2 world) {
  alpha = 1.f;
  clipped = false;
  raycastsBlocked = false;
  maskMiss = false;
  for (const SceneObject* p = layerOwner->Parent(); p; p = p->Parent()) {
    if (CanvasGroup* g = p->Rect().GroupComponent(); g && g->Enabled()) {
      alpha *= g->Alpha();
      if (!g->blocksRaycasts) raycastsBlocked = true;
    }
    if (Mask* m = p->Rect().MaskComponent(); m && m->Enabled()) {
      RectF b = PixelBounds(p->Rect(), ctx);
      clip = clipped ? RectF::Intersect(clip, b) : b;
      clipped = true;
      Vector2 local;
      if (!p->Rect().InverseTransformPoint(world, local) || !p->Rect().GetRect().Contains(local))
        maskMiss = true;
    }
  }
}

void InputPhase() {
  UiState& s = UiRegistry();
  if (s.windowRenderer) {
    int w = 0, h = 0, ww = 0, wh = 0;
    s.windowRenderer->OutputSize(w, h);
    SDL_GetWindowSize(App::Window(), &ww, &wh);
    if (w > 0 && h > 0) Screen::SetSize(w, h);
    if (ww > 0) Screen::SetPixelsPerPoint(static_cast<float>(w) / static_cast<float>(ww));
  }
  EventSystem::ProcessQueued();
}

void RenderPhase() {
  UiState& s = UiRegistry();
  if (!s.windowRenderer) return;
  DrawList& list = UiSystem::BuildDrawList();
  s.windowRenderer->Render(list, s.clear);
  s.windowRenderer->Present();
}

}  // namespace

void UiSystem::EnsureInstalled() {
  UiState& s = UiRegistry();
  if (s.installed) return;
  s.installed = true;
  s.hooks.push_back(App::AddHook(FramePhase::Input, InputPhase));
  s.hooks.push_back(App::AddHook(FramePhase::Layout, RunLayout));
  s.hooks.push_back(App::AddHook(FramePhase::Render, RenderPhase));
  s.eventHandler = App::AddEventHandler([](const SDL_Event& e) { EventSystem::HandleSdlEvent(e); });
  s.quitListener = App::AddQuitListener([] { UiSystem::Shutdown(); });
  if (App::Window()) s.windowRenderer = SdlRenderer::ForWindow(App::Window());
}

bool UiSystem::IsInstalled() {
  return UiRegistry().installed;
}

void UiSystem::Shutdown() {
  UiState& s = UiRegistry();
  if (!s.installed) return;
  for (int id : s.hooks) App::RemoveHook(id);
  s.hooks.clear();
  App::RemoveEventHandler(s.eventHandler);
  App::RemoveListener(s.quitListener);
  s.windowRenderer.reset();
  s.canvases.clear();
  s.layers.clear();
  s.controllers.clear();
  s.ordered.clear();
  s.drawList.Clear();
  s.installed = false;
  EventSystem::Reset();
  Sprites::Clear();
  Font::ClearAll();
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
  auto& v = UiRegistry().canvases;
  if (std::find(v.begin(), v.end(), canvas) == v.end()) v.push_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) {
  auto& v = UiRegistry().canvases;
  v.erase(std::remove(v.begin(), v.end(), canvas), v.end());
  auto& l = UiRegistry().layers;
  l.erase(std::remove(l.begin(), l.end(), canvas), l.end());
}

void UiSystem::RegisterLayoutController(LayoutController* controller) {
  auto& v = UiRegistry().controllers;
  if (std::find(v.begin(), v.end(), controller) == v.end()) v.push_back(controller);
}

void UiSystem::UnregisterLayoutController(LayoutController* controller) {
  UiState& s = UiRegistry();
  auto& v = s.controllers;
  v.erase(std::remove(v.begin(), v.end(), controller), v.end());
  if (s.layoutPasses > 0) s.removedInPass.push_back(controller);
}

const std::vector<Canvas*>& UiSystem::Layers() {
  return UiRegistry().layers;
}

void UiSystem::RunLayout() {
  UiState& s = UiRegistry();
  for (std::size_t i = 0; i < s.canvases.size(); ++i) {
    Canvas* c = s.canvases[i];
    if (c->IsActiveAndEnabled()) c->UpdateRootRect();
  }
  // Parents before children; a controller may enable or disable others meanwhile,
  // so work on a snapshot of (depth, registration, controller). Sorted in n log n
  // whatever the order controllers registered in (children often register first).
  s.ordered.clear();
  for (std::size_t i = 0; i < s.controllers.size(); ++i)
    s.ordered.push_back({Depth(s.controllers[i]->Owner()), static_cast<int>(i), s.controllers[i]});
  std::sort(s.ordered.begin(), s.ordered.end(), [](const UiState::Ordered& a, const UiState::Ordered& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.registered < b.registered;
  });
  if (s.layoutPasses++ == 0) s.removedInPass.clear();
  for (std::size_t i = 0; i < s.ordered.size(); ++i) {
    LayoutController* lc = s.ordered[i].controller;
    // Skip one disabled or destroyed by an earlier controller in this pass.
    if (!s.removedInPass.empty() &&
        std::find(s.removedInPass.begin(), s.removedInPass.end(), lc) != s.removedInPass.end())
      continue;
    if (lc->IsActiveAndEnabled()) lc->DoLayout();
  }
  if (--s.layoutPasses == 0) s.removedInPass.clear();
}

DrawList& UiSystem::BuildDrawList() {
  UiState& s = UiRegistry();
  s.drawList.Clear();
  Sprites::BeginFrame();
  SortLayers();
  for (Canvas* layer : s.layers) {
    DrawWalk walk;
    walk.ctx.list = &s.drawList;
    walk.ctx.SetCamera(LayerCamera(layer), static_cast<float>(Screen::Height()));
    walk.layerRoot = layer->Owner();
    bool blocked = false, miss = false;
    AncestorState(layer->Owner(), walk.ctx.alpha, walk.clipped, walk.clip, walk.ctx, blocked, miss,
                  Vector2());
    s.drawList.SetClip(walk.clipped, walk.clip);
    walk.Visit(layer->Owner());
    s.drawList.SetClip(false, RectF());
  }
  return s.drawList;
}

bool UiSystem::Raycast(Vector2 screen, RaycastResult& out) {
  UiState& s = UiRegistry();
  out = RaycastResult{};
  SortLayers();
  for (auto it = s.layers.rbegin(); it != s.layers.rend(); ++it) {
    Canvas* layer = *it;
    if (!layer->Owner()->ActiveInHierarchy()) continue;
    RayWalk walk;
    walk.screen = screen;
    walk.camera = LayerCamera(layer);
    walk.world = walk.camera ? walk.camera->ScreenToWorldPoint(screen) : screen;
    walk.layerRoot = layer->Owner();
    walk.canvas = layer;
    walk.best = &out;
    DrawContext ctx;
    ctx.SetCamera(walk.camera, static_cast<float>(Screen::Height()));
    float alpha = 1.f;
    bool clipped = false, blocked = false, miss = false;
    RectF clip;
    AncestorState(layer->Owner(), alpha, clipped, clip, ctx, blocked, miss, walk.world);
    if (blocked || miss) continue;
    walk.Visit(layer->Owner());
    if (walk.found) return true;
  }
  return false;
}

bool UiSystem::SaveScreenshot(const std::string& path) {
  const int w = Screen::Width(), h = Screen::Height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error("screenshot \"" + path + "\": cannot make a surface: " + SDL_GetError());
    return false;
  }
  bool ok = false;
  {
    auto renderer = SdlRenderer::ForSurface(surface);
    if (renderer) {
      RunLayout();
      renderer->Render(BuildDrawList(), UiRegistry().clear);
      SDL_RenderFlush(renderer->Native());
      std::string error;
      ok = WritePng(surface, path, &error);
      if (!ok) Log::Error("screenshot \"" + path + "\": " + error);
    }
  }
  SDL_FreeSurface(surface);
  if (ok) Log::Info("screenshot written: " + path);
  return ok;
}

void UiSystem::SetClearColor(Color c) {
  UiRegistry().clear = c;
}
Color UiSystem::ClearColor() {
  return UiRegistry().clear;
}

}  // namespace Engine
