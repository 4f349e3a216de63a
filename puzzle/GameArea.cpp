/*
 * Builds a level's board out of scene objects and takes it down again for the next level.
 * Configure reads the paths, ResolveReferences turns them into nodes, Initialize makes pools and
 * fixed containers, and only then can SetupLevel show a level. SetupLevel computes the plan,
 * clears the old board, makes the grid, the tray slots and the shapes, and last restores saved
 * placements and hints. Tile visuals are lent by pools and go back to them, while shape containers
 * and tray markers are created and destroyed with each level.
 */
#include "puzzle/GameArea.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/LayoutGroups.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/BoardGeometry.h"
#include "puzzle/GameEventManager.h"
#include "puzzle/Tile.h"
#include "ui/animation/UIAnimation.h"

namespace Tessera::Blocks {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using LevelType = LevelData::LevelType;

namespace {

using TileSet = GameArea::TileSet;

// The configuration key of a set.
const char* SetName(TileSet set) {
  switch (set) {
    case TileSet::Square:
      return "squareTileTemplates";
    case TileSet::Triangle:
      return "triangleTileTemplates";
    case TileSet::TriangleFlipped:
      return "triangleFlippedTileTemplates";
    case TileSet::HexagonVertical:
      return "hexagonVerticalTileTemplates";
    case TileSet::HexagonHorizontal:
      return "hexagonHorizontalTileTemplates";
  }
  return "?";
}

void ReadTemplates(const nlohmann::json& fields, const char* key, GameArea::TileTemplates& out) {
  auto it = fields.find(key);
  // A missing set is no error here: while its paths are empty Initialize makes no pools for it,
  // and CanBuild then turns away only the levels that need it.
  if (it == fields.end()) return;
  if (!it->is_object()) {
    Engine::Log::Warning(std::string("[GameArea] \"") + key + "\" is not an object; the set stays empty");
    return;
  }
  Engine::Json::Read(*it, "tileTemplate", out.tileTemplate);
  Engine::Json::Read(*it, "emptyGridTileTemplate", out.emptyGridTileTemplate);
  Engine::Json::Read(*it, "blockGridTileTemplate", out.blockGridTileTemplate);
  Engine::Json::Read(*it, "borderGridTileTemplate", out.borderGridTileTemplate);
}

// A rectangle filling its parent.
SceneObject* CreateFillingContainer(const char* name, SceneObject* parent) {
  SceneObject* o = SceneObject::Create(name, parent);
  Engine::RectTransform& r = o->Rect();
  // Anchors on opposite corners with a zero size delta tie the rectangle to its parent, so the
  // layers follow when SizeAndPositionContainers resizes the grid area for another level.
  r.SetAnchors(Vector2(0.f, 0.f), Vector2(1.f, 1.f));
  r.SetSizeDelta(Vector2(0.f, 0.f));
  r.SetAnchoredPosition(Vector2(0.f, 0.f));
  return o;
}

// Gone at the end of the frame; hidden at once so the tray's layout skips it meanwhile.
void DestroyNow(SceneObject* o) {
  if (!o) return;
  o->SetActive(false);
  SceneObject::Destroy(o);
}

Vector2 UnscaledSize(const Engine::RectTransform& r) {
  return r.GetRect().Size();
}

}  // namespace

GameArea::GameArea() = default;
GameArea::~GameArea() = default;

// Square leaves the switch instead of returning, so a value outside the enumeration also ends at
// the square set and the reference is always valid.
GameArea::TileTemplates& GameArea::TemplateSets(TileSet set) {
  switch (set) {
    case TileSet::Square:
      break;
    case TileSet::Triangle:
      return triangleTileTemplates;
    case TileSet::TriangleFlipped:
      return triangleFlippedTileTemplates;
    case TileSet::HexagonVertical:
      return hexagonVerticalTileTemplates;
    case TileSet::HexagonHorizontal:
      return hexagonHorizontalTileTemplates;
  }
  return squareTileTemplates;
}

// Configuration --------------------------------------------------------------------------

void GameArea::Configure(const nlohmann::json& fields) {
  for (TileSet set : TILE_SETS) ReadTemplates(fields, SetName(set), TemplateSets(set));
  Engine::Json::Read(fields, "gridContainer", m_gridContainerPath);
  Engine::Json::Read(fields, "shapesContainer", m_shapesContainerPath);
  Engine::Json::Read(fields, "spaceBetweenContainers", spaceBetweenContainers);
  Engine::Json::Read(fields, "maxCellSize", maxCellSize);
  Engine::Json::Read(fields, "shapesInRow", shapesInRow);
  // Zero columns would pass through GetTrayGrid unchanged for a level without shapes, and
  // GetTrayCellSize would then divide by zero.
  if (shapesInRow < 1) {
    Engine::Log::Warning("[GameArea] \"shapesInRow\" must be at least 1; using 1");
    shapesInRow = 1;
  }
  Engine::Json::Read(fields, "shapePlacementAlpha", shapePlacementAlpha);
  if (auto colors = fields.find("shapeColors"); colors != fields.end()) {
    // The key alone replaces the former colours, even when its value is no list. With no colours
    // left, CreateShape does not touch the tiles' own colour.
    shapeColors.clear();
    if (colors->is_array()) {
      for (const auto& c : *colors) {
        Engine::Color color;
        if (Engine::Json::ParseColor(c, color)) {
          shapeColors.push_back(color);
        } else {
          // Colours are picked by position in the list, so leaving one out moves the later ones
          // forward and changes which shapes get them.
          Engine::Log::Warning("[GameArea] a colour of \"shapeColors\" is malformed; it is left out");
        }
      }
    }
  }
  Engine::Json::Read(fields, "hintMinAlpha", hintMinAlpha);
  Engine::Json::Read(fields, "hintMaxAlpha", hintMaxAlpha);
  Engine::Json::Read(fields, "hintAnimDuration", hintAnimDuration);
  if (auto curve = fields.find("hintAnimCurve");
      curve != fields.end() && !UIAnimation::ReadCurve(*curve, hintAnimCurve)) {
    Engine::Log::Warning("[GameArea] \"hintAnimCurve\" is malformed; hints pulse linearly");
  }
}

// Needs the paths read by Configure and has to run before Initialize, which refuses to go on
// without both containers.
void GameArea::ResolveReferences(SceneObject& templateRoot) {
  gridContainer = FindReference(templateRoot, m_gridContainerPath, "gridContainer");
  SceneObject* tray = FindReference(templateRoot, m_shapesContainerPath, "shapesContainer");
  // The tray is kept as its layout group because the column count and slot size are set on it for
  // each level. A node without that component counts as no tray at all.
  shapesContainer = tray ? tray->GetComponent<Engine::GridLayoutGroup>() : nullptr;
  if (tray && !shapesContainer)
    Engine::Log::Error("[GameArea] the tray " + tray->Name() + " has no GridLayoutGroup");
}

// Start-up -------------------------------------------------------------------------------

void GameArea::Initialize() {
  // A second run would make the pools and the four containers again and register the completion
  // handler twice.
  if (m_initialized) {
    Engine::Log::Warning("[GameArea] Initialize | already initialized");
    return;
  }
  // A template whose containers name no node (or no tray panel) is bad content.
  m_initializeRefused = !gridContainer || !shapesContainer;
  ENGINE_REJECT_IF(m_initializeRefused, , "[GameArea] Initialize | the board needs its gridContainer and ",
                   "shapesContainer; it stays empty");
  canvasCamera = Engine::Canvas::GetCanvasCamera(Owner());
  shapeObjects.clear();
  hintShapeObjects.clear();
  gridTiles.clear();

  m_poolContainer = ObjectPool::CreatePoolContainer(Owner(), "pool_container");
  for (TileSet id : TILE_SETS) {
    TileTemplates& set = TemplateSets(id);
    // Each pool parks under a folder of its own: taking the copy lent first, which lies
    // last there, then never shifts the parked copies of the other pools.
    auto makePool = [this](const std::string& path, std::unique_ptr<ObjectPool>& pool) -> SceneObject* {
      // An empty path, like a template that cannot be instantiated, leaves the pool null. Nothing
      // is reported to the caller of Initialize; CanBuild finds the gap when a level needs that
      // set.
      if (path.empty()) return nullptr;
      SceneObject* home = ObjectPool::CreatePoolContainer(m_poolContainer, path);
      SceneObject* original = Engine::NodeTree::Instantiate(path, home);
      if (!original) return nullptr;
      pool = std::make_unique<ObjectPool>(original, 1, home);
      return original;
    };
    // Only the shape tile is measured here, because shape tiles stay at scale 1 inside a scaled
    // container. Grid visuals are measured one by one in CreateGriTile.
    if (SceneObject* tile = makePool(set.tileTemplate, set.TilePool))
      set.m_tileSize = UnscaledSize(tile->Rect());
    makePool(set.emptyGridTileTemplate, set.EmptyGridTilePool);
    makePool(set.blockGridTileTemplate, set.BlockGridTilePool);
    makePool(set.borderGridTileTemplate, set.BorderGridTilePool);
  }

  // Made once and kept by Clear, which empties these layers only by returning lent visuals and
  // destroying what a level added.
  gridBorderTileContainer = CreateFillingContainer("border_tile_container", gridContainer);
  gridEmptyTileContainer = CreateFillingContainer("empty_tile_container", gridContainer);
  gridPlacedShapesContainer = CreateFillingContainer("placed_shapes_container", gridContainer);
  gridPlacedHintsContainer = CreateFillingContainer("placed_hints_container", gridContainer);

  // The search through the world covers a manager that is in the scene but not yet reported by
  // Exists.
  if (GameEventManager* events = GameEventManager::Exists()
                                     ? GameEventManager::Instance()
                                     : Engine::World::FindObjectOfType<GameEventManager>()) {
    events->RegisterEventHandler(GameEventManager::ActiveLevelCompleted,
                                 EventHandler::Bind<&GameArea::OnActiveLevelCompleted>(this));
    m_eventsRegistered = true;
  } else {
    Engine::Log::Warning(
        "[GameArea] Initialize | no GameEventManager; the board will not notice completions");
  }
  m_initialized = true;
}

void GameArea::OnDestroy() {
  // The manager may be gone before the board is, and the flag keeps a board that never registered
  // from unregistering.
  if (m_eventsRegistered && GameEventManager::Exists()) {
    GameEventManager::Instance()->UnRegisterEventHandler(
        GameEventManager::ActiveLevelCompleted, EventHandler::Bind<&GameArea::OnActiveLevelCompleted>(this));
  }
  m_eventsRegistered = false;
}

// Forgets only the level in play. The drawn board stays, and m_boardLevel goes on naming its level
// until Clear.
void GameArea::OnActiveLevelCompleted(const std::string&, const EventData&) {
  activeLevelData = nullptr;
}

// Level set-up -----------------------------------------------------------------------------

bool GameArea::CanShowLevel(const LevelData& levelData, std::string* why) const {
  if (!m_initialized) {
    if (why) *why = "the board is not initialized";
    return false;
  }
  // Parsing comes first because CanBuild reads the level's kind, and a level that does not parse
  // has none to give.
  if (!levelData.TryParse(why)) return false;
  return CanBuild(levelData, why);
}

void GameArea::SetupLevel(const LevelData& levelData, LevelSaveData& levelSaveData) {
  // A refused configuration is bad content, while a missing Initialize is a mistake in the order
  // of calls, so they are reported differently. Either way the board and the saved data stay as
  // they were.
  ENGINE_REJECT_IF(m_initializeRefused, , "[GameArea] SetupLevel | the board's configuration was refused; ",
                   levelData.Id(), " is not shown");
  ENGINE_FAIL_IF(!m_initialized, , "[GameArea] SetupLevel | Initialize runs before SetupLevel");
  std::string why;
  if (!CanShowLevel(levelData, &why)) {
    Engine::Log::Error("[GameArea] SetupLevel | " + why);
    // The previous board is taken down as well, so a level that cannot be shown leaves an empty
    // board rather than the old one. The saved data is not changed.
    Clear();
    activeLevelData = nullptr;
    return;
  }
  // The level is kept by address, here and in m_boardLevel, and each shape object points into its
  // shape list. It therefore has to stay in place for as long as the board shows it.
  activeLevelData = &levelData;
  BoardLayout::LayOutBoard(levelData, Rect().GetRect().Size(), LayoutSettings(), m_plan);
  SizeAndPositionContainers(m_plan.containers, Rect().GetRect().width);
  Clear();
  // Set after Clear, which resets it to null, and before CreateGrid, which reads the level through
  // it.
  m_boardLevel = &levelData;
  CreateGrid();
  // Sets the slot size that CreateShape reads to work out the tray scale, so it has to come before
  // CreateShapes.
  SetupShapesContainer();
  CreateShapes();

  const auto& shapes = levelData.Shapes();
  const BoardGeometry board = BoardGeometry::Of(levelData);
  auto& placed = levelSaveData.placedCellPositions;
  // The saved list may be shorter or longer than the level's: shapes without an entry stay in the
  // tray, and surplus entries are ignored.
  for (std::size_t i = 0; i < shapes.size() && i < placed.size(); ++i) {
    if (!placed[i]) continue;
    // Placements are drawn as recorded; only one that cannot be drawn at all is dropped.
    if (!board.Contains(*placed[i]) || !GetGridTile(*placed[i]) ||
        !GetShapeGridTiles(*shapeObjects[i], shapes[i].Anchor(), *placed[i], m_coveredTiles)) {
      Engine::Log::Warning("[GameArea] SetupLevel | the saved place " + placed[i]->ToString() + " of shape " +
                           std::to_string(i) + " lies off the board of " + levelData.Id() +
                           "; it goes to the tray");
      // Changes the caller's record in place, so that it agrees with the shape now standing in the
      // tray.
      placed[i] = std::nullopt;
      continue;
    }
    MoveShapeToGrid(*shapeObjects[i], *placed[i]);
  }
  for (int hint : levelSaveData.hintsPlaced) DisplayHint(hint);
}

void GameArea::SizeAndPositionContainers(const BoardLayout::Containers& c, float boardWidth) {
  const Vector2 centre(0.5f, 0.5f);
  Engine::RectTransform& grid = gridContainer->Rect();
  // The plan's positions count from the parent's centre, so anchors and pivot have to be there
  // too, or both areas would be displaced.
  grid.SetAnchors(centre, centre);
  grid.SetPivot(centre);
  grid.SetSizeDelta(c.gridSize);
  grid.SetAnchoredPosition(c.gridPosition);
  Engine::RectTransform& tray = shapesContainer->Rect();
  // The tray keeps its width, but never reaches past the board's sides.
  const float trayWidth = std::min(tray.GetRect().width, std::max(boardWidth, 0.f));
  // The width was read before this step because new anchors change what the size delta means, and
  // with it the width.
  tray.SetAnchors(centre, centre);
  tray.SetPivot(centre);
  tray.SetSizeDelta(Vector2(trayWidth, c.trayHeight));
  tray.SetAnchoredPosition(c.trayPosition);
}

void GameArea::Clear() {
  // Everything lent goes back first, so destroying the containers below destroys no visual.
  for (TileSet id : {TileSet::HexagonHorizontal, TileSet::HexagonVertical, TileSet::Triangle,
                     TileSet::TriangleFlipped, TileSet::Square}) {
    TileTemplates& set = TemplateSets(id);
    for (auto* pool : {&set.BlockGridTilePool, &set.BorderGridTilePool, &set.EmptyGridTilePool, &set.TilePool}) {
      // A set that is not configured has null pools.
      if (*pool) (*pool)->ReturnAllObjectsToPool();
    }
  }
  for (auto& shape : shapeObjects) {
    // Either pointer may be null, for example the container of a shape that DropShapeObject has
    // already taken down; DestroyNow ignores null.
    DestroyNow(shape->tileContainer);
    DestroyNow(shape->shapeContainerMarker);
  }
  for (auto& hint : hintShapeObjects) DestroyNow(hint->tileContainer);
  // A restart in the middle of a drag: the dragged shape and its preview are gone.
  if (activeShapeObjectPlacement) DestroyNow(activeShapeObjectPlacement->tileContainer);
  activeShapeObjectPlacement.reset();
  activeShapeObject = nullptr;
  shapeObjects.clear();
  hintShapeObjects.clear();
  gridTiles.clear();
  m_boardLevel = nullptr;
}

// Reads m_boardLevel without a check, so it is only for use between SetupLevel and Clear. On
// triangle boards each cell chooses by parity: (2, 1) adds up to 3, which is odd, and takes the
// flipped set.
GameArea::TileTemplates& GameArea::CellTemplates(CellPos cell) {
  switch (m_boardLevel->Type()) {
    case LevelType::Triangle:
      return IsFlippedTriangleCell(cell) ? triangleFlippedTileTemplates : triangleTileTemplates;
    case LevelType::Hexagon:
      return m_boardLevel->IsVertHexagons() ? hexagonVerticalTileTemplates : hexagonHorizontalTileTemplates;
    case LevelType::Square:
      break;
  }
  return squareTileTemplates;
}

// On triangle boards this is the upright set even for a shape with flipped cells; CreateShape
// swaps in the flipped set tile by tile.
GameArea::TileTemplates& GameArea::ShapeTemplates(const BoardGeometry& board) {
  switch (board.type) {
    case LevelType::Triangle:
      return triangleTileTemplates;
    case LevelType::Hexagon:
      return board.IsVertHexagons() ? hexagonVerticalTileTemplates : hexagonHorizontalTileTemplates;
    case LevelType::Square:
      break;
  }
  return squareTileTemplates;
}

bool GameArea::CanBuild(const LevelData& levelData, std::string* why) const {
  // Has to come before the template check, because the switches that choose a set fall back to the
  // square one and would let an unknown kind through.
  if (!IsKnownBoardKind(levelData.Type())) {
    if (why) {
      *why = levelData.Id() + " has a board kind the board cannot draw (" +
             std::to_string(static_cast<int>(levelData.Type())) + ")";
    }
    return false;
  }
  // Triangle boards draw two sets; every other board one.
  TileSet needed[2] = {TileSet::Square, TileSet::Square};
  switch (levelData.Type()) {
    case LevelType::Square:
      break;
    case LevelType::Triangle:
      needed[0] = TileSet::Triangle;
      needed[1] = TileSet::TriangleFlipped;
      break;
    case LevelType::Hexagon:
      needed[0] = needed[1] = levelData.IsVertHexagons() ? TileSet::HexagonVertical : TileSet::HexagonHorizontal;
      break;
  }
  for (TileSet id : needed) {
    const TileTemplates& s = TemplateSets(id);
    // All four pools are required even if the level has no block cells, since CreateGriTile uses
    // them without a null check.
    if (!s.TilePool || !s.EmptyGridTilePool || !s.BlockGridTilePool || !s.BorderGridTilePool) {
      if (why) *why = std::string(SetName(id)) + " lacks a template; " + levelData.Id() + " cannot be built";
      return false;
    }
  }
  return true;
}

void GameArea::CreateGrid() {
  const auto& types = m_boardLevel->GridCellTypes();
  // Each row is as long as the level's own row, and blank cells keep a null entry. GetGridTile
  // therefore answers null both for a blank cell and for a place off the grid.
  gridTiles.resize(types.size());
  for (std::size_t y = 0; y < types.size(); ++y) gridTiles[y].resize(types[y].size());
  // The plan's cells are centred already: the board draws exactly what the tool prints.
  for (const BoardLayout::CellLayout& cell : m_plan.cells) {
    // The indices fit only because m_plan was computed from the same level as m_boardLevel;
    // SetupLevel sets both.
    gridTiles[static_cast<std::size_t>(cell.cell.y)][static_cast<std::size_t>(cell.cell.x)] = CreateGriTile(cell);
  }
}

std::unique_ptr<GameArea::GridTile> GameArea::CreateGriTile(const BoardLayout::CellLayout& cell) {
  TileTemplates& set = CellTemplates(cell.cell);
  // The plan holds no blank cells, so whatever is not normal is drawn as a block, placed in the
  // layer of the placed shapes and marked as not placeable.
  const bool normal = cell.type == LevelData::CellType::Normal;
  SceneObject* visual = normal ? set.EmptyGridTilePool->GetObject(gridEmptyTileContainer)
                               : set.BlockGridTilePool->GetObject(gridPlacedShapesContainer);
  SceneObject* border = set.BorderGridTilePool->GetObject(gridBorderTileContainer);
  // The pools' originals were copied once at start-up, so copying them again cannot fail.
  ENGINE_FAIL_IF(!visual || !border, nullptr, "[GameArea] CreateGriTile | a pool gave no copy for ",
                 cell.cell.ToString());
  const Vector2 own = UnscaledSize(visual->Rect());
  const Vector2 tileSize = m_plan.tileSize;
  // A picture 80 wide in a cell of 100 is scaled by 1.25; one without a size keeps scale 1 instead
  // of dividing by zero. The border gets the visual's scale without being measured, so both
  // templates need the same size to match.
  const Vector3 scale(own.x > 0.f ? tileSize.x / own.x : 1.f, own.y > 0.f ? tileSize.y / own.y : 1.f, 1.f);
  for (SceneObject* o : {visual, border}) {
    o->Rect().SetLocalScale(scale);
    o->Rect().SetAnchoredPosition(cell.position);
  }
  auto tile = std::make_unique<GridTile>();
  tile->cellPos = cell.cell;
  tile->placeable = normal;
  // These point at lent visuals and hold only until Clear gives them back, which is why Clear also
  // empties gridTiles.
  tile->tile = &visual->Rect();
  tile->tileBorder = &border->Rect();
  ResetLabel(tile->tile, cell.cell);
  return tile;
}

// A visual from the pool may still carry the label of the cell it stood for last, so the text is
// written anew for each cell.
void GameArea::ResetLabel(Engine::RectTransform* cellVisual, CellPos cell) {
  if (!cellVisual) return;
  if (auto* label = cellVisual->Owner()->GetComponentInChildren<Engine::Text>(true)) {
    label->SetText(cell.ToString() + "\n");
  }
}

GameArea::GridTile* GameArea::GetGridTile(CellPos cell) const {
  if (cell.y < 0 || cell.y >= static_cast<int>(gridTiles.size())) return nullptr;
  const auto& row = gridTiles[static_cast<std::size_t>(cell.y)];
  if (cell.x < 0 || cell.x >= static_cast<int>(row.size())) return nullptr;
  return row[static_cast<std::size_t>(cell.x)].get();
}

// Tray and shapes ------------------------------------------------------------------------

void GameArea::SetupShapesContainer() {
  Engine::GridLayoutGroup& panel = *shapesContainer;
  panel.constraint = Engine::GridConstraint::FixedColumnCount;
  panel.constraintCount = m_plan.tray.columns;
  const BoardLayout::TrayPadding padding{panel.padding.left, panel.padding.right, panel.padding.top,
                                         panel.padding.bottom};
  // Reads the panel's present rectangle, so the tray must already have its size from
  // SizeAndPositionContainers.
  panel.cellSize =
      BoardLayout::GetTrayCellSize(m_plan.tray, panel.Rect().GetRect().Size(), panel.spacing, padding);
}

void GameArea::CreateShapes() {
  // Starts at the largest float so that each CreateShape can lower it to what its own shape needs.
  // If the shapes need 0.5, 0.8 and 0.4, the whole tray is drawn at 0.4.
  shapeScale = BoardLayout::MAX_FLOAT;
  const auto& shapes = m_boardLevel->Shapes();
  shapeObjects.reserve(shapes.size());
  for (const auto& shape : shapes) {
    shapeObjects.push_back(CreateShape(*m_boardLevel, shape, true));
    // The layout group arranges the markers; the tiles hang below their marker, so the group does
    // not size or place the shape container itself.
    shapeObjects.back()->shapeContainerMarker = SceneObject::Create("shape_marker", shapesContainer->Owner());
  }
  // A loop of its own, because the common scale is final only after the last shape has been
  // created.
  for (auto& shape : shapeObjects) MoveToShapeMarker(*shape);
  // The markers' places are needed by the next pointer down, before the next layout pass.
  shapesContainer->LayoutNow();
}

std::unique_ptr<GameArea::ShapeObject> GameArea::CreateShape(const LevelData& levelData,
                                                             const LevelData::Shape& shape,
                                                             bool isActiveShape) {
  auto so = std::make_unique<ShapeObject>();
  so->shape = &shape;
  so->isActiveShape = isActiveShape;
  so->tileContainer = SceneObject::Create("tile_container", Owner());
  Engine::RectTransform& container = so->tileContainer->Rect();
  container.SetSizeDelta(Vector2(0.f, 0.f));

  const BoardGeometry board = BoardGeometry::Of(levelData);
  const bool triangles = board.type == LevelType::Triangle;
  TileTemplates& main = ShapeTemplates(board);
  // m_shapeTiles is a buffer shared by all calls and holds this shape only until the next one.
  // Sizes are those of the template picture, not of a grid cell.
  BoardLayout::LayoutShapeTiles(board, shape, main.TileSize(), m_shapeTiles);
  container.SetSizeDelta(m_shapeTiles.containerSize);
  so->tiles.reserve(shape.cellPositions.size());
  for (std::size_t i = 0; i < shape.cellPositions.size(); ++i) {
    TileTemplates& set =
        triangles && IsFlippedTriangleCell(shape.cellPositions[i]) ? triangleFlippedTileTemplates : main;
    SceneObject* copy = set.TilePool ? set.TilePool->GetObject(so->tileContainer) : nullptr;
    Tile* tile = copy ? copy->GetComponent<Tile>() : nullptr;
    if (!tile) {
      Engine::Log::Error("[GameArea] CreateShape | the shape tile template has no Tile component");
      // A skipped tile makes the tiles list shorter than cellPositions, so an index into one does
      // not always fit the other.
      continue;
    }
    // A tile from the pool may keep the scale of its last use; here its size has to come from the
    // container alone.
    tile->RectT().SetLocalScale(1.f);
    tile->RectT().SetAnchoredPosition(m_shapeTiles.positions[i]);
    so->tiles.push_back(tile);
  }

  if (shapesContainer) {
    const float s = BoardLayout::TrayScale(m_shapeTiles.containerSize, shapesContainer->cellSize);
    // A tray slot without width or height gives 0, and that then holds for every shape in the
    // tray.
    shapeScale = std::min(shapeScale, s);
  }
  if (!shapeColors.empty()) {
    // Colours repeat when there are more shapes than colours: with 5 colours, shape 7 takes the
    // one at position 2.
    const Engine::Color color = shapeColors[static_cast<std::size_t>(shape.index) % shapeColors.size()];
    for (Tile* tile : so->tiles) {
      if (Engine::Image* bkg = tile->TileBkg()) bkg->SetColor(color);
    }
  }
  return so;
}

void GameArea::MoveToShapeMarker(ShapeObject& shapeObject) {
  ENGINE_FAIL_IF(!shapeObject.shapeContainerMarker, , "[GameArea] MoveToShapeMarker | shape ",
                 shapeObject.shape->index, " has no tray slot: only the player's shapes go to the tray");
  Engine::RectTransform& container = shapeObject.tileContainer->Rect();
  // The new parent comes first, since the anchored position set next is measured from it.
  container.SetParent(shapeObject.shapeContainerMarker, false);
  container.SetAnchoredPosition(Vector2(0.f, 0.f));
  // The limit is written back to the shared scale, so whatever reads shapeScale later gets the
  // limited value too.
  if (shapeScale > MaxShapeScale) shapeScale = MaxShapeScale;
  container.SetLocalScale(Vector3(shapeScale, shapeScale, 1.f));
}

void GameArea::DropShapeObject(ShapeObject& shapeObject) {
  // The tiles leave before their container is destroyed, otherwise the pool's copies would go with
  // it. Clearing the list and the pointer lets Clear pass over this shape later.
  for (Tile* tile : shapeObject.tiles) ObjectPool::ReturnObjectToPool(tile->Owner());
  shapeObject.tiles.clear();
  DestroyNow(shapeObject.tileContainer);
  shapeObject.tileContainer = nullptr;
}

}  // namespace Tessera::Blocks
