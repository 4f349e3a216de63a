// The level map's frame on a long map, measured as the device works: every frame the
// map scrolls on (the list rebinds rows as they come into view, the scenery follows),
// then the frame loop runs and the draw list the renderer would draw is built.
//  - BM_LevelMapFrame/levels:N: 1,000 and 100,000 playable levels (a list of 1,000
//    levels played over 1 and 100 passes), the player in the middle of the map, the map
//    scrolling up and down over 40 rows around them at 45 units a frame. Time per frame,
//    quads drawn, rows rebound per frame and heap allocations per frame (operator new
//    and malloc; must be 0). The list keeps only the visible rows, so the time per frame
//    does not grow with the map: the two sizes should run in about the same time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Program.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/gui/Screen.h"
#include "engine/gui/UiSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "play/GameHelper.h"
#include "play/map/LevelView.h"
#include "rewards/currency/SwitchModel.h"
#include "support/AllocCounter.h"
#include "support/HeadlessGame.h"

namespace {

using namespace Tessera;

constexpr int LIST_LENGTH = 1000;

struct Map {
  Bench::HeadlessGame game;
  std::vector<Blocks::BundleInfo> bundles;
  explicit Map(int passes) : game("LevelMapLab", 1080, 1920, "map-" + std::to_string(passes)) {
    // Three bundles of one pack each; the map never opens the files.
    bundles.assign(3, {});
    for (int b = 0; b < 3; ++b) {
      bundles[b].bundleName = "B" + std::to_string(b);
      auto& pack = bundles[b].packInfos.emplace_back();
      pack.packId = "p" + std::to_string(b);
      for (int i = b; i < LIST_LENGTH; i += 3) pack.levelFiles.push_back("Levels/bench/" + std::to_string(i));
    }
    GameHelper::GetAllLevel(bundles);
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    prefs.SetLevelRecycle(passes);
    prefs.SetLevelNumber(GameHelper::LevelCount() / 2);
    SwitchModel::Instance().m_lottery.bSwitch = true;  // cash mode: reward marks on every row
    UIMgr::GetView<LevelView>()->Open();
    for (int i = 0; i < 30; ++i) Engine::App::StepFrame();  // the locate animation ends
  }
  ~Map() { GameHelper::Reset(); }  // before the game shuts down
};

void BM_LevelMapFrame(benchmark::State& state) {
  Map map(static_cast<int>(state.range(0)) / LIST_LENGTH);
  LevelView* view = UIMgr::GetView<LevelView>();
  Engine::SceneObject* content = view->Content();
  const float start = content->Rect().AnchoredPosition().y;
  const float range = 40.f * view->List()->defaultCellSize;
  float offset = 0.f, step = -45.f;
  auto frame = [&] {
    offset += step;
    if (offset < -range || offset > 0.f) step = -step;
    content->Rect().SetAnchoredPosition({0.f, start + offset});
    Engine::App::StepFrame();
    return Engine::UiSystem::BuildDrawList().QuadCount();
  };
  // Warm-up: one full sweep, so every pooled row, text and list reaches its steady size.
  const int sweep = static_cast<int>(2.f * range / 45.f) + 2;
  for (int i = 0; i < sweep; ++i) frame();

  int quads = 0;
  int lastFirst = view->List()->FirstVisible();
  std::int64_t rebinds = 0;
  std::int64_t frames = 0;
  const std::uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    quads = frame();
    const int first = view->List()->FirstVisible();
    rebinds += first != lastFirst ? 1 : 0;
    lastFirst = first;
    ++frames;
  }
  const std::uint64_t allocs = Bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
  state.counters["quads"] = quads;
  state.counters["rows_moved_per_frame"] = frames ? static_cast<double>(rebinds) / static_cast<double>(frames) : 0.0;
  state.counters["rows"] = view->List()->ItemCount();
}
BENCHMARK(BM_LevelMapFrame)->ArgName("levels")->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
