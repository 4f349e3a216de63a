/*
 * Draws one task row and runs its button. Init finds the parts, then SetBtnState binds a task and
 * its planned prize and draws them from the state held by DailyModel. A tap goes to the task or
 * claims the prize, depending on that state at the moment of the tap. A successful claim comes
 * back through SetBtnState, which starts the rest countdown; when that ends, the task is reset in
 * the model and the row is drawn again.
 */
#include "rewards/daily/DailyTaskItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/clock/TimeMgr.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyModel.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/TimerText.h"

namespace Tessera {
namespace {

// A missing object or component is logged and gives null instead of stopping Init; the code that
// draws the row tests each part before using it.
template <class T>
T* Part(Engine::SceneObject* root, const char* path) {
  Engine::SceneObject* o = root ? root->Find(path) : nullptr;
  T* c = o ? o->GetComponent<T>() : nullptr;
  if (!c) Engine::Log::Error(std::string("[DailyTaskItem] Init | no ") + path);
  return c;
}

std::string Sprite(const std::string& name) {
  return DailyTaskProxy::Instance().DailyOption().dailyAtlas + "/" + name;
}

std::string Count(int done, int of) {
  return std::to_string(done) + "/" + std::to_string(of);
}

}  // namespace

void DailyTaskItem::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "claimed", claimed);
  Engine::Json::Read(fields, "normal", normal);
  Engine::Json::Read(fields, "shadowNormal", shadowNormal);
  Engine::Json::Read(fields, "shadowToClaim", shadowToClaim);
  Engine::Json::Read(fields, "shadowClaimed", shadowClaimed);
}

void DailyTaskItem::Init() {
  Engine::SceneObject* root = Owner();
  opBtn = Part<UIButton>(root, "ConfirmedBtn");
  btnText = Part<Engine::Text>(root, "ConfirmedBtn/Text");
  btnShadow = Part<Engine::Text>(root, "ConfirmedBtn/Shadow");
  descText = Part<Engine::Text>(root, "Description");
  progressFill = Part<Engine::Image>(root, "Progress/Fill");
  progressText = Part<Engine::Text>(root, "Progress/Text");
  icon = Part<Engine::Image>(root, "Icon");
  timerBlock = root ? root->Find("TimeClock") : nullptr;
  timerText = Part<TimerText>(root, "TimeClock/Text");
  if (UIButton* b = opBtn.Get()) b->OnClick([this](UIButton&) { OnButton(); });
}

TaskState* DailyTaskItem::State() const {
  return DailyModel::Instance().GetStateByTaskCfg(m_cfg);
}

void DailyTaskItem::OnButton() {
  const TaskState* state = State();
  if (!state) return;
  switch (state->state) {
    case TaskStateEnum::Normal:
      if (const auto& go = DailyTaskProxy::Instance().DailyOption().onTaskItemGoClick) go(m_cfg);
      break;
    case TaskStateEnum::ToClaim:
      Claim();
      break;
    case TaskStateEnum::Claimed:
      break;
  }
}

// Starts a claim whose answer may come later. m_claiming blocks a second tap until then, and the
// row changes its look after a successful answer, not before.
void DailyTaskItem::Claim() {
  // Without a planned prize there is nothing to pay, so nothing is claimed.
  if (!m_rewardType || m_claiming) return;
  m_claiming = true;
  // The callback keeps its own copy, because SetBtnState can replace m_rewardType before the
  // answer arrives.
  const LotteryCfg prize = *m_rewardType;
  // The row may be destroyed while the claim is under way; self.Get() is then null and the
  // callback leaves the row alone.
  const Engine::Ref<DailyTaskItem> self(this);
  DailyClaim::ClaimTask(m_cfg, prize, [self, prize](bool claimed) {
    DailyTaskItem* item = self.Get();
    // Cleared before the result is looked at, so that a failed claim can be tried again.
    if (item) item->m_claiming = false;
    if (!claimed || !item) return;
    if (item->onClaimed) item->onClaimed();
    item->SetBtnState(item->m_cfg, prize);
    const DailyTaskOption& option = DailyTaskProxy::Instance().DailyOption();
    if (option.onRewardViewOpen) option.onRewardViewOpen(prize);
  });
}

void DailyTaskItem::SetBtnState(const DailyTaskCfg& cfg, const std::optional<LotteryCfg>& rewardCfg) {
  // Stored before the look-up, since State() finds the task through m_cfg.
  m_cfg = cfg;
  m_rewardType = rewardCfg;
  const TaskState* state = State();
  ENGINE_FAIL_IF(!state, , "[DailyTaskItem] SetBtnState | no state for task ", cfg.key);
  ShowState(*state);
}

void DailyTaskItem::ShowState(const TaskState& state) {
  const DailyTaskOption& option = DailyTaskProxy::Instance().DailyOption();
  if (Engine::Text* t = descText.Get()) t->SetText(option.Message(m_cfg.description));
  const char* sprite = "btn_go";
  const char* word = "GO";
  Engine::Color text = normal, shadow = shadowNormal;
  // The full bar and count set here stand for ToClaim and Claimed; the Normal case replaces them
  // with the real progress.
  float fill = 1.f;
  std::string count = Count(m_cfg.condition, m_cfg.condition);
  switch (state.state) {
    case TaskStateEnum::Normal:
      // With completed 1 and condition 4 the bar fills to 0.25 and the text is "1/4". A condition
      // of 0 or less gives an empty bar instead of a division by zero.
      fill = m_cfg.condition > 0 ? static_cast<float>(state.completed) / static_cast<float>(m_cfg.condition)
                                 : 0.f;
      count = Count(state.completed, m_cfg.condition);
      break;
    case TaskStateEnum::ToClaim:
      sprite = "btn_claim";
      word = "CLAIM";
      shadow = shadowToClaim;
      break;
    case TaskStateEnum::Claimed:
      sprite = "btn_claimed";
      word = "CLAIMED";
      text = claimed;
      shadow = shadowClaimed;
      break;
  }
  if (UIButton* b = opBtn.Get()) {
    if (auto* image = b->Owner()->GetComponent<Engine::Image>()) {
      image->SetSprite(Sprite(sprite));
      image->SetColor(Engine::Color::White());
    }
  }
  const std::string label = option.Message(word);
  if (Engine::Text* t = btnText.Get()) {
    t->SetText(label);
    t->SetColor(text);
  }
  if (Engine::Text* t = btnShadow.Get()) {
    t->SetText(label);
    t->SetColor(shadow);
  }
  if (Engine::Image* f = progressFill.Get()) {
    f->SetSprite(Sprite("progress"));
    f->SetFillAmount(fill);
  }
  if (Engine::Text* t = progressText.Get()) t->SetText(count);

  // If the rest is already over, UpdateTaskTime resets the task and calls ShowState again from
  // inside this call. The button, texts and bar are therefore drawn above; drawn after this point,
  // they would overwrite the newer look with the "CLAIMED" one.
  if (state.state == TaskStateEnum::Claimed) {
    UpdateTaskTime();
  } else {
    if (TimerText* timer = timerText.Get()) timer->Stop();
    if (Engine::SceneObject* block = timerBlock.Get()) block->SetActive(false);
  }

  // The prize icon: what was paid once claimed, else what is planned.
  const auto type = state.state == TaskStateEnum::Claimed
                        ? static_cast<TaskRewardType>(state.rewardType)
                        : (m_rewardType ? m_rewardType->RewardType() : TaskRewardType::UnKnown);
  // Stays null for a type without an icon of its own, and the image then keeps its previous
  // sprite.
  const std::string* iconName = nullptr;
  if (type == TaskRewardType::Cash) iconName = &option.taskCashIcon;
  if (type == TaskRewardType::Point) iconName = &option.taskPointIcon;
  if (type == TaskRewardType::Coin) iconName = &option.taskCoinIcon;
  if (Engine::Image* i = icon.Get()) {
    if (iconName) i->SetSprite(Sprite(*iconName));
    i->SetNativeSize();
  }
}

void DailyTaskItem::UpdateClock() {
  const TaskState* state = State();
  if (state && state->state == TaskStateEnum::Claimed) UpdateTaskTime();
}

// Works out the rest left from the claim time and the game clock, not from the timer's own count,
// so calling it again corrects a countdown that has drifted or stood still.
void DailyTaskItem::UpdateTaskTime() {
  TaskState* state = State();
  if (!state) return;
  if (state->state != TaskStateEnum::Claimed) {
    Engine::Log::Error("Error State: " + std::to_string(ToInt(state->state)));
    return;
  }
  // claimTime lies in the past, so SecondsSince is negative: claimed 3600 seconds ago, left is
  // Interval - 3600. Zero or less means the rest is over.
  const double left = state->claimTime.SecondsSince(TimeMgr::Instance().NowTime()) + DailyModel::Interval;
  Engine::SceneObject* block = timerBlock.Get();
  TimerText* timer = timerText.Get();
  // Shared by a rest found to be over now and by a countdown that ends later. It looks the state
  // up again when it runs instead of keeping the pointer from above.
  const auto resetTask = [this] {
    if (Engine::SceneObject* b = timerBlock.Get()) b->SetActive(false);
    if (TaskState* s = State()) {
      DailyModel::Instance().ResetTask(*s);
      ShowState(*s);
    }
  };
  if (left <= 0.0) {
    resetTask();
    return;
  }
  if (block) block->SetActive(true);
  if (!timer) return;
  timer->Stop();
  timer->countUp = false;
  // The fraction of a second is dropped: 90.7 seconds left starts the countdown at 90.
  timer->SetTime(static_cast<float>(static_cast<long long>(left)), TimerMethod::Second);
  timer->setCountDownComplete(resetTask);
  timer->Run();
}

}  // namespace Tessera
