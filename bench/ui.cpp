// A screen of 500 UI nodes (100 texts, 300 images, 100 containers): the layout
// pass, a raycast and the draw-list build per frame, in nanoseconds, and heap
// allocations per frame, which must be zero when nothing changes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutGroups.h"
#include "engine/gui/Screen.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiSystem.h"
#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/AllocCounter.h"

namespace {
using namespace Engine;

const char* const SPRITES[] = {"Common/panel", "Common/star", "Common/coin", "Common/heart", "Common/circle"};

// 100 rows (containers laid out by a grid), each with 3 images and 1 text.
void BuildScreen() {
  SceneObject* root = SceneObject::Create("UI");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  SceneObject* grid = SceneObject::Create("Grid", root);
  grid->Rect().SetAnchors({0, 0}, {1, 1});
  grid->Rect().SetSizeDelta({0, 0});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {200, 180};
  layout->spacing = {10, 10};
  layout->constraint = GridConstraint::FixedColumnCount;
  layout->constraintCount = 5;
  for (int r = 0; r < 99; ++r) {
    SceneObject* cell = SceneObject::Create("Cell" + std::to_string(r), grid);
    for (int i = 0; i < 3; ++i) {
      SceneObject* img = SceneObject::Create("Image", cell);
      img->Rect().SetSizeDelta({60, 60});
      img->Rect().SetAnchoredPosition({-60.f + 60.f * i, 30});
      auto* image = img->AddComponent<Image>();
      image->SetSprite(SPRITES[(r + i) % 5]);
      if (i == 0) image->type = ImageType::Sliced;
    }
    SceneObject* label = SceneObject::Create("Label", cell);
    label->Rect().SetSizeDelta({190, 60});
    label->Rect().SetAnchoredPosition({0, -50});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(28);
    text->SetText("Level <color=#FFF603>" + std::to_string(r + 1) + "</color>");
    text->SetAlignment(TextAnchor::MiddleCenter);
  }
  // Nodes: root, grid, 99 cells, 297 images, 99 texts = 497; three more images.
  for (int i = 0; i < 3; ++i) {
    SceneObject* img = SceneObject::Create("Extra", root);
    img->Rect().SetSizeDelta({100, 100});
    img->AddComponent<Image>()->SetSprite("Common/star");
  }
  SceneObject* label = SceneObject::Create("Title", root);
  label->Rect().SetSizeDelta({800, 100});
  label->AddComponent<Text>()->SetText("Five hundred nodes");
}

class UiBench : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State&) override {
    Log::SetStderr(false);
    AppConfig config;
    config.headless = true;
    App::Init(config);
    Resources::SetContentRoot(Resources::FindDefaultContentRoot());
    Screen::SetSize(1080, 1920);
    BuildScreen();
    // Warm-up: every vector, glyph and cache reaches its steady size.
    for (int i = 0; i < 5; ++i) {
      App::StepFrame();
      UiSystem::BuildDrawList();
      RaycastResult hit;
      UiSystem::Raycast({540, 960}, hit);
    }
  }
  void TearDown(benchmark::State&) override { App::Shutdown(); }
};

template <class F>
void Measure(benchmark::State& state, F&& body) {
  std::uint64_t before = Bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    body();
    ++frames;
  }
  std::uint64_t allocs = Bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
}

BENCHMARK_F(UiBench, Layout)(benchmark::State& state) {
  Measure(state, [] { UiSystem::RunLayout(); });
}

BENCHMARK_F(UiBench, Raycast)(benchmark::State& state) {
  Measure(state, [] {
    RaycastResult hit;
    benchmark::DoNotOptimize(UiSystem::Raycast({540, 960}, hit));
  });
}

BENCHMARK_F(UiBench, DrawList)(benchmark::State& state) {
  int quads = 0;
  Measure(state, [&] { quads = UiSystem::BuildDrawList().QuadCount(); });
  state.counters["quads"] = quads;
}

// A whole frame of the loop plus the draw list, nothing changing.
BENCHMARK_F(UiBench, Frame)(benchmark::State& state) {
  Measure(state, [] {
    App::StepFrame();
    UiSystem::BuildDrawList();
  });
}

// Moving one container each frame: its subtree is re-laid out and redrawn.
BENCHMARK_F(UiBench, FrameWithAMovingNode)(benchmark::State& state) {
  SceneObject* title = World::FindObject("Title");
  float y = 0.f;
  Measure(state, [&] {
    y = y > 500.f ? 0.f : y + 1.f;
    title->Rect().SetAnchoredPosition({0, y});
    App::StepFrame();
    UiSystem::BuildDrawList();
  });
}

// The layout pass alone over N vertical groups nested four deep, added deepest first
// (the order that makes a naive ordering quadratic): time per controller must stay
// flat as N grows.
void BM_LayoutControllers(benchmark::State& state) {
  Log::SetStderr(false);
  AppConfig config;
  config.headless = true;
  App::Init(config);
  Resources::SetContentRoot(Resources::FindDefaultContentRoot());
  Screen::SetSize(1080, 1920);
  SceneObject* root = SceneObject::Create("UI");
  root->AddComponent<Canvas>();
  const int chains = static_cast<int>(state.range(0)) / 4;
  std::vector<SceneObject*> levels[4];
  for (int c = 0; c < chains; ++c) {
    SceneObject* parent = root;
    for (int d = 0; d < 4; ++d) {
      parent = SceneObject::Create("Group", parent);
      parent->Rect().SetSizeDelta({100, 100});
      levels[d].push_back(parent);
    }
  }
  for (int d = 3; d >= 0; --d)
    for (SceneObject* o : levels[d]) o->AddComponent<VerticalLayoutGroup>();
  for (int i = 0; i < 3; ++i) UiSystem::RunLayout();
  std::int64_t passes = 0;
  for (auto _ : state) {
    UiSystem::RunLayout();
    ++passes;
  }
  state.counters["time_per_controller"] = benchmark::Counter(
      static_cast<double>(passes) * static_cast<double>(chains * 4),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  App::Shutdown();
}
BENCHMARK(BM_LayoutControllers)->Arg(400)->Arg(1600)->Arg(6400)->ArgNames({"controllers"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
