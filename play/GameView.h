// GameView: the screen a level is played on. The board fills the middle; above it a
// bar with the coins (and, in cash mode, cash and points), a row with the pause,
// restart and hint buttons, and the limited-time badge with its countdown. The bottom
// of the screen is left free for the host's banner.
//
// The view starts no level itself: the level manager opens it (InstallGameScreen) and
// then sends "LevelStarted", on which the view lays the active level out on its board.
// It keeps no level state: the board and the level manager own it.
//
// Template "UI/GameView": "TopBar" with the buttons "Point", "Cash" and "Coin", each
// with a "Text"; "GameUIArea/BtnLayout" with the buttons "Pause", "Refresh" and "Hint"
// ("Hint" holds the price at "Tip/Text"); the board at
// "GameUIArea/GameUIContainer/GameArea"; the badge button "LimitBlock" with its
// countdown at "TimeBg/Text".
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "framework/models/EventManager.h"
#include "framework/views/FullView.h"
#include "rewards/currency/CurrencyControl.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Tessera {

class TimerText;
namespace Blocks {
class GameArea;
}  // namespace Blocks

class GameView : public FullView {
 public:
  static constexpr std::int32_t hintCostCoin = 10;
  // Coins the coin video pays, from the coin button and when a hint is short of coins.
  static constexpr std::int32_t VIDEO_COINS = CurrencyControl::VIDEO_COINS;

  // Makes the level manager open this screen for every level it starts, and ask its
  // board whether a level can be shown.
  static void InstallGameScreen();

  bool ShowBanner() const override { return true; }

  Blocks::GameArea* gameArea() const;
  // The badge's countdown (null before the view is made).
  TimerText* LimitTimer() const;

  // The button actions, as the buttons run them.
  void OnCoinClicked();
  void OnCashClicked(const char* entrance);
  void OnPauseClicked();
  void OnRefreshClicked();
  void OnHintClicked();
  void OnLimitClicked();

  void SetupGameArea();
  void UpdateLimitTime();

  void Init() override;
  void OnShow() override;
  void UpdateData(int code) override;
  void OnClose() override;
  void OnDestroy() override;

 protected:
  void AdjustIphoneX(Engine::Vector2 offset) override;

 private:
  void OnLevelStarted(const std::string& eventId, const EventData& data);
  void RefreshCoin();
  void RefreshCash();
  void RefreshPoint();
  // Takes the coins, shows the hint and records it; false (nothing changed) when the
  // shape is no longer one to hint or the coins do not reach.
  bool PayHint(int shapeIndex);

  Engine::Ref<Blocks::GameArea> m_gameArea;
  Engine::Ref<Engine::Text> m_cashText;
  Engine::Ref<Engine::Text> m_pointText;
  Engine::Ref<Engine::Text> m_coinText;
  Engine::Ref<Engine::SceneObject> limitBlock;
  Engine::Ref<TimerText> m_timerText;
  bool m_listening = false;
};

}  // namespace Tessera
