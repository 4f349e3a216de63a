// DailyTaskItem: one row of the daily tasks screen: the task text, its progress, its
// prize icon and the button that leads to the task ("GO"), claims it ("CLAIM") or
// shows that it rests ("CLAIMED", with the time left of its 24 hours).
//
// Template parts: "ConfirmedBtn" (a UIButton, with "Text" and its shadow "Shadow"),
// "Description", "Progress/Fill", "Progress/Text", "Icon", "TimeClock" and
// "TimeClock/Text" (a TimerText). Template fields: "claimed", "normal",
// "shadowNormal", "shadowToClaim", "shadowClaimed" (colours).
#pragma once
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "rewards/daily/DailyTaskCfg.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessera {

class TaskState;
class TimerText;
class UIButton;

class DailyTaskItem : public Engine::Component {
 public:
  Engine::Color claimed{0.3f, 0.34f, 0.41f, 1.f};
  Engine::Color normal = Engine::Color::White();
  Engine::Color shadowNormal{0.1f, 0.36f, 0.75f, 1.f};
  Engine::Color shadowToClaim{0.72f, 0.42f, 0.f, 1.f};
  Engine::Color shadowClaimed{0.62f, 0.65f, 0.7f, 1.f};

  // Runs after this row's prize was claimed (the screen redraws its bar).
  std::function<void()> onClaimed;

  DailyTaskItem() { SetReceivesUpdates(false); }

  void Init();
  void SetBtnState(const DailyTaskCfg& cfg, const std::optional<LotteryCfg>& rewardCfg);
  // Restarts the countdown of a resting row from the game clock.
  void UpdateClock();

  const DailyTaskCfg& Cfg() const { return m_cfg; }
  const std::optional<LotteryCfg>& Reward() const { return m_rewardType; }
  // The button's action, as a tap runs it.
  void OnButton();

  void Configure(const nlohmann::json& fields) override;

 private:
  TaskState* State() const;
  void UpdateTaskTime();
  void Claim();
  void ShowState(const TaskState& state);

  Engine::Ref<UIButton> opBtn;
  Engine::Ref<Engine::Text> descText, progressText, btnText, btnShadow;
  Engine::Ref<Engine::Image> progressFill, icon;
  Engine::Ref<Engine::SceneObject> timerBlock;
  Engine::Ref<TimerText> timerText;
  DailyTaskCfg m_cfg;
  std::optional<LotteryCfg> m_rewardType;
  bool m_claiming = false;
};

}  // namespace Tessera
