// The screens after a finished level, in their fixed order: settlement, the level's
// reward, the limited-time prize, the level bonus, the chests, the scratch-card scene;
// and the way back from the settlement screen.
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "play/ChainScreens.h"
#include "play/ChainViews.h"
#include "play/GameControl.h"
#include "play/GameModel.h"
#include "rewards/currency/CurrencyControl.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/limit/LimitRewardModel.h"
#include "rewards/settlement/BonusModel.h"
#include "rewards/treasure/TreasureConfigModel.h"

namespace Tessera {

namespace {
constexpr std::int32_t COIN_LEVEL_REWARD = 5;  // what a level played for coins pays
}  // namespace

// Chosen anew on each call, so screens set with SetScreens are used from the next call on.
ChainScreens& GameControl::Screens() const {
  return m_screens ? *m_screens : ChainViews::Game();
}

// Takes one of three ways. A coin level pays its coins and goes straight to the scratch-card
// check. A level without a draw (no cash or point plan, tip given up, or nothing drawn) skips the
// reward and the bonus but can still get the limited-time prize and the chests. A drawn level goes
// through every step. The callbacks capture n by value, since a step may resume long after this
// call has returned.
void GameControl::OpenSettlementInternal(std::int32_t n) {
  ChainScreens& screens = Screens();
  GameModel& model = GameModel::Instance();
  screens.OpenSettlement(n);

  if (model.CashMode.realType == TaskRewardType::Coin) {
    CurrencyModel& coins = CurrencyModel::Instance();
    // The coins are booked before the reward screen opens, so they do not depend on how or when it
    // is closed.
    coins.SetCoin(coins.Coin() + COIN_LEVEL_REWARD);
    screens.OpenReward(CurrencyControl::CoinRewardCfg(COIN_LEVEL_REWARD),
                       [n] { GameControl::Instance().TryOpenLottery(n); });
    return;
  }

  if (!m_canGetCash || !model.cfg) {
    TryOpenLimit([n] { GameControl::Instance().TryOpenTreasure(n); });
    return;
  }

  // Goes by the type of the drawn row, not by the plan in CashMode.
  if (model.cfg->RewardType() == TaskRewardType::Cash) {
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    prefs.SetCashRewardCount(prefs.CashRewardCount() + 1);
  }
  // A local copy, so the row handed to OpenReward stays valid even if model.cfg is replaced during
  // the call.
  const LotteryCfg cfg = *model.cfg;
  screens.OpenReward(
      cfg, [n] { GameControl::Instance().TryOpenLimit([n] { GameControl::Instance().TryOpenBonus(n); }); });
}

void GameControl::TryOpenLimit(std::function<void()> next) {
  if (LimitRewardModel::Instance().TryOfferPrize()) {
    Screens().OpenLimitPrize(std::move(next));
    return;
  }
  if (next) next();
}

void GameControl::TryOpenBonus(std::int32_t n) {
  GameModel& model = GameModel::Instance();
  // The dereference of bonusCfg further down relies on TryTakeBonus answering true only when a
  // bonus row is present.
  if (!BonusModel::Instance().TryTakeBonus(model.cfg, model.bonusCfg)) {
    TryOpenTreasure(n);
    return;
  }
  ChainScreens& screens = Screens();
  // From here the settlement screen is closed; TryOpenTreasure has to bring it back on each of its
  // ways out.
  screens.CloseSettlement();
  screens.OpenBonus(n, *model.bonusCfg, [n] { GameControl::Instance().TryOpenTreasure(n); });
}

void GameControl::TryOpenTreasure(std::int32_t n) {
  ChainScreens& screens = Screens();
  if (!SwitchModel::Instance().bShowCash() || n < lastLevelNumber) {
    // No chests and no scratch card here, but a bonus may have closed the settlement
    // screen: bring it back, or the player is left on a finished board with no way on.
    if (screens.IsSettlementClosed()) screens.OpenSettlement(n);
    return;
  }
  if (TreasureConfigModel::Instance().OpensAfterLevel(n)) {
    // A bonus may already have closed the screen, hence the test. The chests' callback opens it
    // again before the scratch-card check.
    if (screens.IsSettlementOpen()) screens.CloseSettlement();
    screens.OpenTreasure(n, [n] {
      GameControl::Instance().Screens().OpenSettlement(n);
      GameControl::Instance().TryOpenLottery(n);
    });
    return;
  }
  if (screens.IsSettlementClosed()) screens.OpenSettlement(n);
  TryOpenLottery(n);
}

bool GameControl::TryOpenLottery(std::int32_t n) {
  if (!SwitchModel::Instance().LotteryAB().OpensSceneAfterLevel(n)) return false;
  Screens().OpenLotteryScene();
  return true;
}

void GameControl::LoadScene(bool bNext, PlanRewardType lastMode, std::int32_t preNumber) {
  (void)preNumber;
  ChainScreens& screens = Screens();
  screens.OfferDailyTasks();
  if (!bNext) return;

  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // Read after OnLevelFinish has moved it on: finishing new level 15 gives 16 here, which is
  // secondLevel.
  const std::int32_t furthest = prefs.LevelNumber();
  const std::int32_t shown = prefs.RateShowCount();
  // The second prompt needs an earlier one to have been shown. At level 16 with none shown yet,
  // the test fails and the first prompt's rule still gets its turn: a cash plan and a CashLevel of
  // at least 2, which TryGetLottery's callback counts up on paid cash draws.
  if (furthest == secondLevel && shown >= 1) {
    if (!prefs.HasRate()) screens.OpenRating(2);
  } else if (shown == 0 && lastMode.realType == TaskRewardType::Cash && prefs.CashLevel() >= 2 &&
             !prefs.HasRate()) {
    screens.OpenRating(1);
  }

  if (LimitRewardModel::Instance().TryStart(SwitchModel::Instance().bShowCash(),
                                            GameModel::Instance().m_newCashUser, furthest))
    screens.OpenLimitChallenge();
}

void GameControl::BackToStart() {
  // The views are cleared before the scene changes; without a view manager only the scene is
  // loaded.
  if (UIMgr* mgr = UIMgr::Instance()) mgr->ClearForLogout();
  Engine::SceneManager::LoadScene("Loading");
}

}  // namespace Tessera
