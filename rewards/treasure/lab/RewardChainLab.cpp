/*
 * Prepares clock, prize rows, switches, credits and currency rate, then binds three bar buttons to
 * the treasure screen and the limited-time dialogs. The completion callbacks raise two counters,
 * and ShowStatus writes both into the status text.
 */
#include "rewards/treasure/lab/RewardChainLab.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Number.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/limit/LimitRetrieveDialog.h"
#include "rewards/limit/LimitRewardDialog.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/treasure/TreasureView.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {
namespace {

// A path without an object or a button is skipped silently, so a scene may leave out parts of the
// bar.
void OnLabClick(Engine::SceneObject* root, const char* path, std::function<void()> action) {
  Engine::SceneObject* o = root->Find(path);
  if (auto* button = o ? o->GetComponent<UIButton>() : nullptr)
    button->OnClick([action = std::move(action)](UIButton&) { action(); });
}

}  // namespace

void RewardChainLab::Start() {
  Engine::SceneObject* root = Owner();
  if (Engine::SceneObject* o = root->Find("Bar/Status")) m_status = o->GetComponent<Engine::Text>();

  // Start-up syncs the clock with the host's server time; the bench uses the device's.
  TimeMgr::Instance().SyncTime(DateTime::Now());
  LotteryCfgTable::Instance().LoadABCfg();
  // PreCheck is asked first, and bShowCash only when it says no. The result is used just for the
  // log line at the end.
  const bool cash = SwitchModel::Instance().PreCheck() || SwitchModel::Instance().bShowCash();
  LotteryControl::Instance().GetCredits();
  // Table cash is shown at the host's rate, as after the loading scene.
  StageToPlatform::GetMidValueRate([](const std::string& answer) {
    // An answer that is not a number leaves CurrencyRate at its former value.
    if (auto rate = Engine::Number::ParseDouble(answer))
      LuckyLotteryModel::Instance().CurrencyRate = static_cast<float>(*rate);
  });

  OnLabClick(root, "Bar/Treasure", [this] {
    // A second press while the screen is open would restart the visit and replace its callback, so
    // it is ignored.
    if (UIMgr::GetState<TreasureView>() == EViewState::Open) return;
    TreasureView::OpenFor(LEVEL, [this] {
      ++m_treasureDone;
      ShowStatus();
    });
  });
  OnLabClick(root, "Bar/Challenge", [] {
    // When nothing is started, the dialog is opened directly, so the button still brings it up.
    if (!LimitRewardDialog::StartIfDue(SwitchModel::Instance().bShowCash(), true, LEVEL)) {
      if (LimitRewardDialog* dialog = UIMgr::GetView<LimitRewardDialog>()) dialog->Open();
    }
  });
  OnLabClick(root, "Bar/Prize", [this] {
    // The bench wins the challenge at once; the chain offers the prize once.
    PlayerPrefsMgr::Instance().SetIsLimitAchieved(true);
    LimitRetrieveDialog::TryOpen([this] {
      ++m_prizeDone;
      ShowStatus();
    });
  });
  // Writes the starting text, "treasure 0  prize 0", before any button is pressed.
  ShowStatus();
  Engine::Log::Info(std::string("[RewardChainLab] Start | cash mode ") + (cash ? "on" : "off"));
}

void RewardChainLab::ShowStatus() {
  if (Engine::Text* text = m_status.Get())
    text->SetText("treasure " + std::to_string(m_treasureDone) + "  prize " + std::to_string(m_prizeDone));
}

}  // namespace Tessera
