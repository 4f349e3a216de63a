// LevelItem: one level button of the map. It shows the level number, a face for its
// state (finished, current, locked), a highlight on the current level, stars on the
// finished ones and, in cash mode, the reward the level promises. Pressing the current
// or a finished level starts it; a locked one only says so.
//
// Children (found once, in Init): "BtnImg" (the face), "Text", "luckyIcon" (the reward
// icon), "Light", "Rate"; the UIButton sits on the item itself. Sprites come from the
// atlas "Level".
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "play/ILevelRegionConfig.h"
#include "rewards/currency/TaskRewardType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessera {

class UIButton;

enum class LevelItemStatus { Normal = 0, Finished = 1, Locked = 2 };

class LevelItem : public Engine::Component {
 public:
  static constexpr const char* ATLAS = "Level";
  static constexpr const char* LOCKED_MESSAGE = "Level Locked!";

  // Cash draws still available, captured each time the map is shown; buttons filled
  // later while scrolling plan with this figure.
  static std::int64_t RemainingCashLottery;
  // [0] the region table before the limited-time challenge is won, [1] after.
  static const std::array<const ILevelRegionConfig*, 2> configList;

  // The reward plan of level key for that many cash draws left, from the player's
  // furthest level, cash mode and challenge.
  static PlanRewardType GetRewardPlan(std::int32_t key, std::int64_t remainingCashLottery);
  // The cash draws the lottery counters still allow now.
  static std::int64_t CountRemainingCashLottery();

  // Finds the children and binds the button; runs once.
  void Init();
  // Shows level key against the player's current level.
  void UpdateUI(std::int32_t key);
  // What pressing an unlocked button does: starts its level with its plan.
  void OnClickQuiz();

  std::int32_t Key() const { return m_key; }
  void SetKey(std::int32_t key) { m_key = key; }
  bool IsInit() const { return m_bInit; }
  LevelItemStatus Status() const { return m_status; }
  const PlanRewardType& PlanReward() const { return m_planReward; }

 private:
  void UpdateReward(TaskRewardType type);
  void SetFace(const char* sprite);

  Engine::Ref<Engine::Image> btnImg;
  Engine::Ref<UIButton> uIButton;
  Engine::Ref<Engine::Text> text;
  static constexpr std::size_t NUMBER_DIGITS_AT_FULL_SIZE = 4;
  float m_numberFontSize = 0.f;  // the template's size for the level number
  Engine::Ref<Engine::Image> rewadImg;
  Engine::Ref<Engine::SceneObject> light;
  Engine::Ref<Engine::SceneObject> rateTrans;
  bool m_bInit = false;
  LevelItemStatus m_status = LevelItemStatus::Locked;
  std::int32_t m_key = 0;
  PlanRewardType m_planReward;
};

}  // namespace Tessera
