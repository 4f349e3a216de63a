/*
 * Finds scene nodes by name or path and tells whether and where they are on screen. Each lookup
 * walks the tree afresh from the roots and, of all matches, keeps the one latest in draw order,
 * which is the one drawn on top. FindNode skips inactive nodes, while AnyNodeNamed includes them,
 * so a caller can tell a node that is hidden from a name that is not in the scene.
 */
#include "app/script/NodeFinder.h"

#include <algorithm>
#include <tuple>

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Desktop::Script {
namespace {

using Engine::SceneObject;

// Draw order of a node: its layer (overlay canvases last, then sorting order, then the
// layer owner's place in the tree) and its own place in a depth-first walk.
struct DrawKey {
  int overlay = 0;
  int sortingOrder = 0;
  long layerIndex = -1;
  long nodeIndex = -1;
  bool operator<(const DrawKey& o) const {
    // Earlier fields decide first: an overlay layer with sorting order 0 comes after a non-overlay
    // layer with order 50.
    return std::tie(overlay, sortingOrder, layerIndex, nodeIndex) <
           std::tie(o.overlay, o.sortingOrder, o.layerIndex, o.nodeIndex);
  }
};

struct Walk {
  const NodePath* path = nullptr;
  NodeNeed need = NodeNeed::Active;
  bool includeInactive = false;
  long counter = 0;
  SceneObject* best = nullptr;
  DrawKey bestKey;

  // layer is passed by value, so a canvas that starts a new layer changes the key for its own
  // subtree only; its siblings keep the parent's layer.
  void Visit(SceneObject* o, DrawKey layer) {
    if (o->IsDestroying()) return;
    // Returning here drops the whole subtree, so checking each node's own flag is enough to know
    // that its ancestors are active too.
    if (!includeInactive && !o->ActiveSelf()) return;
    const long index = counter++;
    if (Engine::Canvas* c = o->Rect().CanvasComponent(); c && c->Enabled() && c->IsLayer()) {
      layer.overlay = c->GetRenderMode() == Engine::RenderMode::ScreenSpaceOverlay ? 1 : 0;
      layer.sortingOrder = c->SortingOrder();
      layer.layerIndex = index;
    }
    // A layerIndex of -1 means that no enabled layer canvas is at or above the node. Such a node
    // counts only when inactive ones are included.
    if (path->Matches(*o) && (includeInactive || layer.layerIndex >= 0) &&
        (need == NodeNeed::Active || IsVisible(*o))) {
      DrawKey key = layer;
      key.nodeIndex = index;
      if (!best || bestKey < key) {
        best = o;
        bestKey = key;
      }
    }
    for (std::size_t i = 0; i < o->Children().size(); ++i) Visit(o->Children()[i], layer);
  }

  void Run() {
    const auto& roots = Engine::World::Roots();
    for (std::size_t i = 0; i < roots.size(); ++i) Visit(roots[i], DrawKey{});
  }
};

}  // namespace

// "Menu/Play" gives the parts "Menu" and "Play". An empty text, "/Play" and "Menu/" are refused,
// so a parsed path has at least one name; with none, Matches would accept every node.
std::optional<NodePath> NodePath::Parse(std::string_view text, std::string& error) {
  NodePath path;
  path.text = std::string(text);
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = text.find('/', start);
    std::string_view part =
        text.substr(start, slash == std::string_view::npos ? text.size() - start : slash - start);
    if (part.empty()) {
      error = "\"" + path.text + "\" is not a node name or path (an empty name)";
      return std::nullopt;
    }
    path.parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return path;
}

// Compares from the last name upwards through direct parents. "Menu/Play" fits a Play directly
// under a Menu at any depth, but not one with another node between them.
bool NodePath::Matches(const SceneObject& object) const {
  const SceneObject* o = &object;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!o || o->Name() != *it) return false;
    o = o->Parent();
  }
  return true;
}

SceneObject* FindNode(const NodePath& path, NodeNeed need) {
  Walk walk;
  walk.path = &path;
  walk.need = need;
  walk.Run();
  return walk.best;
}

bool AnyNodeNamed(const NodePath& path) {
  Walk walk;
  walk.path = &path;
  walk.includeInactive = true;
  walk.Run();
  return walk.best != nullptr;
}

bool IsVisible(const SceneObject& object) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return false;
  if (Engine::CanvasGroup::GroupAlpha(&object) <= 0.f) return false;
  const Engine::Camera* camera = Engine::Canvas::GetCanvasCamera(&object);
  Engine::Vector2 corners[4];
  object.Rect().GetWorldCorners(corners);
  Engine::Vector2 mn(1e30f, 1e30f), mx(-1e30f, -1e30f);
  for (const Engine::Vector2& c : corners) {
    const Engine::Vector2 p = Engine::RectUtility::WorldToScreenPoint(camera, c);
    mn = Engine::Vector2(std::min(mn.x, p.x), std::min(mn.y, p.y));
    mx = Engine::Vector2(std::max(mx.x, p.x), std::max(mx.y, p.y));
  }
  // Less than one pixel wide or high counts as not visible, which covers nodes scaled down to
  // nothing.
  if (mx.x - mn.x < 1.f || mx.y - mn.y < 1.f) return false;
  const Engine::Vector2 centre = (mn + mx) * 0.5f;
  // The centre decides, not the overlap: on a screen 1000 wide, a node from 900 to 1200 has its
  // centre at 1050 and is not visible.
  return centre.x >= 0.f && centre.y >= 0.f && centre.x <= static_cast<float>(Engine::Screen::Width()) &&
         centre.y <= static_cast<float>(Engine::Screen::Height());
}

Engine::Vector2 ScreenCenter(const SceneObject& object) {
  const Engine::RectTransform& rt = object.Rect();
  // Uses the middle of the rectangle, not its pivot, which may lie on an edge or elsewhere.
  const Engine::Vector2 world = rt.TransformPoint(rt.GetRect().Center());
  return Engine::RectUtility::WorldToScreenPoint(Engine::Canvas::GetCanvasCamera(&object), world);
}

}  // namespace Desktop::Script
