/*
 * Turns screen positions into SDL mouse or touch events and steps the engine so that the puzzle
 * board reacts to them. A drag presses, steps a frame, moves a little, steps again, then corrects
 * the pointer from where the anchor tile is really drawn, and finally releases. m_position carries
 * the pointer from one call to the next, so a release happens where the last move left it.
 */
#include "support/BoardDriver.h"

#include <SDL.h>

#include <cassert>
#include <cmath>

#include "engine/app/App.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/Tile.h"

namespace TestSupport {
namespace {

using Engine::Vector2;

// A negative finger builds a mouse event, any other a touch event, and both flip y because SDL
// counts from the top. With a 400 x 800 pixel screen and 2 pixels per point, (100, 600) becomes
// mouse point (50, 100), or touch position (0.25, 0.25) as fractions of the screen.
void Send(Uint32 mouseType, Uint32 touchType, Vector2 screen, std::int64_t finger) {
  SDL_Event e{};
  if (finger < 0) {
    // Window points, top-left origin.
    const float k = Engine::Screen::PixelsPerPoint();
    const int x = static_cast<int>(std::lround(screen.x / k));
    const int y =
        static_cast<int>(std::lround((static_cast<float>(Engine::Screen::Height()) - screen.y) / k));
    e.type = mouseType;
    if (mouseType == SDL_MOUSEMOTION) {
      e.motion.which = 0;
      e.motion.x = x;
      e.motion.y = y;
      // Motion reports the left button as held, as in a drag.
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.which = 0;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
  } else {
    e.type = touchType;
    e.tfinger.fingerId = static_cast<SDL_FingerID>(finger);
    e.tfinger.x = screen.x / static_cast<float>(Engine::Screen::Width());
    e.tfinger.y = 1.f - screen.y / static_cast<float>(Engine::Screen::Height());
  }
  Engine::EventSystem::HandleSdlEvent(e);
}

}  // namespace

void PointerInput::Down(Vector2 screen, std::int64_t finger) {
  Send(SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, screen, finger);
}
void PointerInput::Move(Vector2 screen, std::int64_t finger) {
  Send(SDL_MOUSEMOTION, SDL_FINGERMOTION, screen, finger);
}
void PointerInput::Up(Vector2 screen, std::int64_t finger) {
  Send(SDL_MOUSEBUTTONUP, SDL_FINGERUP, screen, finger);
}

void BoardDriver::Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::App::Step(1.0 / 60.0);
}

Vector2 BoardDriver::ScreenOf(const Engine::RectTransform& rect) const {
  return Engine::RectUtility::WorldToScreenPoint(Engine::Canvas::GetCanvasCamera(rect.Owner()),
                                                 rect.Position());
}

Vector2 BoardDriver::TraySlot(int shapeIndex) const {
  // at() throws on a bad index; a negative one turns into a huge size_t and throws too.
  const auto& shape = *m_board.shapeObjects.at(static_cast<std::size_t>(shapeIndex));
  return ScreenOf(shape.shapeContainerMarker->Rect());
}

Vector2 BoardDriver::Cell(Tessera::CellPos cell) const {
  const auto* tile = m_board.GetGridTile(cell);
  assert(tile && "a board cell");
  return ScreenOf(*tile->tile);
}

Vector2 BoardDriver::DraggedAnchor() const {
  assert(m_board.activeShapeObject && "a shape is being dragged");
  return ScreenOf(m_board.activeShapeObject->tiles[0]->RectT());
}

void BoardDriver::PressAndDragAnchorTo(Vector2 press, Vector2 target) {
  m_position = press;
  PointerInput::Down(press, m_finger);
  // The press is only queued until a frame runs, so without this step no shape could be active
  // when the anchor is read.
  Frames(1);
  // Past the drag threshold, so the board receives drags from here on.
  m_position = press + Vector2(0.f, 24.f);
  PointerInput::Move(m_position, m_finger);
  Frames(1);
  MoveAnchorTo(target);
}

// The anchor is read after the last frame, so the step is relative: pointer (100, 124), anchor
// (90, 150) and target (200, 300) send the pointer to (210, 274).
void BoardDriver::MoveAnchorTo(Vector2 target) {
  if (!m_board.activeShapeObject) return;  // nothing was picked
  // The dragged shape keeps its offset from the pointer: move by what is left to go.
  m_position = m_position + (target - DraggedAnchor());
  PointerInput::Move(m_position, m_finger);
  Frames(1);
}

void BoardDriver::Release() {
  PointerInput::Up(m_position, m_finger);
  Frames(1);
}

// A shape already on the board is grabbed by its first tile, since it no longer lies in its tray
// slot.
void BoardDriver::DragShapeTo(int shapeIndex, Tessera::CellPos cell) {
  const auto& shape = *m_board.shapeObjects.at(static_cast<std::size_t>(shapeIndex));
  Vector2 press = TraySlot(shapeIndex);
  if (shape.isOnGrid) press = ScreenOf(shape.tiles[0]->RectT());
  PressAndDragAnchorTo(press, Cell(cell));
  Release();
}

void BoardDriver::SolveActiveLevel() {
  for (std::size_t i = 0; i < m_board.shapeObjects.size(); ++i) {
    // Each drag steps frames in which the level may end, so this is checked again before every
    // shape.
    if (!m_board.activeLevelData) return;  // completed
    const auto& shape = *m_board.shapeObjects[i];
    if (shape.isOnGrid) continue;
    DragShapeTo(static_cast<int>(i), shape.shape->Anchor());
  }
}

}  // namespace TestSupport
