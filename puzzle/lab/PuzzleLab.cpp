/*
 * Start checks the scene, installs the hooks, wires the buttons, builds the level list and plays
 * the current entry. Play only asks the GameManager to start a level; the board is laid out when
 * LevelStarted reaches OnLevelStarted. Restart lays it out directly. The hooks and button
 * callbacks hold a Ref to the lab and look it up on each call, so they can tell when it is gone.
 * OnDestroy takes the handler and hooks away again.
 */
#include "puzzle/lab/PuzzleLab.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/Button.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/GameArea.h"
#include "puzzle/GameEventManager.h"
#include "puzzle/GameManager.h"
#include "puzzle/PuzzleHooks.h"

namespace Tessera::Blocks {
namespace {

// A static inside the function, so the path can be set before any lab exists.
std::string& Requested() {
  static std::string path;
  return path;
}

// The order is fixed: m_paths uses the same indices, with the board at 0, the label at 1 and the
// buttons from 2 in the order of the actions in Start.
const char* const kFields[] = {"board",      "levelText",     "previousButton",
                               "nextButton", "restartButton", "hintButton"};

}  // namespace

void PuzzleLab::SetRequestedLevel(std::string resourcePath) {
  Requested() = std::move(resourcePath);
}
const std::string& PuzzleLab::RequestedLevel() {
  return Requested();
}

GameArea* PuzzleLab::Board() const {
  return m_board.Get();
}

void PuzzleLab::Configure(const nlohmann::json& fields) {
  for (int i = 0; i < 6; ++i) Engine::Json::Read(fields, kFields[i], m_paths[i]);
}

void PuzzleLab::ResolveReferences(Engine::SceneObject& root) {
  if (Engine::SceneObject* o = FindReference(root, m_paths[0], kFields[0]))
    m_board = o->GetComponent<GameArea>();
  if (Engine::SceneObject* o = FindReference(root, m_paths[1], kFields[1]))
    m_levelText = o->GetComponent<Engine::Text>();
  // Button i takes path i + 2, so the hint button, i = 3, reads m_paths[5].
  for (int i = 0; i < 4; ++i) {
    if (Engine::SceneObject* o = FindReference(root, m_paths[i + 2], kFields[i + 2])) {
      m_buttons[i] = o->GetComponent<Engine::Button>();
    }
  }
}

void PuzzleLab::Start() {
  GameArea* board = m_board.Get();
  GameManager* manager = GameManager::Exists() ? GameManager::Instance() : nullptr;
  GameEventManager* events = GameEventManager::Exists() ? GameEventManager::Instance() : nullptr;
  if (!board || !manager || !events) {
    // Leaving here keeps m_levels empty, so Update ignores the keys, and m_registered false, so
    // OnDestroy has no handler to remove.
    Engine::Log::Error(
        "[PuzzleLab] the lab needs a board, a GameManager and a GameEventManager in its scene");
    return;
  }
  // The board reads its own size when it lays a level out: settle the canvas first.
  Engine::UiSystem::RunLayout();
  board->Initialize();
  events->RegisterEventHandler(GameEventManager::LevelStarted,
                               EventHandler::Bind<&PuzzleLab::OnLevelStarted>(this));
  m_registered = true;
  // An empty function rather than null, so HasOpenGameScreen answers true while the lab is open.
  PuzzleHooks::SetOpenGameScreen([] {});
  PuzzleHooks::SetCanShowLevel([self = Engine::Ref<PuzzleLab>(this)](const LevelData& level, std::string& why) {
    PuzzleLab* lab = self.Get();
    GameArea* labBoard = lab ? lab->m_board.Get() : nullptr;
    if (!labBoard) {
      why = "the lab has no board";
      return false;
    }
    return labBoard->CanShowLevel(level, &why);
  });
  PuzzleHooks::SetLevelFinish([self = Engine::Ref<PuzzleLab>(this)] {
    if (PuzzleLab* lab = self.Get()) lab->ShowLabel("solved!");
  });

  using Action = void (PuzzleLab::*)();
  // Same order as m_buttons; the loop below pairs them by index.
  const Action actions[] = {&PuzzleLab::Previous, &PuzzleLab::Next, &PuzzleLab::Restart,
                            &PuzzleLab::FreeHint};
  for (int i = 0; i < 4; ++i) {
    if (Engine::Button* button = m_buttons[i].Get()) {
      button->OnClick().Add([self = Engine::Ref<PuzzleLab>(this), action = actions[i]] {
        if (PuzzleLab* lab = self.Get()) (lab->*action)();
      });
    }
  }

  BuildLevelList();
  if (m_levels.empty()) {
    ShowLabel("no levels configured");
    return;
  }
  // Comes last because StartLevel uses the hooks, and the LevelStarted handler must be in place to
  // lay out the first level.
  Play(m_current);
}

void PuzzleLab::OnDestroy() {
  // The event manager may already be gone at this point, and then there is nothing to unregister
  // from.
  if (m_registered && GameEventManager::Exists()) {
    GameEventManager::Instance()->UnRegisterEventHandler(
        GameEventManager::LevelStarted, EventHandler::Bind<&PuzzleLab::OnLevelStarted>(this));
  }
  m_registered = false;
  PuzzleHooks::SetOpenGameScreen(nullptr);
  PuzzleHooks::SetCanShowLevel(nullptr);
  PuzzleHooks::SetLevelFinish(nullptr);
}

// The entries point into the packs' own level data, so the list is good only as long as that data
// stays where it is.
void PuzzleLab::BuildLevelList() {
  m_levels.clear();
  m_current = 0;
  GameManager* manager = GameManager::Instance();
  // Bundles and packs are taken by reference because each entry keeps the address of its pack; a
  // copy would leave that pointer dangling.
  for (BundleInfo& bundle : manager->BundleInfos()) {
    for (PackInfo& pack : bundle.packInfos) {
      const auto& levels = pack.LevelDatas();
      for (std::size_t i = 0; i < levels.size(); ++i)
        m_levels.push_back(Entry{&pack, &levels[i], pack.levelFiles[i]});
    }
  }
  const std::string& requested = RequestedLevel();
  if (requested.empty()) return;
  // The path must equal the pack's file entry exactly to be found.
  auto it =
      std::find_if(m_levels.begin(), m_levels.end(), [&](const Entry& e) { return e.file == requested; });
  if (it != m_levels.end()) {
    m_current = static_cast<int>(it - m_levels.begin());
    return;
  }
  // A file of no configured pack is played first, in a pack of its own.
  m_ownLevel = std::make_unique<LevelData>(requested, "lab", 0);
  // Goes in at the front while m_current is still 0, which makes it the first level played. The
  // entry only borrows the level; m_ownLevel owns it.
  m_levels.insert(m_levels.begin(), Entry{nullptr, m_ownLevel.get(), requested});
}

void PuzzleLab::Play(int index) {
  if (m_levels.empty()) return;
  const int n = static_cast<int>(m_levels.size());
  // The second modulo handles negative indices: with 5 levels, -1 gives -1, then 4, and stays 4,
  // while index 5 gives 0.
  m_current = ((index % n) + n) % n;
  const Entry& entry = m_levels[static_cast<std::size_t>(m_current)];
  // m_current has moved even when the start is refused, so Previous and Next carry on from the
  // refused level. An empty parse error means it was refused for another reason.
  if (!GameManager::Instance()->StartLevel(entry.pack, *entry.level)) {
    const std::string& parseError = entry.level->ParseError();
    ShowLabel(parseError.empty() ? std::string("cannot be shown (see the log)") : "cannot be read: " + parseError);
  }
}

void PuzzleLab::OnLevelStarted(const std::string&, const EventData&) {
  SetupBoard();
  ShowLabel("");
}

void PuzzleLab::SetupBoard() {
  GameManager* manager = GameManager::Instance();
  GameArea* board = m_board.Get();
  if (!manager || !board || !manager->IsLevelDataAvailable()) return;
  board->SetupLevel(*manager->ActiveLevelData(), *manager->ActiveLevelSaveData());
}

void PuzzleLab::Restart() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // The reset has to come first, since SetupBoard hands the manager's active save data to the
  // board.
  manager->ResetActiveLevel();
  SetupBoard();
  ShowLabel("");
}

void PuzzleLab::FreeHint() {
  GameManager* manager = GameManager::Instance();
  GameArea* board = m_board.Get();
  const LevelData::Shape* shape = nullptr;
  if (!manager || !board || !manager->TryGetHint(shape)) return;
  board->DisplayHint(shape->index);
  // Recorded in the save data that SetupBoard passes to the board, so a later layout can know of
  // the hint.
  manager->ActiveLevelSaveData()->hintsPlaced.push_back(shape->index);
}

void PuzzleLab::ShowLabel(const std::string& status) {
  Engine::Text* label = m_levelText.Get();
  if (!label || m_levels.empty()) return;
  const Entry& entry = m_levels[static_cast<std::size_t>(m_current)];
  // The position is shown from 1: m_current 0 in a list of 12 reads "(1/12)".
  std::string text = entry.level->Id() + "  <size=30>" + entry.file + "  (" + std::to_string(m_current + 1) +
                     "/" + std::to_string(m_levels.size()) + ")</size>";
  if (!status.empty()) text += "  <color=#FFF603>" + status + "</color>";
  label->SetText(text);
}

void PuzzleLab::Update() {
  using Engine::EventSystem;
  using Engine::Key;
  if (m_levels.empty()) return;
  // One action per call: if several of these keys go down together, the first in this order wins.
  if (EventSystem::KeyDown(Key::Left)) {
    Previous();
  } else if (EventSystem::KeyDown(Key::Right)) {
    Next();
  } else if (EventSystem::KeyDown(Key::R)) {
    Restart();
  } else if (EventSystem::KeyDown(Key::H)) {
    FreeHint();
  }
}

}  // namespace Tessera::Blocks
