// GameArea: the puzzle board inside the game screen. It splits its own rectangle into a
// square grid area at the top and a tray below, builds the cells of the active level
// (square, triangle or hexagon boards), draws every shape of the level in the tray at one
// common scale, lets the player drag shapes onto the board and back with a translucent
// preview of where they would land, reports every drop to the GameManager, and draws
// the pulsing hint overlays.
//
// Sections (this header, then the .cpp files):
//   GameArea.cpp        configuration, Initialize, SetupLevel, layout, clearing, shapes
//   GameAreaInput.cpp   pointer down / drag / up, placement, lifting, returning
//   GameAreaHints.cpp   DisplayHint
//
// Ownership: the board owns its containers, grid tiles and shape objects; tiles and cell
// visuals belong to the board's pools and are only lent to it (every SetupLevel gives
// them back first, so starting level after level makes no new visuals once the pools
// have grown to the largest board). Shape containers, tray markers and hint containers
// are made and destroyed per level.
//
// Life: Initialize() once (the game screen calls it when it is created), then
// SetupLevel() for every level start or restart. The LevelData given to SetupLevel must
// outlive the board's use of it (until the next SetupLevel). After "ActiveLevelCompleted"
// the board keeps showing the level but takes no input until the next SetupLevel.
// CanShowLevel tells beforehand whether SetupLevel would build a level, so the level
// manager can refuse a level before it reports it started.
//
// Layout: one plan from BoardLayout::LayOutBoard (the one tessera-tool prints) sizes the
// grid area and the tray and places every cell; the board stays inside its rectangle in
// any window shape (a low, wide board keeps a third of its height for the tray).
//
// Bad content (a missing container or template, a template that cannot be copied, a
// tile template without a Tile) is logged and leaves the board empty or the shape
// undrawn; it never stops the game.
//
// Configuration (scene or template), paths relative to the board's template root:
//   {"type": "GameArea", "gridContainer": "GridContainer", "shapesContainer": "ShapesContainer",
//    "squareTileTemplates": {"tileTemplate": "Prefabs/Board/Square/Tile",
//        "emptyGridTileTemplate": "...", "blockGridTileTemplate": "...", "borderGridTileTemplate": "..."},
//    "triangleTileTemplates": {...}, "triangleFlippedTileTemplates": {...},
//    "hexagonVerticalTileTemplates": {...}, "hexagonHorizontalTileTemplates": {...},
//    "spaceBetweenContainers": 30, "maxCellSize": 200, "shapesInRow": 4, "shapePlacementAlpha": 0.5,
//    "shapeColors": ["#E69F00", ...], "hintMinAlpha": 0.35, "hintMaxAlpha": 0.8,
//    "hintAnimCurve": {"keys": [[0, 0], [1, 1]]}, "hintAnimDuration": 1}
// The free-cell template and the shape tile template of a set must have the same size:
// a placed shape takes the free cell's scale. The board object needs a raycast target
// (a Graphic) over its rectangle so that touches reach it.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "framework/models/EventManager.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/CellPos.h"
#include "puzzle/LevelData.h"
#include "puzzle/LevelSaveData.h"
#include "ui/pools/ObjectPool.h"

namespace Engine {
class Camera;
class GridLayoutGroup;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Tessera::Blocks {

class Tile;

class GameArea : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerUpHandler {
 public:
  // The five sets of cell pictures, in field order.
  enum class TileSet { Square = 0, Triangle = 1, TriangleFlipped = 2, HexagonVertical = 3, HexagonHorizontal = 4 };
  static constexpr TileSet TILE_SETS[] = {TileSet::Square, TileSet::Triangle, TileSet::TriangleFlipped,
                                          TileSet::HexagonVertical, TileSet::HexagonHorizontal};

  // The four pictures of one kind of cell, by template resource path, and their pools.
  class TileTemplates {
   public:
    std::string tileTemplate;            // one cell of a shape (carries a Tile)
    std::string emptyGridTileTemplate;   // a free board cell
    std::string blockGridTileTemplate;   // a fixed block
    std::string borderGridTileTemplate;  // drawn under every non-blank cell
    // Made by Initialize for each template that is set; null otherwise.
    std::unique_ptr<ObjectPool> TilePool;
    std::unique_ptr<ObjectPool> BorderGridTilePool;
    std::unique_ptr<ObjectPool> BlockGridTilePool;
    std::unique_ptr<ObjectPool> EmptyGridTilePool;

    // Unscaled size of the shape tile template ((0, 0) without one).
    Engine::Vector2 TileSize() const { return m_tileSize; }

   private:
    friend class GameArea;
    Engine::Vector2 m_tileSize;
  };

  // One drawn shape: the player's, a hint overlay or the placement preview.
  struct ShapeObject {
    const LevelData::Shape* shape = nullptr;
    Engine::SceneObject* tileContainer = nullptr;         // moved and scaled as a whole
    Engine::SceneObject* shapeContainerMarker = nullptr;  // tray slot (player's shapes)
    std::vector<Tile*> tiles;                             // by cellPositions; tiles[0] is the anchor
    bool isOnGrid = false;
    bool isActiveShape = false;
  };

  // One non-blank board cell.
  struct GridTile {
    CellPos cellPos;
    bool placeable = false;                 // Normal (true) or Block (false)
    Engine::RectTransform* tile = nullptr;  // free cell or block visual
    Engine::RectTransform* tileBorder = nullptr;
    ShapeObject* placedShape = nullptr;      // the shape covering it
    CellPos placedShapeTilePos;              // solution cell of that shape's cell lying here
    ShapeObject* placedHintShape = nullptr;  // kept for the template; never set
    bool CanPlaceShapeTile() const { return placeable && !placedShape; }
  };

  // Configuration.
  TileTemplates squareTileTemplates;
  TileTemplates triangleTileTemplates;         // cells with x + y even
  TileTemplates triangleFlippedTileTemplates;  // cells with x + y odd
  TileTemplates hexagonVerticalTileTemplates;
  TileTemplates hexagonHorizontalTileTemplates;
  Engine::SceneObject* gridContainer = nullptr;
  Engine::GridLayoutGroup* shapesContainer = nullptr;
  float spaceBetweenContainers = 30.f;
  int maxCellSize = BoardLayout::DEFAULT_MAX_CELL_SIZE;
  int shapesInRow = 4;
  float shapePlacementAlpha = 0.5f;
  std::vector<Engine::Color> shapeColors;
  float hintMinAlpha = 0.5f;
  float hintMaxAlpha = 0.5f;
  Engine::EaseCurve hintAnimCurve;
  float hintAnimDuration = 1.f;

  // State.
  const Engine::Camera* canvasCamera = nullptr;
  Engine::SceneObject* gridPlacedShapesContainer = nullptr;
  Engine::SceneObject* gridPlacedHintsContainer = nullptr;
  Engine::SceneObject* gridEmptyTileContainer = nullptr;
  Engine::SceneObject* gridBorderTileContainer = nullptr;
  const LevelData* activeLevelData = nullptr;                     // null once completed: no more input
  std::vector<std::vector<std::unique_ptr<GridTile>>> gridTiles;  // [y][x], null for Blank
  std::vector<std::unique_ptr<ShapeObject>> shapeObjects;         // by shape index
  std::vector<std::unique_ptr<ShapeObject>> hintShapeObjects;
  float shapeScale = 0.f;
  bool isPointerActive = false;
  int activePointerId = 0;
  ShapeObject* activeShapeObject = nullptr;
  std::unique_ptr<ShapeObject> activeShapeObjectPlacement;
  float MaxShapeScale = 0.33984381f;

  // The cell size limit when the configuration gives none (also the tool's default).
  static constexpr int DEFAULT_MAX_CELL_SIZE = BoardLayout::DEFAULT_MAX_CELL_SIZE;

  GameArea();
  ~GameArea() override;

  void Initialize();
  bool IsInitialized() const { return m_initialized; }
  // Whether SetupLevel would build the level: the board is initialized, the level parses,
  // its board kind is one the board draws and the board has the pictures for it. why
  // (when given) says what is wrong.
  bool CanShowLevel(const LevelData& levelData, std::string* why = nullptr) const;
  // Builds the board for a level; saved placements and hints are drawn as recorded.
  // A placement that does not fit the board at all is dropped from the record (logged).
  // A level CanShowLevel refuses is logged and leaves the board empty.
  void SetupLevel(const LevelData& levelData, LevelSaveData& levelSaveData);
  Engine::RectTransform& RectT() const { return Rect(); }

  std::unique_ptr<ShapeObject> CreateShape(const LevelData& levelData, const LevelData::Shape& shape,
                                           bool isActiveShape);
  void MoveShapeToGrid(ShapeObject& shapeObject, CellPos gridCellPos);
  void MoveToShapeMarker(ShapeObject& shapeObject);
  // The board cells under a shape when its cell anchorPos lies on gridCellPos (entries
  // null for holes); false when the shape would leave the board. out is reused.
  bool GetShapeGridTiles(const ShapeObject& shapeObject, CellPos anchorPos, CellPos gridCellPos,
                         std::vector<GridTile*>& out) const;
  bool CanPlaceActiveShapeOnGridAt(CellPos gridCellPos) const;
  void DisplayHint(int shapeIndex);

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

  // Read access for the game screen, tools and tests.
  GridTile* GetGridTile(CellPos cell) const;
  // The level the board shows (also after completion, unlike activeLevelData).
  const LevelData* BoardLevel() const { return m_boardLevel; }
  Engine::Vector2 TileSize() const { return m_plan.tileSize; }
  BoardLayout::TrayGrid TrayGrid() const { return m_plan.tray; }
  // The layout of the level on the board (valid while BoardLevel() is set).
  const BoardLayout::BoardPlan& Plan() const { return m_plan; }
  BoardLayout::BoardSettings LayoutSettings() const {
    return {spaceBetweenContainers, maxCellSize, shapesInRow};
  }
  TileTemplates& TemplateSets(TileSet set);
  const TileTemplates& TemplateSets(TileSet set) const {
    return const_cast<GameArea*>(this)->TemplateSets(set);
  }

  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(Engine::SceneObject& templateRoot) override;

 protected:
  void OnDestroy() override;

 private:
  // GameArea.cpp
  void SizeAndPositionContainers(const BoardLayout::Containers& containers, float boardWidth);
  void Clear();
  bool CanBuild(const LevelData& levelData, std::string* why) const;
  void CreateGrid();
  std::unique_ptr<GridTile> CreateGriTile(const BoardLayout::CellLayout& cell);
  void SetupShapesContainer();
  void CreateShapes();
  // The set of a board cell, and the set of a board's shape tiles (the plain triangles
  // on triangle boards).
  TileTemplates& CellTemplates(CellPos cell);
  TileTemplates& ShapeTemplates(const BoardGeometry& board);
  void DropShapeObject(ShapeObject& shapeObject);
  void OnActiveLevelCompleted(const std::string& eventId, const EventData& data);
  static void ResetLabel(Engine::RectTransform* cellVisual, CellPos cell);

  // GameAreaInput.cpp
  void SetShapeObjectAsActive(ShapeObject& shapeObject, Engine::Vector2 screenPosition);
  void UpdateActiveShapeObjectPosition(Engine::Vector2 screenPosition);
  std::optional<CellPos> TryGetValidGridCellPos() const;
  GridTile* GetClosestGridTile(Engine::Vector2 position, bool filterTriangles, bool wantFlipped) const;
  void ShapePlacedOnGrid(ShapeObject& shapeObject, CellPos gridCellPos);
  void RemoveShapeFromGrid(ShapeObject& shapeObject, const GridTile& touched);
  void ReleasePlacementPreview();
  Engine::Vector2 SwitchToRectTransform(const Engine::RectTransform& from,
                                        const Engine::RectTransform& to) const;
  bool ScreenToLocal(const Engine::RectTransform& rect, Engine::Vector2 screen, Engine::Vector2& local) const;

  // Configured paths, resolved in ResolveReferences.
  std::string m_gridContainerPath;
  std::string m_shapesContainerPath;

  bool m_initialized = false;
  // Initialize ran and refused the board's configuration (logged); not our own fault.
  bool m_initializeRefused = false;
  const LevelData* m_boardLevel = nullptr;
  Engine::SceneObject* m_poolContainer = nullptr;
  BoardLayout::BoardPlan m_plan;
  BoardLayout::ShapeTiles m_shapeTiles;           // scratch of CreateShape
  mutable std::vector<GridTile*> m_coveredTiles;  // scratch of the placement tests
  bool m_eventsRegistered = false;
};

}  // namespace Tessera::Blocks
