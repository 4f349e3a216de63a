// DailyTaskView: the daily tasks screen. A list of the tasks (to do and to claim in
// table order, then the resting ones), and above it a bar of five steps for the tasks
// claimed today with two prize nodes, at the second and the fifth step; a node whose
// prize waits pulses until it is tapped.
//
// Template "UI/DailyTaskView": the background, then "IPX" (moved below a screen notch)
// with "Top/CloseBtn", "Top/Title", "Progress" (its image is the bar; children: "Fill",
// then the steps "Task1" .. "Task5", each with "Text", "Money" and "Point", the last
// two with "Icon" and "Light") and the list "Content/ScrollView/Viewport/Content",
// whose first row is copied as often as there are tasks.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/views/FullView.h"
#include "rewards/daily/DailyModel.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Engine {
class Image;
}

namespace Tessera {

class DailyTaskItem;

class DailyTaskView : public FullView {
 public:
  static constexpr float PULSE_SCALE = 1.3f;
  static constexpr float PULSE_SECONDS = 0.5f;

  std::string Path() const override { return "UI/DailyTaskView"; }

  void UpdateProgress();
  void UpdateTaskList();
  bool Showing() const;
  // Back from the background: every resting row's countdown from the clock again.
  void OnViewFocus();

  // The node's prize row, as last prepared (tests, the economy simulator).
  const std::optional<LotteryCfg>& NodePrize(int j) const { return m_nodePrize[static_cast<std::size_t>(j)]; }
  // Taps node j's prize icon, as the player would.
  void ClaimNode(int j);
  const std::vector<DailyTaskItem*>& Items() const { return m_taskItemList; }
  bool IsPulsing(int j) const { return progressTween[static_cast<std::size_t>(j)].IsActive(); }

  void Init() override;
  void OnShow() override;
  void UpdateData(int code) override;
  void OnClose() override;
  void OnDestroy() override {}

 protected:
  void AdjustIphoneX(Engine::Vector2 offset) override;

 private:
  void PrepareNodes();
  void FillItemList();
  void StopPulse(int j);

  Engine::Ref<Engine::SceneObject> itemGroup;
  std::vector<DailyTaskItem*> m_taskItemList;
  Engine::Ref<Engine::SceneObject> progressBlock;
  Engine::Ref<Engine::Image> progressFill;
  std::array<Engine::Ref<Engine::SceneObject>, DailyModel::ProgressNum> pointBlock;
  std::array<Engine::Tween, DailyModel::ProgressNum> progressTween;
  std::array<std::optional<LotteryCfg>, DailyModel::ProgressNum> m_nodePrize;
  bool m_claimingNode = false;
};

}  // namespace Tessera
