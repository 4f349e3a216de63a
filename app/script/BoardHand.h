// BoardHand: plays the puzzle board with real pointer events (InjectedInput), so the
// event routing, the drag threshold and the board's own hit tests all take part. It
// knows where things are on screen (tray slots, board cells, the dragged shape) and
// makes one pointer event at a time; whoever drives it lets one frame pass after each
// event, so the next one sees its result. Scripts drive it from a routine, tests from
// a loop that steps the app:
//
//   ShapeDrag drag(hand, 2, CellPos(4, 1));
//   while (drag.Next()) co_await NextFrame();     // or: App::StepFrame()
//   if (!drag.Error().empty()) ...
//
// The board must outlive the hand and every drag made with it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "puzzle/CellPos.h"

namespace Engine {
class RectTransform;
}
namespace Tessera::Blocks {
class GameArea;
}

namespace Desktop::Script {

class BoardHand {
 public:
  // finger < 0: the mouse; otherwise that touch finger.
  explicit BoardHand(Tessera::Blocks::GameArea& board, std::int64_t finger = 0)
      : m_board(board), m_finger(finger) {}

  Tessera::Blocks::GameArea& Board() const { return m_board; }
  void UseFinger(std::int64_t finger) { m_finger = finger; }

  // Screen position of a rectangle's pivot.
  Engine::Vector2 ScreenOf(const Engine::RectTransform& rect) const;
  // The centre of a shape's tray slot; of a board cell (nullopt off the board).
  Engine::Vector2 TraySlot(int shapeIndex) const;
  std::optional<Engine::Vector2> Cell(Tessera::CellPos cell) const;
  // Where to press to pick a shape up: its tray slot, or its anchor tile on the board.
  Engine::Vector2 PickPoint(int shapeIndex) const;
  // Whether the board is dragging a shape, and where its anchor tile is drawn now.
  bool Holding() const;
  Engine::Vector2 DraggedAnchor() const;

  // One pointer event each.
  void Press(Engine::Vector2 screen);
  void MoveTo(Engine::Vector2 screen);
  // Moves the pointer so the dragged shape's anchor tile lies on target (the shape
  // keeps its offset from the pointer). False, sending nothing, when no shape is held.
  bool MoveAnchorTo(Engine::Vector2 target);
  void Release();
  Engine::Vector2 Position() const { return m_position; }

  // How far the pointer moves after a press to begin a drag (above the threshold).
  static constexpr float LIFT_PIXELS = 24.f;

 private:
  Tessera::Blocks::GameArea& m_board;
  std::int64_t m_finger;
  Engine::Vector2 m_position;
};

// One shape dragged so that its anchor tile lands on a board cell: press on the
// shape, lift it past the drag threshold, bring its anchor onto the cell, release.
class ShapeDrag {
 public:
  ShapeDrag(BoardHand& hand, int shapeIndex, Tessera::CellPos cell);
  // Sends the next event; false once the drag is over (nothing is sent then).
  bool Next();
  // Why the drag failed: nothing was picked up, the cell is off the board, or the shape
  // did not come to lie on that cell. Empty while it goes well.
  const std::string& Error() const { return m_error; }

 private:
  BoardHand& m_hand;
  int m_shape;
  Tessera::CellPos m_cell;
  int m_step = 0;
  Engine::Vector2 m_pick;
  std::string m_error;
};

// Every shape that is not on the board, in index order, dragged onto its own solution
// cell. Stops at the first drag that fails, and when the level completes.
class SolveDrags {
 public:
  explicit SolveDrags(BoardHand& hand) : m_hand(hand) {}
  bool Next();
  const std::string& Error() const { return m_error; }
  int Placed() const { return m_placed; }

 private:
  BoardHand& m_hand;
  std::optional<ShapeDrag> m_drag;
  std::size_t m_index = 0;
  int m_placed = 0;
  std::string m_error;
};

}  // namespace Desktop::Script
