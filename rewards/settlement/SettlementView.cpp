/*
 * Shows the result of a finished level and moves the game on to the next one. Opening stores the
 * level number, which OnShow turns into text and a bar through LinesFor, and which the next button
 * later uses to start the following level and plan its reward. The plan lives in GameModel,
 * outside the view, so leaving must copy the finished level's plan before NextLevel replaces it.
 * While the next button is visible, Update tests whether a touch would reach it and recolours it
 * on a change.
 */
#include "rewards/settlement/SettlementView.h"

#include "engine/core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiSystem.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "play/GameControl.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "rewards/lottery/LevelRewardPlan.h"
#include "rewards/settlement/CoinVideo.h"
#include "rewards/settlement/SettlementText.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void SettlementView::Open(std::int32_t levelNumber) {
  // OnShow reads the number, so it has to be stored before the view opens.
  m_levelNumber = levelNumber;
  Open();
}

SettlementView* SettlementView::OpenFor(std::int32_t levelNumber) {
  SettlementView* view = UIMgr::GetView<SettlementView>();
  if (view) view->Open(levelNumber);
  return view;
}

SettlementView::LeaveHandler& SettlementView::OnLeave() {
  // A function-local static, so one handler serves every view and stays set until it is replaced
  // or cleared.
  static LeaveHandler handler;
  return handler;
}

SettlementView::Lines SettlementView::LinesFor(std::int32_t levelNumber) {
  Lines lines;
  lines.video = SettlementText::VideoLine(coinReward);
  const auto& list = GameHelper::LevelList();
  if (!list.empty() && levelNumber >= 1) {
    const LevelContext& context = GameHelper::GetLevelContext(levelNumber);
    if (context.bundleInfo) lines.category = SettlementText::CategoryLine(context.bundleInfo->bundleName);
    if (const CategroyInfo* info = GameHelper::GetTotalCount(context)) {
      // Numbers past the end of the list play it again from the start: measure the
      // level where it lies in this pass, so the line never runs past 100%.
      const auto length = static_cast<std::int64_t>(list.size());
      // Subtracting 1 before the remainder and adding it after keeps the result within 1 to
      // length: with 10 levels, 23 becomes 3 and 20 becomes 10, not 0.
      const auto inPass =
          static_cast<std::int32_t>((static_cast<std::int64_t>(levelNumber) - 1) % length + 1);
      lines.completionTenths = SettlementText::CompletionTenths(inPass, info->startIndex, info->total);
    }
  }
  lines.completion = SettlementText::CompletionLine(lines.completionTenths);
  return lines;
}

void SettlementView::PlanNextLevel(std::int32_t finishedLevel) {
  GameModel& model = GameModel::Instance();
  std::int64_t remaining = model.RemainingCashLottery;
  // The real type decides, not the hint: a level that hinted cash but paid points uses up no draw.
  // With 5 left, a cash level stores 4 and the next plan is made from 4.
  if (model.CashMode.realType == TaskRewardType::Cash) {
    --remaining;
    model.RemainingCashLottery = remaining;
  }
  model.CashMode = PlanLevelReward(finishedLevel + 1, remaining);
  model.bonusCfg.reset();
}

bool SettlementView::NextLevel() {
  GameControl::Instance().StartLevel(m_levelNumber + 1);
  PlanNextLevel(m_levelNumber);
  return true;
}

void SettlementView::Init() {
  m_completion = Find<Engine::Text>("Desc1");
  m_category = Find<Engine::Text>("Desc2/Text");
  m_video = Find<Engine::Text>("VideoBtn/Text");
  m_progress = Find<Engine::Image>("Progress/Fill");
  m_next = Find<UIButton>("NextBtn");
  if (UIButton* next = m_next.Get()) next->OnClick([this](UIButton&) { OnNext(); });
  if (auto* video = Find<UIButton>("VideoBtn")) {
    video->OnClick([this](UIButton&) {
      Analytics::UploadWithDate("puzzle_video_click", "completed");
      Engine::Ref<Engine::SceneObject> alive = GetSceneObject();
      StageToPlatform::WatchVideo([this, alive](const std::string& answer) {
        if (alive) OnVideoAnswer(answer);  // the screen may be gone when the host answers
      });
    });
  }
}

void SettlementView::OnShow() {
  const Lines lines = LinesFor(m_levelNumber);
  if (Engine::Text* t = m_category.Get()) t->SetText(lines.category);
  if (Engine::Text* t = m_completion.Get()) t->SetText(lines.completion);
  if (Engine::Text* t = m_video.Get()) t->SetText(lines.video);
  if (Engine::Image* bar = m_progress.Get())
    bar->SetFillAmount(static_cast<float>(lines.completionTenths) / 1000.f);
}

void SettlementView::Update() {
  UIButton* next = m_next.Get();
  if (!next || !next->Owner()->ActiveInHierarchy()) return;
  const Engine::RectTransform& rect = next->Owner()->Rect();
  const Engine::Vector2 centre = Engine::RectUtility::WorldToScreenPoint(
      Engine::Canvas::GetCanvasCamera(next->Owner()), rect.TransformPoint(rect.GetRect().Center()));
  Engine::RaycastResult hit;
  // A hit on a child, such as the button's label, counts as the button; no hit at all counts as
  // blocked.
  const bool takes = Engine::UiSystem::Raycast(centre, hit) && hit.object &&
                     (hit.object == next->Owner() || hit.object->IsDescendantOf(next->Owner()));
  ShowNextTakesTouches(takes);
}

void SettlementView::ShowNextTakesTouches(bool takes) {
  // Recolours on a change alone; the field starts true, so a button that is free from the start is
  // left as drawn.
  if (takes == m_nextTakesTouches) return;
  m_nextTakesTouches = takes;
  if (UIButton* next = m_next.Get()) takes ? next->ToColor() : next->ToGrey();
}

void SettlementView::OnVideoAnswer(const std::string& answer) {
  if (!CoinVideo::Watched(answer)) {
    CoinVideo::ShowFailure();
    return;
  }
  CoinVideo::Pay(coinReward, {}, true);
}

void SettlementView::OnNext() {
  Close();
  // A copy, not a reference: NextLevel writes the new plan into the same CashMode, and the handler
  // needs the old one.
  const PlanRewardType lastMode = GameModel::Instance().CashMode;
  NextLevel();
  if (const LeaveHandler& leave = OnLeave()) leave(lastMode, m_levelNumber);
  StageToPlatform::PlayFullAd(m_levelNumber, "", [](const std::string&) {});
}

}  // namespace Tessera
