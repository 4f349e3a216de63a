// How the board draws its shapes: one tray scale for all, capped; the translucent
// placement preview; the hint's pulse between its two opacities.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/LayoutGroups.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/LabFixture.h"

namespace {

using namespace Tessera::Blocks;
using Tessera::CellPos;

// A long bar (0), a single square (1) and an L (2) on four rows of four.
const char* kMixed =
    "mix,0,False,4,4,"
    "2,2,2,2,"
    "3,4,4,5,"
    "6,4,5,5,"
    "6,6,6,5";

using BoardLooks = LabFixture;

float Scale(const GameArea::ShapeObject& shape) {
  return shape.tileContainer->Rect().LocalScale().x;
}

TEST_F(BoardLooks, TrayShapesShareTheScaleOfTheWorstFitCappedAtTheMaximum) {
  struct Case {
    float maxShapeScale;
    int levelIndex;  // a level of its own each, so no progress carries over
  } cases[] = {{100.f, 0}, {0.05f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxShapeScale);
    Board().MaxShapeScale = c.maxShapeScale;
    const LevelData& level = Level(kMixed, "t", c.levelIndex);
    Start(level);
    const GameArea& board = Board();
    // The scale each shape would need alone to fit its slot; the tray uses the least.
    float worst = BoardLayout::MAX_FLOAT, best = 0.f;
    for (const auto& shape : board.shapeObjects) {
      const float fit = BoardLayout::TrayScale(shape->tileContainer->Rect().SizeDelta(),
                                               board.shapesContainer->cellSize);
      worst = std::min(worst, fit);
      best = std::max(best, fit);
    }
    ASSERT_LT(worst, best) << "the shapes must fit their slots differently";
    if (c.maxShapeScale < 1.f) {
      ASSERT_LT(c.maxShapeScale, worst) << "the cap must bind";
    }
    const float expected = std::min(worst, c.maxShapeScale);
    EXPECT_FLOAT_EQ(board.shapeScale, expected);
    for (const auto& shape : board.shapeObjects) EXPECT_FLOAT_EQ(Scale(*shape), expected);

    // A shape let go over the tray goes back to its slot at the shared scale.
    Driver().PressAndDragAnchorTo(Driver().TraySlot(1), Driver().TraySlot(0));
    EXPECT_GT(Scale(*board.shapeObjects[1]), expected) << "drawn at board size while held";
    Driver().Release();
    EXPECT_FALSE(board.shapeObjects[1]->isOnGrid);
    EXPECT_FLOAT_EQ(Scale(*board.shapeObjects[1]), expected);
  }
}

TEST_F(BoardLooks, ThePreviewIsTranslucentAndTakesNoTouches) {
  int levelIndex = 0;
  for (float alpha : {0.3f, 1.f}) {
    SCOPED_TRACE(alpha);
    Board().shapePlacementAlpha = alpha;
    const LevelData& level = Level(kMixed, "t", levelIndex++);
    Start(level);
    Driver().PressAndDragAnchorTo(Driver().TraySlot(1), Driver().Cell(CellPos(0, 1)));
    const GameArea::ShapeObject* preview = Board().activeShapeObjectPlacement.get();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->tileContainer->ActiveSelf()) << "shown over a free cell";
    const auto* group = preview->tileContainer->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), alpha);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(preview->tileContainer->Rect().Parent(), &Board().gridPlacedHintsContainer->Rect());
    // The dragged shape itself stays opaque.
    const auto* held = Board().activeShapeObject->tileContainer->GetComponent<Engine::CanvasGroup>();
    EXPECT_TRUE(!held || held->Alpha() == 1.f);
    Driver().Release();
  }
}

TEST_F(BoardLooks, TheHintPulsesBetweenItsOpacities) {
  struct Case {
    float minAlpha, maxAlpha, duration;
  } cases[] = {{0.2f, 0.8f, 0.5f}, {0.6f, 0.6f, 0.5f}};
  int levelIndex = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minAlpha << " to " << c.maxAlpha);
    GameArea& board = Board();
    board.hintMinAlpha = c.minAlpha;
    board.hintMaxAlpha = c.maxAlpha;
    board.hintAnimDuration = c.duration;
    Start(Level(kMixed, "t", levelIndex++));
    board.DisplayHint(2);
    ASSERT_EQ(board.hintShapeObjects.size(), 1u);
    const auto* group = board.hintShapeObjects[0]->tileContainer->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts);
    float low = 1.f, high = 0.f;
    // Two and a half pulses of 1/60 s frames: there and back, twice, and half again.
    for (int frame = 0; frame < static_cast<int>(c.duration * 60.f * 2.5f); ++frame) {
      Frames(1);
      low = std::min(low, group->Alpha());
      high = std::max(high, group->Alpha());
    }
    EXPECT_NEAR(low, c.minAlpha, 0.03f);
    EXPECT_NEAR(high, c.maxAlpha, 0.03f);
    if (c.minAlpha == c.maxAlpha) {
      EXPECT_FLOAT_EQ(low, c.minAlpha) << "a constant opacity when both ends are equal";
      EXPECT_FLOAT_EQ(high, c.maxAlpha);
    }
  }
}

}  // namespace
