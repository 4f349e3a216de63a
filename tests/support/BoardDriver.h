// BoardDriver: plays the puzzle board through real pointer input. Every press, move and
// release is an SDL event handed to EventSystem::HandleSdlEvent, exactly as the frame
// loop hands over the platform's events, and frames are stepped in between, so routing,
// drag thresholds and the board's own hit tests all take part.
//
//   BoardDriver driver(*board);
//   driver.DragShapeTo(2, CellPos(4, 1));   // from the tray or off the board
//   driver.SolveActiveLevel();              // every shape onto its own solution cell
//
// Pointers are the mouse (pointer id -1) unless a finger is chosen with UseFinger.
// Screen positions are pixels from the bottom-left, as the engine's UI uses them.
#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "puzzle/CellPos.h"
#include "puzzle/GameArea.h"

namespace Engine {
class RectTransform;
}

namespace TestSupport {

// Raw pointer events (queued; they are processed at the start of the next frame).
struct PointerInput {
  static void Down(Engine::Vector2 screen, std::int64_t finger = -1);
  static void Move(Engine::Vector2 screen, std::int64_t finger = -1);
  static void Up(Engine::Vector2 screen, std::int64_t finger = -1);
};

class BoardDriver {
 public:
  explicit BoardDriver(Tessera::Blocks::GameArea& board) : m_board(board) {}

  // finger < 0: the mouse; otherwise that touch finger.
  void UseFinger(std::int64_t finger) { m_finger = finger; }

  // Screen position of a rectangle's pivot.
  Engine::Vector2 ScreenOf(const Engine::RectTransform& rect) const;
  // The centre of a shape's tray slot and of a board cell.
  Engine::Vector2 TraySlot(int shapeIndex) const;
  Engine::Vector2 Cell(Tessera::CellPos cell) const;
  // Where the anchor tile of the dragged shape is drawn now.
  Engine::Vector2 DraggedAnchor() const;

  // Press at a point, then move the pointer so that the dragged shape's anchor tile lies
  // on target (a screen point). Leaves the pointer held down.
  void PressAndDragAnchorTo(Engine::Vector2 press, Engine::Vector2 target);
  // With a shape held: moves the pointer so the dragged anchor tile lies on target.
  void MoveAnchorTo(Engine::Vector2 target);
  // Press on the shape (its tray slot, or its anchor's board cell when it lies on the
  // board), drag its anchor onto cell and release.
  void DragShapeTo(int shapeIndex, Tessera::CellPos cell);
  void Release();
  // Every shape that is not on the board, in index order, onto its own solution cell.
  void SolveActiveLevel();

  Engine::Vector2 PointerPosition() const { return m_position; }
  // Steps n frames of 1/60 s.
  static void Frames(int n);

 private:
  Tessera::Blocks::GameArea& m_board;
  std::int64_t m_finger = -1;
  Engine::Vector2 m_position;
};

}  // namespace TestSupport
