// Screenshots of the four board kinds in the middle of play: some shapes placed, one
// dragged with its preview showing, a hint pulsing. They are written to a temporary
// folder, or to QUILLET_SCREENSHOT_DIR when set (docs/screenshots is made that way), and
// read back: the dragged shape must be drawn at board size, in its colour, over the board.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/gui/RectTransform.h"
#include "engine/gui/Screen.h"
#include "engine/gui/UiSystem.h"
#include "puzzle/LabFixture.h"
#include "puzzle/Tile.h"

namespace {

using namespace Tessera::Blocks;
using Tessera::CellPos;

struct Shot {
  const char* file;        // lab level
  const char* screenshot;  // output name
  int placed;              // shapes placed first (in index order)
};

Engine::Color PixelAt(SDL_Surface* surface, Engine::Vector2 screen) {
  const int x = static_cast<int>(screen.x), y = surface->h - 1 - static_cast<int>(screen.y);
  Uint32 pixel = 0;
  SDL_LockSurface(surface);
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_UnlockSurface(surface);
  Uint8 r, g, b;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return Engine::Color{r / 255.f, g / 255.f, b / 255.f, 1.f};
}

using BoardScreenshot = LabFixture;

TEST_F(BoardScreenshot, EveryBoardKindMidGame) {
  const char* env = std::getenv("QUILLET_SCREENSHOT_DIR");
  const std::string dir = env && *env ? env : data.Path();
  const Shot shots[] = {{"Levels/lab/square/3", "board-square.png", 7},
                        {"Levels/lab/triangle/2", "board-triangle.png", 3},
                        {"Levels/lab/hexagon-vertical/2", "board-hexagon-vertical.png", 4},
                        {"Levels/lab/hexagon-horizontal/1", "board-hexagon-horizontal.png", 3}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    const auto& entries = Lab().Levels();
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.file == shot.file; });
    ASSERT_NE(it, entries.end());
    Lab().Play(static_cast<int>(it - entries.begin()));
    Frames(1);
    const LevelData& level = *Board().BoardLevel();
    ASSERT_EQ(level.Id(), it->level->Id());
    const auto& shapes = level.Shapes();
    for (int i = 0; i < shot.placed; ++i)
      Driver().DragShapeTo(i, shapes[static_cast<std::size_t>(i)].Anchor());
    Manager().SetRandomSeed(3);
    Lab().FreeHint();
    Frames(20);  // the hint pulses

    // The last shape held over its own place: the preview shows there.
    const int held = static_cast<int>(shapes.size()) - 1;
    const Engine::Vector2 nudge = Engine::Vector2::Scale(Board().TileSize(), Engine::Vector2(0.3f, 0.3f));
    Driver().PressAndDragAnchorTo(Driver().TraySlot(held), Driver().Cell(shapes.back().Anchor()) + nudge);
    ASSERT_NE(Board().activeShapeObject, nullptr);
    ASSERT_TRUE(Board().activeShapeObjectPlacement->tileContainer->ActiveSelf());
    const Tile& anchor = *Board().activeShapeObject->tiles[0];
    const auto* cell = Board().GetGridTile(shapes.back().Anchor());
    EXPECT_NEAR(anchor.RectT().LossyScale().x, cell->tile->LossyScale().x, 1e-4f) << "drawn at board size";

    const std::string path = dir + "/" + shot.screenshot;
    ASSERT_TRUE(Engine::UiSystem::SaveScreenshot(path));
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, Engine::Screen::Width());
    const Engine::Color expected =
        Board().shapeColors[static_cast<std::size_t>(held) % Board().shapeColors.size()];
    const Engine::Color seen = PixelAt(image, Driver().DraggedAnchor());
    // The tile art shades the colour a little; its hue must still be the shape's.
    const float k = (seen.r + seen.g + seen.b) / std::max(0.01f, expected.r + expected.g + expected.b);
    EXPECT_NEAR(seen.r, expected.r * k, 0.12f);
    EXPECT_NEAR(seen.g, expected.g * k, 0.12f);
    EXPECT_NEAR(seen.b, expected.b * k, 0.12f);
    SDL_FreeSurface(image);
    Driver().Release();
  }
}

}  // namespace
