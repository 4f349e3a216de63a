// TreasureView: the treasure screen after every few levels in cash mode: nine closed
// chests and three keys. Each key opens one chest; the prizes follow the visit's plan
// in the order of opening, whichever chest is tapped (TreasureSession holds the visit,
// TreasureModel makes the plan). A header tells how many cash prizes lie among the
// chests. With the keys used up and chests left, a rewarded video buys three more
// keys and "No, thanks" leaves; with every chest open only "NextBtn" remains.
//
// For the level-completion chain:
//   if (TreasureView::Offered(n, lastLevelNumber))      // no view needed to decide
//     TreasureView::OpenFor(n, [] { /* settlement screen again, then the next step */ });
// done runs exactly once, after the screen has closed. A visit can be played without
// the screen through TreasureSession (the economy tools do).
//
// Template "UI/TreasureView" (a full-screen dialog-layer view, no mask): the
// background, then "IPX" with "TopBar/Point" and "TopBar/Cash" (each with a "Text"),
// "Reward" (the header: "Money" with its "Text", and "Point"), "Content/Item" (the
// first chest, a TreasureItem; eight copies join it), "KeyList" (three keys, each with
// an "Icon"), "VideoBtn", "NoThankBtn", "NextBtn", and "Collect prizes" holding the
// fly paths "cash_path_End" and "coin_path_End" (PathHints whose PathAnim children
// are the paths). The flying icons are "Prefabs/FlyCash_Treasure" and
// "Prefabs/FlyPoint", pooled under the view manager's "pool_container".
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "framework/views/BaseView.h"
#include "rewards/treasure/TreasureModel.h"
#include "rewards/treasure/TreasureSession.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Tessera {

class ObjectPool;
class TreasureItem;

class TreasureView : public BaseView {
 public:
  static constexpr int SORTING_RAISE = 20;
  static constexpr float PULSE_SCALE = 0.95f;
  static constexpr float PULSE_SECONDS = 0.5f;
  static constexpr int PULSE_LOOPS = 4;
  static constexpr float GROW_SECONDS = 0.5f;
  static constexpr const char* CASH_FLY_TEMPLATE = "Prefabs/FlyCash_Treasure";
  static constexpr const char* POINT_FLY_TEMPLATE = "Prefabs/FlyPoint";

  TreasureView();
  ~TreasureView() override;

  EViewType ViewType() const override { return EViewType::Dialog; }

  // Whether the screen follows finished level n: cash mode is on, n is not a replay
  // (n is at least lastLevelNumber, the furthest level before it was finished), the
  // host's treasure switch is on and n is a multiple of its "time".
  static bool Offered(std::int32_t levelNumber, std::int32_t lastLevelNumber);
  // Opens the screen for level n; done runs once when the player leaves it.
  static void OpenFor(std::int32_t levelNumber, std::function<void()> done);

  using BaseView::Open;
  void Open(std::int32_t levelNumber, std::function<void()> callback);

  // The chest text of a prize: "{currency}{cash:F2}" for cash (no blank), the whole
  // figure for points.
  static std::string PrizeText(const LotteryCfg& row);

  const TreasureSession& Session() const { return m_session; }
  TreasureItem* Item(int i) const;

  void Init() override;
  void OnShow() override;
  void UpdateData(int code) override;
  void OnClose() override;
  void OnDestroy() override;

 private:
  void OnChestClick(int chest);
  void OnVideoClick();
  void OnVideoAnswer(const std::string& answer);
  void Leave(bool noThanks);
  void PreparePrizes();
  void DrawKeys();
  void DrawButtons();
  void DrawCash();
  void DrawPoint();
  void ShowButton(const Engine::Ref<Engine::SceneObject>& button, bool on);
  void Fly(TaskRewardType type, Engine::SceneObject* from);
  void StopTweens();

  std::array<TreasureItem*, TreasureModel::CHEST_COUNT> m_items{};
  // The visit: plan, keys left, chests opened and closed (openCount, m_keyCount and
  // hasGitBoxNum of the screen).
  TreasureSession m_session;
  std::int32_t m_levelNumber = 0;
  std::function<void()> m_callback;
  Engine::Ref<Engine::Text> m_cashText;
  Engine::Ref<Engine::Text> m_pointText;
  Engine::Ref<Engine::SceneObject> keyList;
  Engine::Ref<Engine::SceneObject> rewardBlock;
  Engine::Ref<Engine::SceneObject> videoBtn;
  Engine::Ref<Engine::SceneObject> noThankBtn;
  Engine::Ref<Engine::SceneObject> nextBtn;
  Engine::Ref<Engine::SceneObject> animLayer;
  std::unique_ptr<ObjectPool> cashPool;
  std::unique_ptr<ObjectPool> pointPool;
  Engine::Ref<Engine::SceneObject> m_cashTemplate;
  Engine::Ref<Engine::SceneObject> m_pointTemplate;
  int m_visit = 0;  // openings of the screen, so a late video answer finds its own visit
  Engine::Tween m_videoPulse;
  Engine::Tween m_noThankGrow;
  bool m_cashMode = false;
  bool m_waitingVideo = false;
};

}  // namespace Tessera
