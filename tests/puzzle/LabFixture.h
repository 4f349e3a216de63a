// A headless puzzle lab for scenario tests (on the UI harness): the real PuzzleLab scene (save manager,
// sounds, level manager, board from its prefab) on a 1080 x 1920 screen with a fresh
// data folder. Tests start their own levels (made from text) through the level manager,
// exactly as level play does, and play them with BoardDriver's real pointer events.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "puzzle/GameArea.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelData.h"
#include "puzzle/lab/PuzzleLab.h"
#include "support/BoardDriver.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"
#include "ui/sound/SoundManager.h"

class LabFixture : public UiHarness {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads (or reloads: a new run of the game over the same data folder) the lab scene.
  void LoadLab();
  // A level made from text that lives for the rest of the test.
  const Tessera::Blocks::LevelData& Level(const std::string& text, const std::string& packId = "t",
                                          int levelIndex = 0);
  // Starts a level through the level manager and lets the board lay it out.
  void Start(const Tessera::Blocks::LevelData& level);

  Tessera::Blocks::GameManager& Manager() const;
  Tessera::Blocks::GameArea& Board() const;
  Tessera::Blocks::PuzzleLab& Lab() const;
  TestSupport::BoardDriver& Driver() { return *m_driver; }
  // The cell a shape's anchor is recorded at, or nullopt.
  std::optional<Tessera::CellPos> Recorded(int shapeIndex) const;
  // The board shape covering a cell, as a shape index, or -1.
  int CoveredBy(Tessera::CellPos cell) const;
  // Ids of the sounds started since the test began, in order.
  const std::vector<std::string>& SoundsPlayed() const { return m_sounds; }
  void Frames(int n) { TestSupport::BoardDriver::Frames(n); }

  TempDir data;

 private:
  std::vector<std::unique_ptr<Tessera::Blocks::LevelData>> m_levels;
  std::unique_ptr<TestSupport::BoardDriver> m_driver;
  std::vector<std::string> m_sounds;
  int m_sink = 0;
};
