// The board's pointer handling: picking a shape from the tray or off the board, the
// dragged shape under the finger with its placement preview, and the drop.

#include "engine/core/Log.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/LayoutGroups.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "puzzle/BoardGeometry.h"
#include "puzzle/GameArea.h"
#include "puzzle/GameManager.h"
#include "puzzle/PlacementRules.h"
#include "puzzle/Tile.h"
#include "ui/sound/SoundManager.h"

namespace Tessera::Blocks {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// Prefers the registered instance and searches the scene only when there is none. The result can
// be null, so both helpers below test it before use.
template <class T>
T* Find() {
  return T::Exists() ? T::Instance() : Engine::World::FindObjectOfType<T>();
}

void PlaySound(const char* id) {
  if (SoundManager* sounds = Find<SoundManager>()) sounds->Play(id);
}

// An empty cell tells the manager that the shape lies on no board cell, i.e. it went back to the
// tray.
void Report(const LevelData::Shape& shape, std::optional<CellPos> cell) {
  if (GameManager* manager = Find<GameManager>()) manager->SetShapePlaced(shape, cell);
}

// The anchored position (from the anchor point between anchorMin and anchorMax, as set
// for the child) of a point given in the parent's local space.
Vector2 LocalToAnchored(const RectTransform& parent, const RectTransform& child, Vector2 local) {
  const Engine::RectF r = parent.GetRect();
  // With parent x = -200 and width 400, an anchor of 0 puts the reference at -200, so local x =
  // -50 becomes 150. With an anchor of 0.5 the reference is 0 and the value stays -50.
  const Vector2 anchor = (child.AnchorMin() + child.AnchorMax()) * 0.5f;
  return local - Vector2(r.x + anchor.x * r.width, r.y + anchor.y * r.height);
}

}  // namespace

// Coordinates -----------------------------------------------------------------------------

bool GameArea::ScreenToLocal(const RectTransform& rect, Vector2 screen, Vector2& local) const {
  return Engine::RectUtility::ScreenPointToLocalPointInRectangle(rect, screen, canvasCamera, local);
}

// Goes through screen space, so positions of rectangles under different parents and scales become
// comparable. Both steps must use the same camera.
Vector2 GameArea::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) const {
  const Vector2 screen = Engine::RectUtility::WorldToScreenPoint(canvasCamera, from.Position());
  Vector2 local;
  ScreenToLocal(to, screen, local);
  return local;
}

// Placement rules on the board's own tiles -------------------------------------------------

bool GameArea::GetShapeGridTiles(const ShapeObject& shapeObject, CellPos anchorPos, CellPos gridCellPos,
                                 std::vector<GridTile*>& out) const {
  // After a false return, out may hold the cells gathered before the one that left the board, so
  // callers must not read it then.
  out.clear();
  if (!m_boardLevel) return false;
  const BoardGeometry board = BoardGeometry::Of(*m_boardLevel);
  for (const CellPos& c : shapeObject.shape->cellPositions) {
    const CellPos g = PlacementRules::MapShapeCell(board, anchorPos, gridCellPos, c);
    if (!board.Contains(g)) return false;
    // Holes are pushed as null rather than skipped, so out[i] always belongs to cellPositions[i].
    // ShapePlacedOnGrid relies on that pairing.
    out.push_back(gridTiles[static_cast<std::size_t>(g.y)][static_cast<std::size_t>(g.x)].get());
  }
  return true;
}

// Stricter than drawing a saved placement: one hole, fixed block or covered cell refuses the drop.
// A lifted shape does not block itself, because RemoveShapeFromGrid has already cleared its marks.
// Each call overwrites the scratch list m_coveredTiles.
bool GameArea::CanPlaceActiveShapeOnGridAt(CellPos gridCellPos) const {
  if (!activeShapeObject || !GetShapeGridTiles(*activeShapeObject, activeShapeObject->shape->Anchor(),
                                               gridCellPos, m_coveredTiles)) {
    return false;
  }
  for (const GridTile* tile : m_coveredTiles) {
    if (!tile || !tile->CanPlaceShapeTile()) return false;
  }
  return true;
}

// Scans all cells, including blocks and covered ones, so the caller must still test the result.
// The position has to be in the same space as the tiles' anchored positions. Returns null when no
// cell passes the filter.
GameArea::GridTile* GameArea::GetClosestGridTile(Vector2 position, bool filterTriangles,
                                                 bool wantFlipped) const {
  GridTile* best = nullptr;
  float bestDistance = 0.f;
  const BoardGeometry board = BoardGeometry::Of(*m_boardLevel);
  for (const auto& row : gridTiles) {
    for (const auto& tile : row) {
      if (!tile) continue;
      if (filterTriangles && !PlacementRules::PassesTriangleFilter(board, tile->cellPos, wantFlipped))
        continue;
      const float d = Vector2::Distance(tile->tile->AnchoredPosition(), position);
      // The strict comparison keeps the first of two equally near cells, the one with the lower y,
      // then the lower x.
      if (!best || d < bestDistance) {
        best = tile.get();
        bestDistance = d;
      }
    }
  }
  return best;
}

std::optional<CellPos> GameArea::TryGetValidGridCellPos() const {
  if (!activeShapeObject || activeShapeObject->tiles.empty() || !m_boardLevel) return std::nullopt;
  const RectTransform& grid = gridContainer->Rect();
  // The shape's anchor tile is tested, not the finger, which sits below the dragged shape.
  const Vector2 p = SwitchToRectTransform(activeShapeObject->tiles[0]->RectT(), grid);
  if (!grid.GetRect().Contains(p)) return std::nullopt;
  const bool triangles = m_boardLevel->Type() == LevelData::LevelType::Triangle;
  // On triangle boards only cells pointing the same way as the anchor compete; otherwise a
  // neighbour of the wrong orientation could win and spoil a good drop.
  const GridTile* closest = GetClosestGridTile(p, triangles, activeShapeObject->shape->IsAnchorFlipped());
  // Only the nearest cell is tried. If the shape does not fit there, no second-nearest cell is
  // searched for.
  if (!closest || !CanPlaceActiveShapeOnGridAt(closest->cellPos)) return std::nullopt;
  return closest->cellPos;
}

// Drawing on the board ---------------------------------------------------------------------

void GameArea::MoveShapeToGrid(ShapeObject& shapeObject, CellPos gridCellPos) {
  GridTile* target = GetGridTile(gridCellPos);
  ENGINE_FAIL_IF(!target || shapeObject.tiles.empty(), , "[GameArea] MoveShapeToGrid | shape ",
                 shapeObject.shape->index, " cannot go onto ", gridCellPos.ToString(),
                 ": no board cell there or no tiles drawn");
  // The placement preview shares the hint layer, since it too is created with isActiveShape false.
  SceneObject* layer = shapeObject.isActiveShape ? gridPlacedShapesContainer : gridPlacedHintsContainer;
  RectTransform& container = shapeObject.tileContainer->Rect();
  if (container.Parent() != &layer->Rect()) container.SetParent(layer, false);
  // The scale must be set before the anchor tile is measured below, because it changes the tile's
  // offset within the container.
  container.SetLocalScale(target->tile->LocalScale());
  const Vector2 a = SwitchToRectTransform(*target->tile, layer->Rect());
  const Vector2 b = SwitchToRectTransform(shapeObject.tiles[0]->RectT(), layer->Rect());
  // Moves the whole container by the gap between target and anchor tile. With the target at (120,
  // 40) and the tile at (20, -10), it shifts by (100, 50).
  container.SetAnchoredPosition(container.AnchoredPosition() + (a - b));
  if (shapeObject.isActiveShape) ShapePlacedOnGrid(shapeObject, gridCellPos);
}

void GameArea::ShapePlacedOnGrid(ShapeObject& shapeObject, CellPos gridCellPos) {
  if (!GetShapeGridTiles(shapeObject, shapeObject.shape->Anchor(), gridCellPos, m_coveredTiles)) return;
  for (std::size_t i = 0; i < m_coveredTiles.size(); ++i) {
    GridTile* tile = m_coveredTiles[i];
    if (!tile) continue;  // a hole under a saved placement: drawn, but nothing to mark
    tile->placedShape = &shapeObject;
    // Remembering which cell of the shape lies here lets RemoveShapeFromGrid find the whole shape
    // from whichever cell is touched.
    tile->placedShapeTilePos = shapeObject.shape->cellPositions[i];
  }
  shapeObject.isOnGrid = true;
}

void GameArea::RemoveShapeFromGrid(ShapeObject& shapeObject, const GridTile& touched) {
  // Copies: the touched cell is cleared in the loop.
  const CellPos reference = touched.placedShapeTilePos;
  const CellPos at = touched.cellPos;
  if (GetShapeGridTiles(shapeObject, reference, at, m_coveredTiles)) {
    for (GridTile* tile : m_coveredTiles) {
      // Cells marked for another shape keep their mark.
      if (!tile || tile->placedShape != &shapeObject) continue;
      tile->placedShape = nullptr;
      ResetLabel(tile->tile, tile->cellPos);
    }
  }
  shapeObject.isOnGrid = false;
}

// Pointer -------------------------------------------------------------------------------------

void GameArea::OnPointerDown(Engine::PointerEventData& e) {
  // The first pointer owns the board until it is released, even if it picked nothing; other
  // pointers are ignored meanwhile.
  if (isPointerActive || !activeLevelData) return;
  isPointerActive = true;
  activePointerId = e.pointerId;

  ShapeObject* picked = nullptr;
  const RectTransform& grid = gridContainer->Rect();
  const RectTransform& tray = shapesContainer->Rect();
  Vector2 local;
  if (Engine::RectUtility::RectangleContainsScreenPoint(grid, e.position, canvasCamera)) {
    if (ScreenToLocal(grid, e.position, local)) {
      GridTile* touched = GetClosestGridTile(local, false, false);
      if (touched && touched->placedShape) {
        picked = touched->placedShape;
        // Lifting is not reported here. The manager hears of the outcome when OnPointerUp reports
        // the new cell or none.
        RemoveShapeFromGrid(*picked, *touched);
      }
    }
  } else if (Engine::RectUtility::RectangleContainsScreenPoint(tray, e.position, canvasCamera)) {
    if (ScreenToLocal(tray, e.position, local)) {
      const Vector2 size = tray.GetRect().Size();
      // With a centred pivot and a 400 by 100 tray, local (-150, 30) becomes (50, -20).
      local += Vector2(size.x / 2.f, -size.y / 2.f);  // from the top-left corner, like the markers
      ShapeObject* nearest = nullptr;
      float nearestDistance = 0.f;
      for (auto& shape : shapeObjects) {
        const float d = Vector2::Distance(shape->shapeContainerMarker->Rect().AnchoredPosition(), local);
        if (!nearest || d < nearestDistance) {
          nearest = shape.get();
          nearestDistance = d;
        }
      }
      // Markers of placed shapes take part in the search, so touching an empty slot picks nothing
      // instead of grabbing its neighbour.
      if (nearest && !nearest->isOnGrid) picked = nearest;
    }
  }
  if (!picked) return;

  SetShapeObjectAsActive(*picked, e.position);
  activeShapeObjectPlacement = CreateShape(*m_boardLevel, *picked->shape, false);
  auto* group = activeShapeObjectPlacement->tileContainer->AddComponent<Engine::CanvasGroup>();
  group->SetAlpha(shapePlacementAlpha);
  group->blocksRaycasts = false;
  // Stays hidden until OnDrag finds a cell where the shape fits.
  activeShapeObjectPlacement->tileContainer->SetActive(false);
  PlaySound("shape-selected");
}

void GameArea::SetShapeObjectAsActive(ShapeObject& shapeObject, Vector2 screenPosition) {
  activeShapeObject = &shapeObject;
  RectTransform& container = shapeObject.tileContainer->Rect();
  // UpdateActiveShapeObjectPosition computes positions in the board's own rectangle, so the
  // container must be its direct child.
  container.SetParent(Owner(), false);
  // A shape's own anchor cell is a board cell of a parsed level.
  const GridTile* home = GetGridTile(shapeObject.shape->Anchor());
  ENGINE_FAIL_IF(!home, , "[GameArea] SetShapeObjectAsActive | the anchor ", shapeObject.shape->Anchor().ToString(),
                 " of shape ", shapeObject.shape->index, " is no board cell");
  // Brings the shape to board size before it is positioned, as the lift above the finger depends
  // on this scale.
  container.SetLocalScale(home->tile->LocalScale());
  UpdateActiveShapeObjectPosition(screenPosition);
}

void GameArea::UpdateActiveShapeObjectPosition(Vector2 screenPosition) {
  Vector2 local;
  if (!ScreenToLocal(Rect(), screenPosition, local)) return;
  RectTransform& container = activeShapeObject->tileContainer->Rect();
  const Vector2 at = LocalToAnchored(Rect(), container, local);
  // Raises the shape by half its scaled height so the finger does not hide it: height 200 at scale
  // 0.5 gives 50.
  container.SetAnchoredPosition(
      Vector2(at.x, at.y + container.GetRect().height * container.LocalScale().y * 0.5f));
}

void GameArea::OnDrag(Engine::PointerEventData& e) {
  if (!isPointerActive || e.pointerId != activePointerId || !activeShapeObject) return;
  // Must come before the cell search, which reads the anchor tile's current position.
  UpdateActiveShapeObjectPosition(e.position);
  const std::optional<CellPos> cell = TryGetValidGridCellPos();
  if (!activeShapeObjectPlacement) return;
  activeShapeObjectPlacement->tileContainer->SetActive(cell.has_value());
  if (cell) MoveShapeToGrid(*activeShapeObjectPlacement, *cell);
}

void GameArea::OnPointerUp(Engine::PointerEventData& e) {
  if (!isPointerActive || e.pointerId != activePointerId) return;
  if (activeShapeObject) {
    ShapeObject& dropped = *activeShapeObject;
    const LevelData::Shape& shape = *dropped.shape;
    // The release position itself is not applied; the cell follows from where the last drag or the
    // pick-up left the shape.
    const std::optional<CellPos> cell = TryGetValidGridCellPos();
    if (cell) {
      MoveShapeToGrid(dropped, *cell);
    } else {
      MoveToShapeMarker(dropped);
    }
    // The report may complete the level, which stops the board's input.
    Report(shape, cell);
    ReleasePlacementPreview();
    PlaySound("shape-placed");
  }
  activeShapeObject = nullptr;
  isPointerActive = false;
}

void GameArea::ReleasePlacementPreview() {
  if (!activeShapeObjectPlacement) return;
  // The record holds plain pointers, so resetting it alone would leave its container and tiles in
  // the scene.
  DropShapeObject(*activeShapeObjectPlacement);
  activeShapeObjectPlacement.reset();
}

}  // namespace Tessera::Blocks
