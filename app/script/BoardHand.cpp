/*
 * Plays the board by injecting pointer events and reading the board's state back to choose the
 * next one. ShapeDrag is a step machine that sends at most one event per call, and SolveDrags
 * chains such drags over the shapes still off the grid. After each true result the caller must let
 * a frame pass, because the following step looks at what the event did.
 */
#include "app/script/BoardHand.h"

#include <cassert>

#include "app/script/InjectedInput.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/GameArea.h"
#include "puzzle/Tile.h"

namespace Desktop::Script {

using Engine::Vector2;
using Tessera::CellPos;
using Tessera::Blocks::GameArea;

namespace {
std::string PointText(Vector2 p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
}
}  // namespace

Vector2 BoardHand::ScreenOf(const Engine::RectTransform& rect) const {
  return Engine::RectUtility::WorldToScreenPoint(Engine::Canvas::GetCanvasCamera(rect.Owner()),
                                                 rect.Position());
}

Vector2 BoardHand::TraySlot(int shapeIndex) const {
  // A negative index turns into a huge value in the cast, so at() throws for it just as for an
  // index past the end.
  const auto& shape = *m_board.shapeObjects.at(static_cast<std::size_t>(shapeIndex));
  return ScreenOf(shape.shapeContainerMarker->Rect());
}

std::optional<Vector2> BoardHand::Cell(CellPos cell) const {
  const GameArea::GridTile* tile = m_board.GetGridTile(cell);
  if (!tile || !tile->tile) return std::nullopt;
  return ScreenOf(*tile->tile);
}

Vector2 BoardHand::PickPoint(int shapeIndex) const {
  const auto& shape = *m_board.shapeObjects.at(static_cast<std::size_t>(shapeIndex));
  return shape.isOnGrid ? ScreenOf(shape.tiles[0]->RectT()) : TraySlot(shapeIndex);
}

bool BoardHand::Holding() const {
  return m_board.activeShapeObject != nullptr;
}

Vector2 BoardHand::DraggedAnchor() const {
  assert(Holding() && "a shape is being dragged");
  return ScreenOf(m_board.activeShapeObject->tiles[0]->RectT());
}

void BoardHand::Press(Vector2 screen) {
  m_position = screen;
  InjectedInput::Down(screen, m_finger);
}

void BoardHand::MoveTo(Vector2 screen) {
  m_position = screen;
  InjectedInput::Move(screen, m_finger);
}

bool BoardHand::MoveAnchorTo(Vector2 target) {
  if (!Holding()) return false;
  // Moves by a difference, since the pointer is rarely on the anchor itself. With the pointer at
  // (100, 50), the anchor at (90, 80) and a target of (200, 300), the pointer goes to (210, 270).
  MoveTo(m_position + (target - DraggedAnchor()));
  return true;
}

void BoardHand::Release() {
  InjectedInput::Up(m_position, m_finger);
}

ShapeDrag::ShapeDrag(BoardHand& hand, int shapeIndex, CellPos cell)
    : m_hand(hand), m_shape(shapeIndex), m_cell(cell) {}

// Steps 0 to 3 press, lift, aim and release; step 4 judges the result one frame after the release,
// and step 5 means finished.
bool ShapeDrag::Next() {
  GameArea& board = m_hand.Board();
  switch (m_step) {
    case 0:
      if (m_shape < 0 || static_cast<std::size_t>(m_shape) >= board.shapeObjects.size()) {
        m_error = "the level has no shape " + std::to_string(m_shape);
        m_step = 4;
        return false;
      }
      m_pick = m_hand.PickPoint(m_shape);
      m_hand.Press(m_pick);
      m_step = 1;
      return true;
    case 1:
      m_hand.MoveTo(m_pick + Vector2(0.f, BoardHand::LIFT_PIXELS));
      m_step = 2;
      return true;
    case 2: {
      const std::optional<Vector2> target = m_hand.Cell(m_cell);
      if (!m_hand.Holding()) {
        m_error = "shape " + std::to_string(m_shape) + " was not picked up at " + PointText(m_pick);
      } else if (!target) {
        // An error set here also guards the test below: it stops before target is dereferenced,
        // which matters when the cell gave no position.
        m_error = "cell " + m_cell.ToString() + " is not on the board";
      }
      // Let go either way, so no pointer stays held.
      if (!m_error.empty() || !m_hand.MoveAnchorTo(*target)) {
        m_hand.Release();
        m_step = 4;
      } else {
        m_step = 3;
      }
      // True even after a failure, because the release was an event and needs its frame. The next
      // call reaches step 4 and ends the drag with the error.
      return true;
    }
    case 3:
      m_hand.Release();
      m_step = 4;
      return true;
    case 4: {
      m_step = 5;
      if (!m_error.empty()) return false;
      const GameArea::GridTile* tile = board.GetGridTile(m_cell);
      const auto* shape = board.shapeObjects[static_cast<std::size_t>(m_shape)].get();
      if (!tile || tile->placedShape != shape) {
        m_error = "shape " + std::to_string(m_shape) + " did not land on cell " + m_cell.ToString();
      }
      return false;
    }
    default:
      return false;
  }
}

// A drag that ends sends nothing, so the loop goes straight on to the next shape. True therefore
// means that an event was sent in this call.
bool SolveDrags::Next() {
  while (true) {
    if (m_drag) {
      if (m_drag->Next()) return true;
      if (!m_drag->Error().empty()) {
        m_error = m_drag->Error();
        m_drag.reset();
        // Puts the index past every shape, so later calls return false instead of retrying the
        // failed one.
        m_index = SIZE_MAX;
        return false;
      }
      m_drag.reset();
      ++m_placed;
      ++m_index;
    }
    GameArea& board = m_hand.Board();
    if (!board.activeLevelData) return false;  // completed
    while (m_index < board.shapeObjects.size() && board.shapeObjects[m_index]->isOnGrid) ++m_index;
    if (m_index >= board.shapeObjects.size()) return false;
    const auto& shape = *board.shapeObjects[m_index];
    m_drag.emplace(m_hand, static_cast<int>(m_index), shape.shape->Anchor());
  }
}

}  // namespace Desktop::Script
