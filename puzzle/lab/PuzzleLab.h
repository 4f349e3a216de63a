// PuzzleLab: the level designers' test bench (content/Scenes/PuzzleLab.json). It shows
// the board full screen under a thin bar with the level's id and buttons to go to the
// previous or next level, restart the level and show a free hint. It plays one level
// file (quillet --scene PuzzleLab --level Levels/lab/square/1) or walks every level of
// the packs configured on the scene's GameManager, through the real level manager, so
// progress and hints are saved as in the game. Keys in a window: Left/Right (previous,
// next), R (restart), H (hint); S saves a screenshot (the level manager's key).
//
// It stands in for the game screen: it fills the level manager's hooks (the board is
// always on screen; a finished level shows "solved" in the bar) and lays each started
// level out on its board. One per scene.
//   {"type": "PuzzleLab", "board": "Board/GameArea", "levelText": "Bar/Level",
//    "previousButton": "Bar/Previous", "nextButton": "Bar/Next",
//    "restartButton": "Bar/Restart", "hintButton": "Bar/Hint"}
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/models/EventManager.h"
#include "puzzle/LevelData.h"
#include "puzzle/PackInfo.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tessera::Blocks {

class GameArea;

class PuzzleLab : public Engine::Component {
 public:
  // The level file the next lab opens first (the --level flag).
  static void SetRequestedLevel(std::string resourcePath);
  static const std::string& RequestedLevel();

  struct Entry {
    PackInfo* pack = nullptr;  // null for a level file of no configured pack
    const LevelData* level = nullptr;
    std::string file;
  };
  const std::vector<Entry>& Levels() const { return m_levels; }
  int Current() const { return m_current; }
  GameArea* Board() const;

  // Starts the level at a position of the list (wrapping around).
  void Play(int index);
  void Previous() { Play(m_current - 1); }
  void Next() { Play(m_current + 1); }
  void Restart();
  void FreeHint();

  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(Engine::SceneObject& templateRoot) override;

 protected:
  void Start() override;
  // The lab's keys: left and right step through the levels, R restarts, H gives a hint.
  void Update() override;
  void OnDestroy() override;

 private:
  void BuildLevelList();
  void SetupBoard();
  void ShowLabel(const std::string& status);
  void OnLevelStarted(const std::string& eventId, const EventData& data);

  std::string m_paths[6];
  Engine::Ref<GameArea> m_board;
  Engine::Ref<Engine::Text> m_levelText;
  Engine::Ref<Engine::Button> m_buttons[4];
  std::vector<Entry> m_levels;
  std::unique_ptr<LevelData> m_ownLevel;  // the requested file when no pack lists it
  int m_current = 0;
  bool m_registered = false;
};

}  // namespace Tessera::Blocks
