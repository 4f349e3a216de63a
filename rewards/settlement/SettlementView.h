// SettlementView: the screen after a finished level. It names the level's category,
// says how far through the category the player is, offers 20 coins for a rewarded
// video (as often as the player likes) and leads on to the next level.
//
// Entry point for the level-completion chain: SettlementView::OpenFor(levelNumber)
// opens it (again with Open() once the chain closed it for the bonus or the chests).
// "NextBtn" closes it, starts level + 1 (NextLevel), hands the finished level's plan to
// OnLeave() (the level-play controller installs what comes next: daily task offer,
// rating, the limited-time start) and shows an interstitial.
//
// Without a view (tools that play the economy through): PlanNextLevel(finishedLevel)
// is the model side of NextLevel, and CoinVideo::Pay(coinReward, {}, false) a watched
// video.
//
// Template "UI/SettlementView": "Desc1" (completion line), "Desc2/Text" (category line),
// "Progress/Fill" (a filled image following the completion), "VideoBtn" with its "Text",
// "NextBtn".
//
// The screen opens under the level's reward display, and a dialog that is closing still
// takes every touch until its animation ends. So that a tap on "NextBtn" is never lost
// while the button looks ready, the button is drawn greyed for as long as a finger on
// its centre would land on something else.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/views/BaseView.h"
#include "rewards/currency/TaskRewardType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessera {

class UIButton;

class SettlementView : public BaseView {
 public:
  static constexpr std::int32_t coinReward = 20;

  EViewType ViewType() const override { return EViewType::Dialog; }

  using BaseView::Open;
  void Open(std::int32_t levelNumber);
  // The cached view, opened for the finished level.
  static SettlementView* OpenFor(std::int32_t levelNumber);

  // Starts level + 1 and plans its reward (PlanNextLevel); true.
  bool NextLevel();
  // The model side of leaving a finished level: the cash draws left lose one when the
  // level paid cash, the next level's plan is made from them, the bonus row is dropped.
  static void PlanNextLevel(std::int32_t finishedLevel);

  // Run by "NextBtn" after NextLevel, with the finished level's plan and number.
  using LeaveHandler = std::function<void(const PlanRewardType& lastMode, std::int32_t finishedLevel)>;
  static LeaveHandler& OnLeave();

  // The lines shown for a level: "{0} puzzle", the completion rich text (tenths of a
  // percent of its category), "{0} Free Coins". A level with no category (no level
  // list) shows an empty category line and 0.0%.
  struct Lines {
    std::string category;
    std::int32_t completionTenths = 0;
    std::string completion;
    std::string video;
  };
  static Lines LinesFor(std::int32_t levelNumber);

  std::int32_t LevelNumber() const { return m_levelNumber; }
  // The host's answer to the coin video: watched pays 20 coins (shown), else the toast.
  void OnVideoAnswer(const std::string& answer);

  bool NeedUpdate() const override { return true; }
  void Update() override;
  // True while a touch at the centre of "NextBtn" reaches it (and it is drawn in colour).
  bool NextTakesTouches() const { return m_nextTakesTouches; }

  void Init() override;
  void OnShow() override;
  void UpdateData(int /*code*/) override {}
  void OnClose() override {}
  void OnDestroy() override {}

 private:
  void OnNext();
  void ShowNextTakesTouches(bool takes);

  std::int32_t m_levelNumber = 0;
  Engine::Ref<Engine::Text> m_completion;
  Engine::Ref<Engine::Text> m_category;
  Engine::Ref<Engine::Text> m_video;
  Engine::Ref<Engine::Image> m_progress;
  Engine::Ref<UIButton> m_next;
  bool m_nextTakesTouches = true;
};

}  // namespace Tessera
