// A headless UI for scenario tests: the real app loop with the manual clock, the
// repository's content (fonts, atlases, templates), a 1080 x 1920 screen, and
// input injected as SDL events through the same path the window's events take.
// Screen positions are pixels from the bottom-left.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "support/EngineFixture.h"

namespace Engine {
class SceneObject;
class Canvas;
}  // namespace Engine

class UiHarness : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The repository's content folder (tests may point Resources elsewhere).
  static std::string SourceContent();

  void Step(int frames = 1) { Frames(frames); }
  // "Root/Child/Leaf": the first part names a root object.
  Engine::SceneObject* Find(const std::string& path) const;
  // The text of the Text component at path ("" when there is none).
  std::string TextOf(const std::string& path) const;
  bool IsActive(const std::string& path) const;
  // Screen position of a node's rectangle centre (through its canvas camera).
  Engine::Vector2 CenterOf(const std::string& path) const;
  static Engine::Vector2 CenterOf(const Engine::SceneObject* object);

  // Touch input (finger 0 unless given); each call is one SDL event, processed in
  // the next frame.
  void Down(Engine::Vector2 screen, int finger = 0);
  void Move(Engine::Vector2 screen, int finger = 0);
  void Up(Engine::Vector2 screen, int finger = 0);
  // Down and up with a frame for each.
  void Tap(Engine::Vector2 screen, int finger = 0);
  void Tap(const std::string& path) { Tap(CenterOf(path)); }
  // Down at from, `steps` moves to to (a frame each), up at to.
  void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 8, int finger = 0);
  // The back key, pressed as a script presses it (queued like a key of the keyboard).
  void PressBack();

  // A root canvas with a 1080 x 1920 scaler, for tests that build UI in code.
  Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
  // A child with a rectangle of the given size at an anchored position.
  static Engine::SceneObject* MakeRect(const std::string& name, Engine::SceneObject* parent,
                                       Engine::Vector2 size, Engine::Vector2 position = {});

  bool Screenshot(const std::string& file);
};
