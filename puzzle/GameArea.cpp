#include "puzzle/GameArea.h"

#include <algorithm>
#include <cassert>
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

const char* const kSetNames[] = {"squareTileTemplates", "triangleTileTemplates",
                                 "triangleFlippedTileTemplates", "hexagonVerticalTileTemplates",
                                 "hexagonHorizontalTileTemplates"};

void ReadTemplates(const nlohmann::json& fields, const char* key, GameArea::TileTemplates& out) {
  auto it = fields.find(key);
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

GameArea::TileTemplates* GameArea::TemplateSets(int i) {
  TileTemplates* sets[] = {&squareTileTemplates, &triangleTileTemplates, &triangleFlippedTileTemplates,
                           &hexagonVerticalTileTemplates, &hexagonHorizontalTileTemplates};
  return i >= 0 && i < 5 ? sets[i] : nullptr;
}

// Configuration --------------------------------------------------------------------------

void GameArea::Configure(const nlohmann::json& fields) {
  for (int i = 0; i < 5; ++i) ReadTemplates(fields, kSetNames[i], *TemplateSets(i));
  Engine::Json::Read(fields, "gridContainer", m_gridContainerPath);
  Engine::Json::Read(fields, "shapesContainer", m_shapesContainerPath);
  Engine::Json::Read(fields, "spaceBetweenContainers", spaceBetweenContainers);
  Engine::Json::Read(fields, "maxCellSize", maxCellSize);
  Engine::Json::Read(fields, "shapesInRow", shapesInRow);
  if (shapesInRow < 1) {
    Engine::Log::Warning("[GameArea] \"shapesInRow\" must be at least 1; using 1");
    shapesInRow = 1;
  }
  Engine::Json::Read(fields, "shapePlacementAlpha", shapePlacementAlpha);
  if (auto colors = fields.find("shapeColors"); colors != fields.end()) {
    shapeColors.clear();
    if (colors->is_array()) {
      for (const auto& c : *colors) {
        Engine::Color color;
        if (Engine::Json::ParseColor(c, color)) {
          shapeColors.push_back(color);
        } else {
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

void GameArea::ResolveReferences(SceneObject& templateRoot) {
  gridContainer = FindReference(templateRoot, m_gridContainerPath, "gridContainer");
  SceneObject* tray = FindReference(templateRoot, m_shapesContainerPath, "shapesContainer");
  shapesContainer = tray ? tray->GetComponent<Engine::GridLayoutGroup>() : nullptr;
  if (tray && !shapesContainer)
    Engine::Log::Error("[GameArea] the tray " + tray->Name() + " has no GridLayoutGroup");
}

// Start-up -------------------------------------------------------------------------------

void GameArea::Initialize() {
  if (m_initialized) {
    Engine::Log::Warning("[GameArea] Initialize | already initialized");
    return;
  }
  if (!gridContainer || !shapesContainer) {
    Engine::Log::Error("[GameArea] Initialize | the board needs its gridContainer and shapesContainer");
    return;
  }
  canvasCamera = Engine::Canvas::GetCanvasCamera(Owner());
  shapeObjects.clear();
  hintShapeObjects.clear();
  gridTiles.clear();

  m_poolContainer = ObjectPool::CreatePoolContainer(Owner(), "pool_container");
  for (int i = 0; i < 5; ++i) {
    TileTemplates& set = *TemplateSets(i);
    auto makePool = [this](const std::string& path, std::unique_ptr<ObjectPool>& pool) -> SceneObject* {
      if (path.empty()) return nullptr;
      SceneObject* original = Engine::NodeTree::Instantiate(path, m_poolContainer);
      if (!original) return nullptr;
      pool = std::make_unique<ObjectPool>(original, 1, m_poolContainer);
      return original;
    };
    if (SceneObject* tile = makePool(set.tileTemplate, set.TilePool))
      set.m_tileSize = UnscaledSize(tile->Rect());
    makePool(set.emptyGridTileTemplate, set.EmptyGridTilePool);
    makePool(set.blockGridTileTemplate, set.BlockGridTilePool);
    makePool(set.borderGridTileTemplate, set.BorderGridTilePool);
  }

  gridBorderTileContainer = CreateFillingContainer("border_tile_container", gridContainer);
  gridEmptyTileContainer = CreateFillingContainer("empty_tile_container", gridContainer);
  gridPlacedShapesContainer = CreateFillingContainer("placed_shapes_container", gridContainer);
  gridPlacedHintsContainer = CreateFillingContainer("placed_hints_container", gridContainer);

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
  if (m_eventsRegistered && GameEventManager::Exists()) {
    GameEventManager::Instance()->UnRegisterEventHandler(
        GameEventManager::ActiveLevelCompleted, EventHandler::Bind<&GameArea::OnActiveLevelCompleted>(this));
  }
  m_eventsRegistered = false;
}

void GameArea::OnActiveLevelCompleted(const std::string&, const EventData&) {
  activeLevelData = nullptr;
}

// Level set-up -----------------------------------------------------------------------------

void GameArea::SetupLevel(const LevelData& levelData, LevelSaveData& levelSaveData) {
  if (!m_initialized) {
    assert(!"GameArea::Initialize runs before SetupLevel");
    Engine::Log::Error("[GameArea] SetupLevel | the board is not initialized");
    return;
  }
  std::string error;
  if (!levelData.TryParse(&error)) {
    Engine::Log::Error("[GameArea] SetupLevel | " + error);
    return;
  }
  activeLevelData = &levelData;
  SizeAndPositionContainers();
  Clear();
  if (!CanBuild(levelData)) {
    activeLevelData = nullptr;
    return;
  }
  m_boardLevel = &levelData;
  CreateGrid();
  const auto& shapes = levelData.Shapes();
  SetupShapesContainer(static_cast<int>(shapes.size()));
  CreateShapes();

  const BoardGeometry board = BoardGeometry::Of(levelData);
  auto& placed = levelSaveData.placedCellPositions;
  for (std::size_t i = 0; i < shapes.size() && i < placed.size(); ++i) {
    if (!placed[i]) continue;
    // Placements are drawn as recorded; only one that cannot be drawn at all is dropped.
    if (!board.Contains(*placed[i]) || !GetGridTile(*placed[i]) ||
        !GetShapeGridTiles(*shapeObjects[i], shapes[i].Anchor(), *placed[i], m_coveredTiles)) {
      Engine::Log::Warning("[GameArea] SetupLevel | the saved place " + placed[i]->ToString() + " of shape " +
                           std::to_string(i) + " lies off the board of " + levelData.Id() +
                           "; it goes to the tray");
      placed[i] = std::nullopt;
      continue;
    }
    MoveShapeToGrid(*shapeObjects[i], *placed[i]);
  }
  for (int hint : levelSaveData.hintsPlaced) DisplayHint(hint);
}

void GameArea::SizeAndPositionContainers() {
  const Vector2 board = Rect().GetRect().Size();
  const BoardLayout::Containers c = BoardLayout::SizeAndPositionContainers(board, spaceBetweenContainers);
  const Vector2 centre(0.5f, 0.5f);
  Engine::RectTransform& grid = gridContainer->Rect();
  grid.SetAnchors(centre, centre);
  grid.SetPivot(centre);
  grid.SetSizeDelta(c.gridSize);
  grid.SetAnchoredPosition(c.gridPosition);
  Engine::RectTransform& tray = shapesContainer->Rect();
  const float trayWidth = tray.GetRect().width;
  tray.SetAnchors(centre, centre);
  tray.SetPivot(centre);
  tray.SetSizeDelta(Vector2(trayWidth, c.trayHeight));
  tray.SetAnchoredPosition(c.trayPosition);
}

void GameArea::Clear() {
  // Everything lent goes back first, so destroying the containers below destroys no visual.
  TileTemplates* order[] = {&hexagonHorizontalTileTemplates, &hexagonVerticalTileTemplates,
                            &triangleTileTemplates, &triangleFlippedTileTemplates, &squareTileTemplates};
  for (TileTemplates* set : order) {
    for (auto* pool :
         {&set->BlockGridTilePool, &set->BorderGridTilePool, &set->EmptyGridTilePool, &set->TilePool}) {
      if (*pool) (*pool)->ReturnAllObjectsToPool();
    }
  }
  for (auto& shape : shapeObjects) {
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

bool GameArea::CanBuild(const LevelData& levelData) const {
  int needed[2] = {-1, -1};
  switch (levelData.Type()) {
    case LevelType::Square:
      needed[0] = 0;
      break;
    case LevelType::Triangle:
      needed[0] = 1;
      needed[1] = 2;
      break;
    case LevelType::Hexagon:
      needed[0] = levelData.IsVertHexagons() ? 3 : 4;
      break;
    default:
      Engine::Log::Error("[GameArea] SetupLevel | " + levelData.Id() +
                         " has a board kind the board cannot draw");
      return false;
  }
  for (int i : needed) {
    if (i < 0) continue;
    const TileTemplates& s = *TemplateSets(i);
    if (!s.TilePool || !s.EmptyGridTilePool || !s.BlockGridTilePool || !s.BorderGridTilePool) {
      Engine::Log::Error(std::string("[GameArea] SetupLevel | ") + kSetNames[i] + " lacks a template; " +
                         levelData.Id() + " cannot be built");
      return false;
    }
  }
  return true;
}

void GameArea::CreateGrid() {
  const LevelData& level = *m_boardLevel;
  const BoardGeometry board = BoardGeometry::Of(level);
  m_tileSize = BoardLayout::GetTileSize(board, gridContainer->Rect().GetRect().Size(), maxCellSize);
  const Vector2 half = m_tileSize / 2.f;
  BoardLayout::Box box;
  const auto& types = level.GridCellTypes();
  gridTiles.reserve(types.size());
  for (int y = 0; y < static_cast<int>(types.size()); ++y) {
    auto& row = gridTiles.emplace_back();
    row.reserve(types[y].size());
    for (int x = 0; x < static_cast<int>(types[y].size()); ++x) {
      if (types[y][x] == LevelData::CellType::Blank) {
        row.emplace_back(nullptr);
        continue;
      }
      row.push_back(CreateGriTile(x, y, types[y][x], m_tileSize));
      const Vector2 p = row.back()->tile->AnchoredPosition();
      box.Encapsulate(p - half);
      box.Encapsulate(p + half);
    }
  }
  const Vector2 c = box.Centre();
  for (auto& row : gridTiles) {
    for (auto& tile : row) {
      if (!tile) continue;
      tile->tile->SetAnchoredPosition(tile->tile->AnchoredPosition() - c);
      tile->tileBorder->SetAnchoredPosition(tile->tileBorder->AnchoredPosition() - c);
    }
  }
}

std::unique_ptr<GameArea::GridTile> GameArea::CreateGriTile(int x, int y, LevelData::CellType type,
                                                            Vector2 tileSize) {
  const CellPos cell(x, y);
  TileTemplates& set = CellTemplates(cell);
  const bool normal = type == LevelData::CellType::Normal;
  SceneObject* visual = normal ? set.EmptyGridTilePool->GetObject(gridEmptyTileContainer)
                               : set.BlockGridTilePool->GetObject(gridPlacedShapesContainer);
  SceneObject* border = set.BorderGridTilePool->GetObject(gridBorderTileContainer);
  assert(visual && border && "pool templates are copyable");
  const Vector2 own = UnscaledSize(visual->Rect());
  const Vector3 scale(tileSize.x / own.x, tileSize.y / own.y, 1.f);
  const Vector2 position = BoardLayout::GetTilePosition(BoardGeometry::Of(*m_boardLevel), cell, tileSize);
  for (SceneObject* o : {visual, border}) {
    o->Rect().SetLocalScale(scale);
    o->Rect().SetAnchoredPosition(position);
  }
  auto tile = std::make_unique<GridTile>();
  tile->cellPos = cell;
  tile->placeable = normal;
  tile->tile = &visual->Rect();
  tile->tileBorder = &border->Rect();
  ResetLabel(tile->tile, cell);
  return tile;
}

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

void GameArea::SetupShapesContainer(int shapeCount) {
  m_trayGrid = BoardLayout::GetTrayGrid(shapeCount, shapesInRow);
  Engine::GridLayoutGroup& panel = *shapesContainer;
  panel.constraint = Engine::GridConstraint::FixedColumnCount;
  panel.constraintCount = m_trayGrid.columns;
  const BoardLayout::TrayPadding padding{panel.padding.left, panel.padding.right, panel.padding.top,
                                         panel.padding.bottom};
  panel.cellSize =
      BoardLayout::GetTrayCellSize(m_trayGrid, panel.Rect().GetRect().Size(), panel.spacing, padding);
}

void GameArea::CreateShapes() {
  shapeScale = BoardLayout::MAX_FLOAT;
  const auto& shapes = m_boardLevel->Shapes();
  shapeObjects.reserve(shapes.size());
  for (const auto& shape : shapes) {
    shapeObjects.push_back(CreateShape(*m_boardLevel, shape, true));
    shapeObjects.back()->shapeContainerMarker = SceneObject::Create("shape_marker", shapesContainer->Owner());
  }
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
  TileTemplates& main = board.type == LevelType::Square ? squareTileTemplates
                        : triangles                     ? triangleTileTemplates
                        : board.IsVertHexagons()        ? hexagonVerticalTileTemplates
                                                        : hexagonHorizontalTileTemplates;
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
      continue;
    }
    tile->RectT().SetLocalScale(1.f);
    tile->RectT().SetAnchoredPosition(m_shapeTiles.positions[i]);
    so->tiles.push_back(tile);
  }

  if (shapesContainer) {
    const float s = BoardLayout::TrayScale(m_shapeTiles.containerSize, shapesContainer->cellSize);
    shapeScale = std::min(shapeScale, s);
  }
  if (!shapeColors.empty()) {
    const Engine::Color color = shapeColors[static_cast<std::size_t>(shape.index) % shapeColors.size()];
    for (Tile* tile : so->tiles) {
      if (Engine::Image* bkg = tile->TileBkg()) bkg->SetColor(color);
    }
  }
  return so;
}

void GameArea::MoveToShapeMarker(ShapeObject& shapeObject) {
  assert(shapeObject.shapeContainerMarker && "only the player's shapes have a tray slot");
  Engine::RectTransform& container = shapeObject.tileContainer->Rect();
  container.SetParent(shapeObject.shapeContainerMarker, false);
  container.SetAnchoredPosition(Vector2(0.f, 0.f));
  if (shapeScale > MaxShapeScale) shapeScale = MaxShapeScale;
  container.SetLocalScale(Vector3(shapeScale, shapeScale, 1.f));
}

void GameArea::DropShapeObject(ShapeObject& shapeObject) {
  for (Tile* tile : shapeObject.tiles) ObjectPool::ReturnObjectToPool(tile->Owner());
  shapeObject.tiles.clear();
  DestroyNow(shapeObject.tileContainer);
  shapeObject.tileContainer = nullptr;
}

}  // namespace Tessera::Blocks
