// The board in windows of other shapes: the grid, the tray and every shape stay inside
// the board's rectangle, and the board draws exactly the plan BoardLayout computes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/LayoutGroups.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Screen.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/LabFixture.h"

namespace {

using namespace Tessera::Blocks;
using Engine::Vector2;

// Squares of six shapes over two tray rows, hexagons and triangles.
const char* kLevels[] = {"sq,0,False,3,4,2,2,3,3,2,4,4,3,5,6,6,7",
                         "hex,2,False,3,3,2,5,3,4,5,6,7,8,9",
                         "tri,1,False,2,5,2,3,4,5,6,2,3,4,5,6"};

// Edges of an axis-aligned rectangle in world space, with y growing upwards.
struct Box {
  float left, bottom, right, top;
};

// Takes the minimum and maximum over all four corners, starting from the first, so the result does
// not depend on the order in which the corners come.
Box WorldBox(const Engine::RectTransform& rect) {
  Vector2 c[4];
  rect.GetWorldCorners(c);
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const Vector2& p : c) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

// Allows half a unit of overhang on each side, so that rounding in the layout does not fail the
// test. The label says which element stuck out.
void ExpectInside(const Box& inner, const Box& outer, const char* what) {
  constexpr float slack = 0.5f;
  EXPECT_GE(inner.left, outer.left - slack) << what;
  EXPECT_LE(inner.right, outer.right + slack) << what;
  EXPECT_GE(inner.bottom, outer.bottom - slack) << what;
  EXPECT_LE(inner.top, outer.top + slack) << what;
}

class BoardFit : public LabFixture, public testing::WithParamInterface<Vector2> {
 protected:
  void SetUp() override {
    LabFixture::SetUp();
    // The window size is set before the lab loads, so the scene is laid out for this window from
    // the start.
    Engine::Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    LoadLab();
  }
  void TearDown() override {
    // The screen size is static and outlives the fixture, so the portrait size is put back for the
    // tests that follow.
    Engine::Screen::SetSize(1080, 1920);
    LabFixture::TearDown();
  }
};

TEST_P(BoardFit, GridTrayAndShapesStayInsideTheBoard) {
  for (const char* text : kLevels) {
    SCOPED_TRACE(text);
    const LevelData& level = Level(text);
    Start(level);
    GameArea& board = Board();
    const Box outer = WorldBox(board.RectT());
    const Box grid = WorldBox(board.gridContainer->Rect());
    const Box tray = WorldBox(board.shapesContainer->Rect());
    ExpectInside(grid, outer, "grid area");
    ExpectInside(tray, outer, "tray");
    // With y growing upwards, "below" means that the tray's top edge may not rise above the grid's
    // bottom edge.
    EXPECT_LE(tray.top, grid.bottom + 0.5f) << "the tray lies below the grid area";
    for (const auto& row : board.gridTiles) {
      for (const auto& tile : row) {
        // Entries can be null where the level has no cell, so they are skipped.
        if (tile) ExpectInside(WorldBox(*tile->tile), grid, "cell");
      }
    }
    for (const auto& shape : board.shapeObjects) {
      // The tray scale may shrink a shape as far as needed but may not exceed the board's maximum;
      // the small margin is for float rounding.
      EXPECT_LE(shape->tileContainer->Rect().LocalScale().x, board.MaxShapeScale + 1e-6f);
      ExpectInside(WorldBox(shape->tileContainer->Rect()), tray, "tray shape");
    }

    // Every cell sits where the shared layout (the one tessera-tool prints) puts it.
    BoardLayout::BoardPlan plan;
    // The plan is computed anew from the board's own rectangle and settings and then compared
    // exactly, without slack. A board that worked out sizes or positions by some other route would
    // fail here even if everything still fitted.
    BoardLayout::LayOutBoard(level, board.RectT().GetRect().Size(), board.LayoutSettings(), plan);
    EXPECT_EQ(board.TileSize(), plan.tileSize);
    for (const BoardLayout::CellLayout& cell : plan.cells) {
      const GameArea::GridTile* tile = board.GetGridTile(cell.cell);
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->tile->AnchoredPosition(), cell.position) << cell.cell.ToString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardFit,
                         testing::Values(Vector2(1080.f, 1920.f), Vector2(960.f, 540.f),
                                         Vector2(1920.f, 600.f), Vector2(720.f, 1600.f)),
                         [](const testing::TestParamInfo<Vector2>& window) {
                           // Test names may hold only letters, digits and underscores, so the
                           // floats are cast to whole numbers first: 960 by 540 becomes "960x540",
                           // without decimal points.
                           return std::to_string(static_cast<int>(window.param.x)) + "x" +
                                  std::to_string(static_cast<int>(window.param.y));
                         });

}  // namespace
