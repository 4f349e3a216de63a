// RecyclingListView: a vertical list on the ScrollRect of the same object that
// keeps only the cells in view. Items are numbered 0..count-1; item i sits at
// padding + i * (cell size + spacing) from the top, or from the bottom when
// `reversed` (item 0 at the bottom). The content's height is set from the count;
// each frame (late, after the scroll moved) the visible range is recomputed, cells
// that left it go back to a pool and cells are bound to the items that came in.
// Cells come from the factory (default: copies of the "cellTemplate" node, which
// stays hidden, or of the template at "cellResource"); binding calls the binder and
// every IRecyclingCell on the cell. All items share one size, GetCellSize(0)
// (defaultCellSize unless a subclass says otherwise), which keeps finding the
// visible range O(1) for any count.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/gui/LayoutGroups.h"
#include "engine/scene/Component.h"

namespace Engine {

class ScrollRect;

class IRecyclingCell {
 public:
  virtual ~IRecyclingCell() = default;
  virtual void UpdateContent(int index) = 0;
};

class RecyclingListView : public Component {
 public:
  float defaultCellSize = 200.f;
  float spacing = 0.f;
  Padding contentPadding;
  bool reversed = false;

  using Factory = std::function<SceneObject*(SceneObject* content)>;
  using Binder = std::function<void(SceneObject* cell, int index)>;
  void SetCellFactory(Factory f) { m_factory = std::move(f); }
  void SetBinder(Binder b) { m_binder = std::move(b); }

  int ItemCount() const { return m_count; }
  // New data: every cell is rebound; the scroll position is kept.
  void SetItemCount(int count);
  // Rebinds the visible cells to their items (same count).
  void ReloadData();
  // Recomputes the visible range now (after moving the content by code).
  void ForceUpdateScroll();
  virtual float GetCellSize(int index) const;

  // Items bound to live cells (for tests and callers that reach into cells).
  int FirstVisible() const { return m_first; }
  int LastVisible() const { return m_last; }
  SceneObject* CellFor(int index) const;
  // Cells made so far (in use plus pooled).
  int CreatedCells() const { return m_created; }
  // Content position (from its anchored end) of an item's near edge.
  float ItemOffset(int index) const;
  float ContentHeight() const;
  ScrollRect* Scroll() const;

  // "defaultCellSize", "spacing", "contentPadding": [l, r, t, b], "reversed",
  // "cellTemplate": path of a node to copy, "cellResource": template path,
  // "itemCount": items to show before code sets the count
  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(SceneObject& root) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Cell {
    Ref<SceneObject> object;
    int index = -1;
  };
  void SetupContent();
  void UpdateVisible(bool rebindAll);
  SceneObject* TakeCell();
  void Bind(Cell& cell, int index);
  int IndexAt(float offset) const;

  Factory m_factory;
  Binder m_binder;
  int m_count = 0;
  int m_first = 0, m_last = -1;
  int m_created = 0;
  std::vector<Cell> m_live;
  std::vector<Ref<SceneObject>> m_pool;
  std::vector<Cell> m_scratch;
  std::string m_templatePath, m_resource;
  Ref<SceneObject> m_template;
  bool m_needsSetup = true;
};

}  // namespace Engine
