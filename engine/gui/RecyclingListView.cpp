/*
 * Recycles a small set of cells while a long list scrolls under a viewport. Every trigger, whether
 * new count, reload, forced scroll, Start or the late frame step, ends in UpdateVisible, which
 * maps the viewport into content space and turns it into an index range. Live cells outside that
 * range move from m_live to m_pool; TakeCell then draws from the pool or creates a cell, and Bind
 * places and fills it. The last range is kept in m_first and m_last, so a frame in which it did
 * not change costs little.
 */
#include "engine/gui/RecyclingListView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

ScrollRect* RecyclingListView::Scroll() const {
  return GetComponent<ScrollRect>();
}

float RecyclingListView::GetCellSize(int /*index*/) const {
  return defaultCellSize;
}

float RecyclingListView::ItemOffset(int index) const {
  // Constant sizes are the common case and keep this O(1) for long lists.
  float step = GetCellSize(0) + spacing;
  return (reversed ? contentPadding.bottom : contentPadding.top) + step * static_cast<float>(index);
}

float RecyclingListView::ContentHeight() const {
  // With no items the general formula would add spacing * -1, so only the padding is returned.
  if (m_count <= 0) return contentPadding.Vertical();
  return contentPadding.Vertical() + GetCellSize(0) * static_cast<float>(m_count) +
         spacing * static_cast<float>(m_count - 1);
}

// Floors without clamping: offsets before the first item give negative indices, and large ones can
// exceed the count, so UpdateVisible clamps both. The gap after an item counts as part of it. With
// padding 10, size 200 and spacing 20, offset 450 gives (450 - 10) / 220 = 2.
int RecyclingListView::IndexAt(float offset) const {
  float step = GetCellSize(0) + spacing;
  if (step <= 0.f) return 0;
  float start = reversed ? contentPadding.bottom : contentPadding.top;
  return static_cast<int>(std::floor((offset - start) / step));
}

// Searches linearly because m_live is not sorted: kept cells come first and newly bound ones are
// appended. Items out of view give null.
SceneObject* RecyclingListView::CellFor(int index) const {
  for (const Cell& c : m_live) {
    if (c.index == index) return c.object.Get();
  }
  return nullptr;
}

// Pins the content to the edge where item 0 sits, with the pivot on that same edge, so a change of
// height grows the content away from item 0. If there is no content yet, m_needsSetup stays set
// and UpdateVisible tries again.
void RecyclingListView::SetupContent() {
  ScrollRect* scroll = Scroll();
  SceneObject* content = scroll ? scroll->Content() : nullptr;
  if (!content) return;
  RectTransform& r = content->Rect();
  if (reversed) {
    r.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    r.SetPivot({0.5f, 0.f});
  } else {
    r.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    r.SetPivot({0.5f, 1.f});
  }
  r.SetSizeDelta({0.f, ContentHeight()});
  m_needsSetup = false;
}

void RecyclingListView::SetItemCount(int count) {
  m_count = std::max(0, count);
  SetupContent();
  UpdateVisible(true);
}

void RecyclingListView::ReloadData() {
  UpdateVisible(true);
}

void RecyclingListView::ForceUpdateScroll() {
  UpdateVisible(false);
}

SceneObject* RecyclingListView::TakeCell() {
  // Pooled references can outlive their objects, so dead ones are discarded until a usable cell
  // turns up.
  while (!m_pool.empty()) {
    SceneObject* o = m_pool.back().Get();
    m_pool.pop_back();
    if (o) return o;
  }
  ScrollRect* scroll = Scroll();
  SceneObject* content = scroll ? scroll->Content() : nullptr;
  if (!content) return nullptr;
  SceneObject* cell = nullptr;
  if (m_factory) {
    cell = m_factory(content);
  } else if (SceneObject* t = m_template.Get()) {
    cell = NodeTree::Clone(t, content);
  } else if (!m_resource.empty()) {
    cell = NodeTree::Instantiate(m_resource, content);
  } else {
    Log::Error("RecyclingListView on '" + Owner()->Path() + "' has no cell factory or template");
    return nullptr;
  }
  if (cell) {
    // Bind positions cells relative to the content, so a factory that parented its cell elsewhere
    // is corrected here.
    if (cell->Parent() != content) cell->SetParent(content);
    ++m_created;
  }
  return cell;
}

void RecyclingListView::Bind(Cell& cell, int index) {
  SceneObject* o = cell.object.Get();
  if (!o) return;
  cell.index = index;
  RectTransform& r = o->Rect();
  float size = GetCellSize(index);
  if (reversed) {
    r.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    r.SetPivot({0.5f, 0.f});
    // The cell stretches across the content less the padding, around a centred pivot, so unequal
    // sides shift the centre by half their difference: left 30 and right 10 move it by 10.
    r.SetAnchoredPosition({(contentPadding.left - contentPadding.right) * 0.5f, ItemOffset(index)});
  } else {
    r.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    r.SetPivot({0.5f, 1.f});
    r.SetAnchoredPosition({(contentPadding.left - contentPadding.right) * 0.5f, -ItemOffset(index)});
  }
  r.SetSizeDelta({-contentPadding.Horizontal(), size});
  // Pooled cells were switched off, so they are activated before the binder and the IRecyclingCell
  // components run.
  if (!o->ActiveSelf()) o->SetActive(true);
  if (m_binder) m_binder(o, index);
  // Indexing with a fresh size check on each pass keeps the loop valid if UpdateContent adds a
  // component.
  for (std::size_t i = 0; i < o->Components().size(); ++i) {
    if (auto* c = dynamic_cast<IRecyclingCell*>(o->Components()[i].get())) c->UpdateContent(index);
  }
}

void RecyclingListView::UpdateVisible(bool rebindAll) {
  if (m_needsSetup) SetupContent();
  ScrollRect* scroll = Scroll();
  SceneObject* content = scroll ? scroll->Content() : nullptr;
  if (!content) return;
  SceneObject* viewport = scroll->Viewport();
  if (std::fabs(content->Rect().SizeDelta().y - ContentHeight()) > 0.01f) {
    content->Rect().SetSizeDelta({content->Rect().SizeDelta().x, ContentHeight()});
  }
  // How far the content's anchored end has moved past the view's matching end, in
  // content units: the range [near, far] of offsets that is in view.
  RectF view = viewport->Rect().GetRect();
  Vector2 lo, hi;
  Matrix2D toContent;
  // This is the empty range. It stands when there are no items or the content's matrix cannot be
  // inverted, and it sends live cells to the pool.
  int first = 0, last = -1;
  if (m_count > 0 && content->Rect().TryWorldToLocal(toContent)) {
    const Matrix2D& viewWorld = viewport->Rect().WorldMatrix();
    lo = toContent.MultiplyPoint(viewWorld.MultiplyPoint(view.Min()));
    hi = toContent.MultiplyPoint(viewWorld.MultiplyPoint(view.Max()));
    const RectF cr = content->Rect().GetRect();
    // A flipped axis would swap the two corners, so they are ordered again after the mapping.
    float yLow = std::min(lo.y, hi.y), yHigh = std::max(lo.y, hi.y);
    float nearOff, farOff;
    if (reversed) {  // offsets grow upwards from the content's bottom edge
      nearOff = yLow - cr.YMin();
      farOff = yHigh - cr.YMin();
    } else {  // offsets grow downwards from the content's top edge
      nearOff = cr.YMax() - yHigh;
      farOff = cr.YMax() - yLow;
    }
    // Finds the first item whose far edge lies beyond the near end. With size 200 and no spacing
    // or padding, nearOff 450 gives IndexAt(250) + 1 = 2, the item covering 400 to 600.
    first = std::max(0, IndexAt(nearOff - GetCellSize(0)) + 1);
    last = std::min(m_count - 1, IndexAt(farOff));
    // An item whose near edge is exactly at the far end is not in view.
    if (last >= 0 && ItemOffset(last) >= farOff) --last;
    // Keeps every empty range in the form last = first - 1, for instance when the view is scrolled
    // past the final item.
    if (first > last) last = first - 1;
  }
  if (!rebindAll && first == m_first && last == m_last) return;
  // Keep cells whose item stays in view; pool the rest.
  m_scratch.clear();
  for (Cell& c : m_live) {
    if (!c.object) continue;
    // A kept cell is not bound again; with rebindAll none is kept, so each visible item goes
    // through Bind.
    if (!rebindAll && c.index >= first && c.index <= last) {
      m_scratch.push_back(c);
    } else {
      c.object->SetActive(false);
      m_pool.push_back(c.object);
    }
  }
  // Swapping lets both vectors keep their capacity from frame to frame.
  std::swap(m_live, m_scratch);
  for (int i = first; i <= last; ++i) {
    bool have = false;
    for (const Cell& c : m_live) {
      if (c.index == i) {
        have = true;
        break;
      }
    }
    if (have) continue;
    SceneObject* o = TakeCell();
    if (!o) break;
    Cell cell;
    cell.object = o;
    // The cell joins m_live before Bind, so a binder that calls CellFor with its own index finds
    // it.
    m_live.push_back(cell);
    Bind(m_live.back(), i);
  }
  m_first = first;
  m_last = last;
}

void RecyclingListView::Start() {
  UpdateVisible(true);
}

void RecyclingListView::LateUpdate() {
  UpdateVisible(false);
}

void RecyclingListView::Configure(const nlohmann::json& fields) {
  Json::Read(fields, "defaultCellSize", defaultCellSize);
  Json::Read(fields, "spacing", spacing);
  float p[4] = {contentPadding.left, contentPadding.right, contentPadding.top, contentPadding.bottom};
  if (Json::ReadFour(fields, "contentPadding", p)) contentPadding = Padding{p[0], p[1], p[2], p[3]};
  Json::Read(fields, "reversed", reversed);
  // Applies the same lower limit as SetItemCount, since this path bypasses it.
  if (Json::Read(fields, "itemCount", m_count)) m_count = std::max(0, m_count);
  Json::Read(fields, "cellTemplate", m_templatePath);
  Json::Read(fields, "cellResource", m_resource);
}

void RecyclingListView::ResolveReferences(SceneObject& root) {
  if (SceneObject* t = FindReference(root, m_templatePath, "cellTemplate")) {
    m_template = t;
    // Only the copies should show; Bind activates each of them.
    t->SetActive(false);
  }
}

}  // namespace Engine
