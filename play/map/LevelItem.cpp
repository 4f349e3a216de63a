/*
 * Draws one level button and starts its level when pressed. Init finds the parts and binds the
 * click; UpdateUI then compares the level with the player's furthest one to set status, face and
 * reward icon, and the click handler acts on that status. The reward plan is worked out from the
 * shared RemainingCashLottery, which the map sets before it binds its cells, and the same plan
 * goes to GameModel on a press. Init must run before UpdateUI, which skips unset references
 * without a message.
 */
#include "play/map/LevelItem.h"

#include <charconv>
#include <string_view>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/ResMgr.h"
#include "framework/views/UIMgr.h"
#include "play/GameControl.h"
#include "play/GameModel.h"
#include "play/LevelRegionConfig.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/lottery/LevelRewardPlan.h"
#include "rewards/lottery/LotteryModel.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

const LevelRegionConfig kLevelRegion;
const LimitRegionConfig kLimitRegion;

}  // namespace

std::int64_t LevelItem::RemainingCashLottery = 0;
const std::array<const ILevelRegionConfig*, 2> LevelItem::configList = {&kLevelRegion, &kLimitRegion};

// Gathers the player's state and leaves the decision to PlanLevelReward. The challenge flag also
// picks the table, so the order of configList matters.
PlanRewardType LevelItem::GetRewardPlan(std::int32_t key, std::int64_t remainingCashLottery) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  LevelRewardInputs in;
  in.level = key;
  in.furthest = prefs.LevelNumber();
  in.remainingCash = remainingCashLottery;
  in.cashMode = SwitchModel::Instance().bShowCash();
  in.limitAchieved = prefs.IsLimitAchieved();
  return PlanLevelReward(in, *configList[in.limitAchieved ? 1 : 0]);
}

std::int64_t LevelItem::CountRemainingCashLottery() {
  const LotteryModel& lottery = LotteryModel::Instance();
  return lottery.RemainingLottery(lottery.GetLotteryList(TaskRewardType::Cash));
}

void LevelItem::Init() {
  if (m_bInit) return;
  m_bInit = true;
  Engine::SceneObject* self = Owner();
  auto child = [self](const char* name) { return self->Find(name); };
  if (Engine::SceneObject* o = child("BtnImg")) btnImg = o->GetComponent<Engine::Image>();
  if (Engine::SceneObject* o = child("Text")) text = o->GetComponent<Engine::Text>();
  // Read before UpdateUI first resizes the label: later sizes are worked out from this one, so
  // shrinking does not add up as the cell is reused.
  if (Engine::Text* label = text.Get()) m_numberFontSize = label->FontSize();
  if (Engine::SceneObject* o = child("luckyIcon")) rewadImg = o->GetComponent<Engine::Image>();
  light = child("Light");
  rateTrans = child("Rate");
  uIButton = self->GetComponent<UIButton>();
  if (!btnImg || !text || !rewadImg || !light || !rateTrans || !uIButton)
    Engine::Log::Error("[LevelItem] Init | '" + self->Path() + "' lacks a part of a level button");
  if (UIButton* button = uIButton.Get()) {
    // The lambda holds only this item: the cell is pooled, never freed while the map lives.
    button->OnClick([this](UIButton&) {
      // The status is read at the press, not at binding, so this one handler stays right while the
      // cell is reused for other levels.
      if (m_status == LevelItemStatus::Locked) {
        UIMgr::GetView<Toast>()->OpenMsg(LOCKED_MESSAGE);
        return;
      }
      OnClickQuiz();
    });
  }
}

void LevelItem::SetFace(const char* sprite) {
  Engine::Image* face = btnImg.Get();
  if (!face) return;
  face->SetSprite(ResMgr::Instance().LoadSpriteWithAtlas(ATLAS, sprite));
  face->SetNativeSize();
}

void LevelItem::UpdateReward(TaskRewardType type) {
  Engine::Image* icon = rewadImg.Get();
  if (!icon) return;
  const char* sprite = type == TaskRewardType::Cash    ? "money"
                       : type == TaskRewardType::Point ? "score"
                                                       : nullptr;
  if (!sprite) {
    icon->Owner()->SetActive(false);
    return;
  }
  // The cell may last have shown a level without a reward, so the icon is switched on again here.
  icon->Owner()->SetActive(true);
  icon->SetSprite(ResMgr::Instance().LoadSpriteWithAtlas(ATLAS, sprite));
  icon->SetNativeSize();
}

void LevelItem::UpdateUI(std::int32_t key) {
  const std::int32_t cur = PlayerPrefsMgr::Instance().LevelNumber();
  m_planReward = GetRewardPlan(key, RemainingCashLottery);
  auto show = [](const Engine::Ref<Engine::SceneObject>& o, bool on) {
    if (Engine::SceneObject* object = o.Get()) object->SetActive(on);
  };
  if (key < cur) {
    m_status = LevelItemStatus::Finished;
    if (Engine::Image* icon = rewadImg.Get()) icon->Owner()->SetActive(false);
    SetFace("finish");
    show(rateTrans, true);
    show(light, false);
  } else if (key == cur) {
    m_status = LevelItemStatus::Normal;
    SetFace("doing");
    show(rateTrans, false);
    show(light, true);
    UpdateReward(m_planReward.realType);
  } else {
    m_status = LevelItemStatus::Locked;
    SetFace("locked");
    show(rateTrans, false);
    show(light, false);
    // A locked level shows its hint while cash draws remain; once the captured figure is 0 or less
    // it shows the plan's realType.
    UpdateReward(RemainingCashLottery <= 0 ? m_planReward.realType : m_planReward.hintType);
  }
  if (UIButton* button = uIButton.Get()) button->SetKey(key);
  if (Engine::Text* label = text.Get()) {
    // Formatted in place: cells are refilled while the map scrolls, and that must not allocate.
    char digits[16];
    // Sixteen characters hold any 32-bit number, at most 11 with its sign. to_chars writes no
    // terminator, so the length is passed along.
    const auto end = std::to_chars(digits, digits + sizeof digits, key).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    label->SetText(std::string_view(digits, length));
    // The button is sized for four digits; longer numbers shrink to the same width instead of
    // wrapping their last digit out of sight.
    label->SetFontSize(length > NUMBER_DIGITS_AT_FULL_SIZE
                           ? m_numberFontSize * NUMBER_DIGITS_AT_FULL_SIZE / static_cast<float>(length)
                           : m_numberFontSize);
  }
}

// Hands over the plan the button last drew, but counts the remaining draws afresh. The level is
// the one UpdateUI gave the button; m_key stands in when no button was found.
void LevelItem::OnClickQuiz() {
  const std::int32_t key = uIButton ? uIButton->Key : m_key;
  GameControl::Instance().StartLevel(key);
  GameModel& model = GameModel::Instance();
  model.CashMode = m_planReward;
  model.RemainingCashLottery = CountRemainingCashLottery();
}

}  // namespace Tessera
