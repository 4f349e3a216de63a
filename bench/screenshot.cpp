// The software-rendered screenshot path, which the test suite takes many times: the
// puzzle lab with a hint pulsing, drawn by SDL's software renderer into a surface.
//  - BM_SoftwareRender/width:W: one frame drawn into a W-pixel-wide surface (9:16) by a
//    renderer that lives across frames, so its textures are already made.
//  - BM_SaveScreenshot/width:W: UiSystem::SaveScreenshot as tests call it: a renderer of
//    its own, every texture made again, the frame drawn and written as PNG.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Program.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/gui/Screen.h"
#include "engine/gui/UiSystem.h"
#include "engine/io/Resources.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "puzzle/GameArea.h"
#include "puzzle/lab/PuzzleLab.h"

#include "support/HeadlessGame.h"

namespace {

struct ShotLab {
  Bench::HeadlessGame game;
  explicit ShotLab(int width) : game("PuzzleLab", width, width * 16 / 9, "shot") {
    for (int i = 0; i < 3; ++i) Engine::App::StepFrame();
    Engine::World::FindObjectOfType<Tessera::Blocks::PuzzleLab>()->Board()->DisplayHint(0);
    for (int i = 0; i < 3; ++i) Engine::App::StepFrame();
  }
};

void BM_SoftwareRender(benchmark::State& state) {
  ShotLab lab(static_cast<int>(state.range(0)));
  const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  {
    auto renderer = Engine::SdlRenderer::ForSurface(surface);
    if (!renderer) {
      state.SkipWithError("no software renderer");
    } else {
      int quads = 0;
      for (auto _ : state) {
        Engine::App::StepFrame();
        const Engine::DrawList& list = Engine::UiSystem::BuildDrawList();
        quads = list.QuadCount();
        renderer->Render(list, Engine::UiSystem::ClearColor());
        SDL_RenderFlush(renderer->Native());
        benchmark::DoNotOptimize(surface->pixels);
      }
      state.counters["quads"] = quads;
    }
  }
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareRender)->Arg(1080)->Arg(540)->ArgNames({"width"})->Unit(benchmark::kMillisecond);

void BM_SaveScreenshot(benchmark::State& state) {
  ShotLab lab(static_cast<int>(state.range(0)));
  const std::string file = lab.game.DataDir() + "/shot.png";
  for (auto _ : state) {
    Engine::App::StepFrame();
    if (!Engine::UiSystem::SaveScreenshot(file)) state.SkipWithError("the screenshot failed");
  }
}
BENCHMARK(BM_SaveScreenshot)->Arg(1080)->Arg(540)->ArgNames({"width"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
