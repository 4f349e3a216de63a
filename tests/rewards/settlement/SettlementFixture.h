// The screens after a level over the desktop host stand-in: a fresh player, three
// categories of 30 levels (after the list's reordering: "B" levels 1-30, "C" 31-60,
// "A" 61-90), videos that end by themselves (watched or closed, as a test sets) and
// a daily task counting coin videos, and helpers to tap a view's nodes and read its texts.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devhost/DevHost.h"
#include "engine/gui/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/BaseView.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "play/GameHelper.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/daily/DailyModel.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"

namespace Tessera {

class SettlementFixture : public ViewHarness {
 protected:
  void SetUp() override {
    StageToPlatform::Reset();
    ViewHarness::SetUp();
    m_player.Use();
    ASSERT_TRUE(DevHost::Host::Start(QUILLET_SOURCE_DIR "/content/Host/devhost.json", m_dir.Path()));
    SetVideo(true);
    for (const char* name : {"A", "B", "C"}) {
      auto& bundle = m_bundles.emplace_back();
      bundle.bundleName = name;
      auto& pack = bundle.packInfos.emplace_back();
      pack.packId = name;
      for (int i = 1; i <= 30; ++i)
        pack.levelFiles.push_back("Levels/" + pack.packId + "/" + std::to_string(i));
    }
    GameHelper::GetAllLevel(m_bundles);
    // One daily task of ten coin videos, to see the videos counted.
    DailyTaskCfg task;
    task.key = 1;
    task.type = ToInt(TaskType::GET_COIN_BY_VIDEO);
    task.condition = 10;
    task.description = "TASK_1";
    task.rewardPriority = 1;
    task.lotteryType = ToInt(LotteryType::Task);
    DailyModel::Instance().LoadAllTask({task});
  }
  void TearDown() override {
    GameHelper::Reset();
    DevHost::Host::Stop();
    ViewHarness::TearDown();
    StageToPlatform::Reset();
  }

  static int CoinVideosCounted() { return DailyModel::Instance().StateList().at(0).completed; }
  // Videos end after a second, watched to the end or closed early.
  static void SetVideo(bool watched) {
    ASSERT_TRUE(DevHost::Host::SetSetting("video.mode", watched ? "watch" : "close", nullptr));
    ASSERT_TRUE(DevHost::Host::SetSetting("video.auto_seconds", "1", nullptr));
  }
  void TapIn(const BaseView* view, const std::string& path) {
    Engine::SceneObject* node = view->Find(path);
    ASSERT_NE(node, nullptr) << path;
    Tap(CenterOf(node));
  }
  static std::string TextIn(const BaseView* view, const std::string& path) {
    Engine::SceneObject* node = view->Find(path);
    auto* text = node ? node->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : std::string("<no text at ") + path + ">";
  }
  // Operation and entrance of the analytics events with that operation.
  std::vector<std::string> EntrancesOf(const std::string& operation) const {
    std::vector<std::string> out;
    for (const AnalyticsEvent& e : Events())
      if (e.operation == operation) out.push_back(e.entrance);
    return out;
  }
  // Draws the host paid for a group, from its stored account.
  int HostDraws(int group) const {
    const auto text = Engine::Files::ReadAll(m_dir.File("devhost-account.json"));
    if (!text) return 0;
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    const std::string key = std::to_string(group);
    if (!doc.is_object() || !doc.contains("groups") || !doc["groups"].contains(key)) return 0;
    return doc["groups"][key].value("total", 0);
  }
  void Shot(const std::string& name) {
    const std::string file = m_dir.File(name);
    ASSERT_TRUE(Screenshot(file));
    PngProbe::Keep(file, name);
  }

  TempDir m_dir;
  PlayerDataFolder m_player;
  std::vector<Blocks::BundleInfo> m_bundles;
};

}  // namespace Tessera
