/*
 * Runs the daily tasks screen: a progress bar with prize nodes above a list of task rows. Opening
 * it registers for model notices, plans the node prizes, then draws the bar and the list; closing
 * it unregisters and stops the pulsing nodes. Node prizes are claimed here and task prizes in the
 * rows, which report back through onClaimed so that the bar is redrawn. States come from
 * DailyModel and planned prizes from the plans, so the drawing can be repeated at any time after
 * the nodes are prepared.
 */
#include "rewards/daily/DailyTaskView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyTaskItem.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "ui/buttons/EventTriggerListener.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {
namespace {

std::string Sprite(const char* name) {
  return DailyTaskProxy::Instance().DailyOption().dailyAtlas + "/" + name;
}

// Null for a type without a node picture; the caller then leaves the sprite as it is.
const char* NodeSprite(TaskRewardType type, bool claimed) {
  switch (type) {
    case TaskRewardType::Cash:
      return claimed ? "level_icon_money_d" : "level_icon_money";
    case TaskRewardType::Point:
      return claimed ? "level_icon_integration_d" : "level_icon_integration";
    case TaskRewardType::Coin:
      return claimed ? "level_icon_coin_d" : "level_icon_coin";
    default:
      return nullptr;
  }
}

}  // namespace

// Moves the second child alone and does nothing when there is none.
void DailyTaskView::AdjustIphoneX(Engine::Vector2 offset) {
  Engine::SceneObject* go = GetSceneObject();
  if (go && go->ChildCount() > 1) go->Child(1)->Rect().SetOffsetMax(offset);
}

void DailyTaskView::Init() {
  if (auto* close = Find<UIButton>("IPX/Top/CloseBtn")) close->OnClick([this](UIButton&) { Close(); });
  if (auto* title = Find<Engine::Text>("IPX/Top/Title"))
    title->SetText(DailyTaskProxy::Instance().DailyOption().Message("DAILY_REWARDS"));
  progressBlock = Find("IPX/Progress");
  progressFill = Find<Engine::Image>("IPX/Progress/Fill");
  itemGroup = Find("IPX/Content/ScrollView/Viewport/Content");
  if (Engine::SceneObject* bar = progressBlock.Get()) {
    // Child 0 of the bar is not a step, so step i is child i. The prize parts are hidden on all
    // steps here, and PrepareNodes later shows one of them on each prize node.
    for (int i = 1; i <= DailyModel::PROGRESS_FULL && i < bar->ChildCount(); ++i) {
      for (const char* part : {"Money", "Point"})
        if (Engine::SceneObject* o = bar->Child(i)->Find(part)) o->SetActive(false);
    }
  }
}

bool DailyTaskView::Showing() const {
  const Engine::SceneObject* go = GetSceneObject();
  return go && go->ActiveInHierarchy();
}

// PrepareNodes has to come before UpdateProgress, which reads the pointBlock entries set there and
// asks the plan for the type of the row last prepared.
void DailyTaskView::OnShow() {
  DailyModel::Instance().RegisterDataUpdate(this);
  PrepareNodes();
  UpdateProgress();
  UpdateTaskList();
}

// The pulses loop without end, so they are stopped here instead of running on behind a closed
// screen.
void DailyTaskView::OnClose() {
  DailyModel::Instance().UnRegisterDataUpdate(this);
  for (int j = 0; j < DailyModel::ProgressNum; ++j) StopPulse(j);
}

void DailyTaskView::UpdateData(int code) {
  if (code == ToInt(ENotice::DailyProgressUpdate)) UpdateTaskList();
}

// Asks the plan for a fresh prize for each node and picks the block that shows it: "Money" for
// cash, "Point" for anything else, including no prize. m_nodePrize keeps the planned row, so a
// later claim asks for the prize that was prepared here.
void DailyTaskView::PrepareNodes() {
  IDailyProgressPlan& plan = DailyTaskProxy::Instance().DailyProgress();
  for (int j = 0; j < DailyModel::ProgressNum; ++j) {
    const auto index = static_cast<std::size_t>(j);
    const std::string path = "IPX/Progress/Task" + std::to_string(DailyModel::progress_node_index[index]);
    Engine::SceneObject* block = Find(path);
    m_nodePrize[index] = plan.PrepareProgressReward(j);
    // Cleared first, so a node whose block is not found is skipped by UpdateProgress and StopPulse
    // instead of using one from an earlier opening.
    pointBlock[index] = nullptr;
    if (!block) continue;
    const bool cash = m_nodePrize[index] && m_nodePrize[index]->RewardType() == TaskRewardType::Cash;
    Engine::SceneObject* money = block->Find("Money");
    Engine::SceneObject* point = block->Find("Point");
    if (money) money->SetActive(cash);
    if (point) point->SetActive(!cash);
    Engine::SceneObject* shown = cash ? money : point;
    pointBlock[index] = shown;
    // Assigned, not added, so opening the screen again replaces the handler and one tap still
    // means one call.
    if (Engine::SceneObject* iconObj = shown ? shown->Find("Icon") : nullptr)
      EventTriggerListener::Get(iconObj)->onClick = [this, j](Engine::SceneObject*) { ClaimNode(j); };
  }
}

void DailyTaskView::UpdateProgress() {
  const int n = PlayerPrefsMgr::Instance().TaskCount();
  if (Engine::Image* fill = progressFill.Get())
    fill->SetFillAmount(static_cast<float>(n) / static_cast<float>(DailyModel::PROGRESS_FULL));
  if (Engine::SceneObject* bar = progressBlock.Get()) {
    // Capped for the steps, as the count can pass the last one. With 3 reached, steps 1 to 3 are
    // yellow and the rest purple.
    const int reached = std::min(n, DailyModel::PROGRESS_FULL);
    for (int i = 1; i <= DailyModel::PROGRESS_FULL && i < bar->ChildCount(); ++i) {
      Engine::SceneObject* step = bar->Child(i);
      if (auto* image = step->GetComponent<Engine::Image>()) {
        image->SetSprite(Sprite(i <= reached ? "yellow_level_icon_small" : "purple_level_icon"));
        image->SetNativeSize();
      }
      if (Engine::SceneObject* label = step->Find("Text")) {
        if (auto* text = label->GetComponent<Engine::Text>()) {
          text->SetText(std::to_string(i));
          text->SetColor(Engine::Color::White());
        }
      }
    }
  }
  IDailyProgressPlan& plan = DailyTaskProxy::Instance().DailyProgress();
  auto& nodes = DailyModel::Instance().ProgressStateList();
  for (int j = 0; j < DailyModel::ProgressNum && j < static_cast<int>(nodes.size()); ++j) {
    const auto index = static_cast<std::size_t>(j);
    Engine::SceneObject* block = pointBlock[index].Get();
    if (!block) continue;
    const TaskState& node = nodes[index];
    const bool claimed = node.state == TaskStateEnum::Claimed;
    // A claimed node shows the type stored with its claim, because the plan may since have
    // prepared a different prize for it.
    const TaskRewardType type =
        claimed ? static_cast<TaskRewardType>(node.rewardType) : plan.GetRewardType(j);
    if (Engine::SceneObject* iconObj = block->Find("Icon")) {
      if (auto* image = iconObj->GetComponent<Engine::Image>()) {
        if (const char* name = NodeSprite(type, claimed)) image->SetSprite(Sprite(name));
      }
    }
    Engine::SceneObject* light = block->Find("Light");
    if (node.state == TaskStateEnum::ToClaim) {
      if (light) light->SetActive(true);
      // A pulse that is already running is left alone; starting it anew at every redraw would make
      // it jump.
      if (!progressTween[index].IsActive()) {
        block->Rect().SetLocalScale(1.f);
        // The tween holds a Ref and tests it at each step, since the block can be destroyed while
        // the loop runs.
        const Engine::Ref<Engine::SceneObject> target(block);
        progressTween[index] = Engine::Tween::Value(1.f, PULSE_SCALE, PULSE_SECONDS,
                                                    [target](float s) {
                                                      if (Engine::SceneObject* o = target.Get())
                                                        o->Rect().SetLocalScale(s);
                                                    })
                                   .SetLoops(Engine::INFINITE_LOOPS, Engine::LoopType::Yoyo)
                                   .SetLink(block->Id());
      }
    } else {
      if (light) light->SetActive(false);
      StopPulse(j);
    }
  }
}

// Ends the pulse of node j and puts its block back to full size, as the loop can be cut off at any
// scale between 1 and PULSE_SCALE. UpdateProgress also calls it for nodes that have no pulse.
void DailyTaskView::StopPulse(int j) {
  const auto index = static_cast<std::size_t>(j);
  progressTween[index].Kill();
  progressTween[index] = {};
  if (Engine::SceneObject* block = pointBlock[index].Get()) block->Rect().SetLocalScale(1.f);
}

void DailyTaskView::ClaimNode(int j) {
  const auto index = static_cast<std::size_t>(j);
  auto& nodes = DailyModel::Instance().ProgressStateList();
  // The icon takes taps in every state, so the state is tested here; a node not yet reached or
  // already claimed ignores them.
  if (j < 0 || j >= static_cast<int>(nodes.size()) || nodes[index].state != TaskStateEnum::ToClaim) return;
  // One flag serves all nodes, so while one claim waits for its answer the others cannot start.
  if (!m_nodePrize[index] || m_claimingNode) return;
  m_claimingNode = true;
  const LotteryCfg prize = *m_nodePrize[index];
  DailyClaim::ClaimNode(j, prize, [this, prize](bool claimed) {
    // Cleared on failure too, otherwise no node could be claimed again on this screen.
    m_claimingNode = false;
    if (!claimed) return;
    UpdateProgress();
    DailyTaskOption& option = DailyTaskProxy::Instance().DailyOption();
    if (option.onRewardViewOpen) option.onRewardViewOpen(prize);
  });
}

void DailyTaskView::UpdateTaskList() {
  FillItemList();
}

// Fits the rows to the planned list. Existing rows are reused, missing ones are cloned from the
// first, which is why an empty group is refused, and surplus ones are hidden.
void DailyTaskView::FillItemList() {
  Engine::SceneObject* group = itemGroup.Get();
  ENGINE_REJECT_IF(!group || group->ChildCount() == 0, ,
                   "[DailyTaskView] FillItemList | the list has no row");
  const std::vector<DailyListRow> rows = DailyClaim::PlanList();

  // Each clone becomes a child of group, which is what ends the loop. With 5 children and 7
  // planned rows it adds "Item5" and "Item6".
  while (group->ChildCount() < static_cast<int>(rows.size())) {
    const int existing = group->ChildCount();
    Engine::SceneObject* copy = Engine::NodeTree::Clone(group->Child(0), group);
    ENGINE_REJECT_IF(!copy, , "[DailyTaskView] FillItemList | a row could not be copied");
    copy->SetName("Item" + std::to_string(existing));
  }
  m_taskItemList.clear();
  for (int i = 0; i < group->ChildCount(); ++i) {
    Engine::SceneObject* row = group->Child(i);
    // Hidden rows stay in the group for a longer list later but are left out of m_taskItemList, so
    // OnViewFocus does not touch them.
    if (i >= static_cast<int>(rows.size())) {
      row->SetActive(false);
      continue;
    }
    if (auto* item = row->GetComponent<DailyTaskItem>()) m_taskItemList.push_back(item);
  }

  for (std::size_t i = 0; i < m_taskItemList.size() && i < rows.size(); ++i) {
    DailyTaskItem* item = m_taskItemList[i];
    item->Owner()->SetActive(true);
    // Init has to precede SetBtnState, which draws into the parts that Init finds.
    item->Init();
    item->onClaimed = [this] { UpdateProgress(); };
    item->SetBtnState(rows[i].cfg, rows[i].prize);
  }
}

// Sets the countdowns of resting rows by the game clock again when the screen regains focus; a
// rest that ended meanwhile is reset at once.
void DailyTaskView::OnViewFocus() {
  for (DailyTaskItem* item : m_taskItemList) item->UpdateClock();
}

}  // namespace Tessera
