// The puzzle board in the headless puzzle lab, measured as the device works: every frame
// runs the frame loop and then builds the draw list the renderer would draw, a hint
// pulses on the board, and audio goes to SDL's dummy driver.
//  - BM_StartLevel: levels started back to back (parse, SetupLevel, a hint, the first
//    frame with its draw list) on the largest shipped board of each kind (square,
//    triangle, hexagon) and a made-up 32 x 32 square board: time per start and per cell,
//    heap allocations per start once the board's pools have grown (shape containers,
//    tray markers and the level's own data are made per level by design), and how many
//    pooled copies the last start had to make. Taking a cell visual from a pool and
//    moving it costs the same at any board size, so the time per cell stays flat from
//    the smallest board to the largest.
//  - BM_DragFrame: one frame while a shape is dragged over a full shipped board (the
//    pointer moves every frame, so the shape follows, the drop cell is searched and the
//    preview moves or hides): time, quads and draw commands in the list, and heap
//    allocations per frame (operator new and malloc), none in steady state.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Screen.h"
#include "engine/gui/UiSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "puzzle/GameArea.h"
#include "puzzle/GameManager.h"
#include "puzzle/Tile.h"
#include "puzzle/lab/PuzzleLab.h"
#include "support/AllocCounter.h"
#include "support/HeadlessGame.h"

namespace {

using namespace Tessera::Blocks;
using Engine::Vector2;

// A board of rows cut into straight pieces of `piece` cells (connected on every kind).
std::string BoardText(int type, int columns, int rows, int piece) {
  std::string text =
      "bench," + std::to_string(type) + ",False," + std::to_string(rows) + "," + std::to_string(columns);
  int code = 2;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      if (x % piece == 0 && (x > 0 || y > 0)) ++code;
      text += "," + std::to_string(code);
    }
  }
  return text;
}

struct Lab {
  Bench::HeadlessGame game{"PuzzleLab", 1080, 1920, "puzzle"};
  Lab() {
    for (int i = 0; i < 3; ++i) Engine::App::StepFrame();
  }
  GameArea& Board() { return *Engine::World::FindObjectOfType<PuzzleLab>()->Board(); }
  GameManager& Manager() { return *GameManager::Instance(); }
};

void Mouse(Uint32 type, Vector2 screen) {
  SDL_Event e{};
  e.type = type;
  const int x = static_cast<int>(screen.x), y = Engine::Screen::Height() - static_cast<int>(screen.y);
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  Engine::EventSystem::HandleSdlEvent(e);
}

Vector2 Screen(const Engine::RectTransform& rect) {
  return Engine::RectUtility::WorldToScreenPoint(Engine::Canvas::GetCanvasCamera(rect.Owner()),
                                                 rect.Position());
}

struct Board {
  std::string path;  // under content/, without ".txt"
  std::string text;
  long long cells = 0;
};

// The largest shipped board of each kind (square, triangle, hexagon; by cells, then by
// path), found among every shipped level, then a made-up board larger than any of them.
const Board& Boards(int kind) {
  static const std::vector<Board> boards = [] {
    std::vector<Board> out(4);
    namespace fs = std::filesystem;
    const fs::path content(Engine::Resources::ContentRoot());
    std::error_code ec;
    for (fs::recursive_directory_iterator it(content / "Levels", ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec) || it->path().extension() != ".txt") continue;
      std::string path = fs::relative(it->path(), content).replace_extension().generic_string();
      auto text = Engine::Resources::LoadText(path + ".txt");
      if (!text) continue;
      LevelData level = LevelData::FromText(*text, "bench", 0);
      if (!level.TryParse()) continue;
      const int type = std::clamp(static_cast<int>(level.Type()), 0, 2);
      const long long cells = static_cast<long long>(level.XCells()) * level.YCells();
      Board& best = out[static_cast<std::size_t>(type)];
      if (cells > best.cells || (cells == best.cells && path < best.path)) best = Board{path, *text, cells};
    }
    out[3] = Board{"made-up 32 x 32", BoardText(0, 32, 32, 8), 32 * 32};
    return out;
  }();
  return boards[static_cast<std::size_t>(kind)];
}

const std::string& Text(int kind) {
  return Boards(kind).text;
}

// One frame as the device runs it: the loop, then the geometry the renderer would draw.
const Engine::DrawList& Frame() {
  Engine::App::StepFrame();
  const Engine::DrawList& list = Engine::UiSystem::BuildDrawList();
  benchmark::DoNotOptimize(list.Vertices().data());
  return list;
}

// Every copy the board's cell pools have made so far.
std::size_t PooledCopies(GameArea& board) {
  std::size_t copies = 0;
  for (const GameArea::TileTemplates* t :
       {&board.squareTileTemplates, &board.triangleTileTemplates, &board.triangleFlippedTileTemplates,
        &board.hexagonVerticalTileTemplates, &board.hexagonHorizontalTileTemplates}) {
    for (const Tessera::ObjectPool* pool : {t->TilePool.get(), t->BorderGridTilePool.get(), t->BlockGridTilePool.get(),
                                    t->EmptyGridTilePool.get()})
      if (pool) copies += pool->PoolObjects().size();
  }
  return copies;
}

void BM_StartLevel(benchmark::State& state) {
  Lab lab;
  const std::string& text = Text(static_cast<int>(state.range(0)));
  if (text.empty()) {
    state.SkipWithError("no shipped level of this kind");
    return;
  }
  state.SetLabel(Boards(static_cast<int>(state.range(0))).path);
  // Each start parses a level of its own, as a new level does; the previous one stays
  // alive until its board is replaced.
  std::vector<std::unique_ptr<LevelData>> levels;
  auto start = [&] {
    levels.push_back(std::make_unique<LevelData>(LevelData::FromText(text, "bench", 0)));
    lab.Manager().StartLevel(nullptr, *levels.back());
    lab.Board().DisplayHint(0);
    Frame();
    if (levels.size() > 2) levels.erase(levels.begin());
  };
  for (int i = 0; i < 5; ++i) start();  // the pools grow to this board
  levels.reserve(8);
  const std::size_t copiesBefore = PooledCopies(lab.Board());
  const std::uint64_t before = Bench::AllocationCount();
  std::int64_t starts = 0;
  for (auto _ : state) {
    start();
    ++starts;
  }
  const std::uint64_t allocs = Bench::AllocationCount() - before;
  state.counters["pool_growth"] = static_cast<double>(PooledCopies(lab.Board()) - copiesBefore);
  state.counters["allocs_per_start"] = static_cast<double>(allocs) / static_cast<double>(starts ? starts : 1);
  const double cells = static_cast<double>(lab.Board().gridTiles.size() * lab.Board().gridTiles[0].size());
  state.counters["cells"] = cells;
  state.counters["shapes"] = static_cast<double>(lab.Board().shapeObjects.size());
  // Seconds per cell (shown scaled, e.g. 1.2u): the figure that must not grow with the board.
  state.counters["time_per_cell"] = benchmark::Counter(cells * static_cast<double>(starts),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StartLevel)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgNames({"board"})
    ->Unit(benchmark::kMicrosecond);

void BM_DragFrame(benchmark::State& state) {
  Lab lab;
  const std::string& text = Text(static_cast<int>(state.range(0)));
  if (text.empty()) {
    state.SkipWithError("no shipped level of this kind");
    return;
  }
  state.SetLabel(Boards(static_cast<int>(state.range(0))).path);
  auto level = std::make_unique<LevelData>(LevelData::FromText(text, "drag", 0));
  lab.Manager().StartLevel(nullptr, *level);
  Engine::App::StepFrame();
  // Every shape but the last on its place: a full board.
  GameArea& board = lab.Board();
  const auto& shapes = level->Shapes();
  for (std::size_t i = 0; i + 1 < shapes.size(); ++i)
    board.MoveShapeToGrid(*board.shapeObjects[i], shapes[i].Anchor());
  // A hint pulses over the board while the player drags.
  board.DisplayHint(0);
  Engine::App::StepFrame();
  const Vector2 slot = Screen(board.shapeObjects.back()->shapeContainerMarker->Rect());
  Mouse(SDL_MOUSEBUTTONDOWN, slot);
  Engine::App::StepFrame();
  // Sweep the held shape to and fro over the board, its own place included.
  const Vector2 home = Screen(*board.GetGridTile(shapes.back().Anchor())->tile);
  const Vector2 offset = slot + Vector2(0.f, 30.f) - Screen(board.shapeObjects.back()->tiles[0]->RectT());
  std::vector<Vector2> path;
  for (int i = 0; i < 64; ++i) {
    const float t = static_cast<float>(i) / 63.f;
    path.push_back(home + offset + Vector2(-500.f + 1000.f * t, -300.f + 600.f * (i % 8) / 7.f));
  }
  path.push_back(home + offset);
  std::size_t step = 0;
  int quads = 0, commands = 0;
  auto frame = [&] {
    Mouse(SDL_MOUSEMOTION, path[step]);
    step = (step + 1) % path.size();
    const Engine::DrawList& list = Frame();
    quads = list.QuadCount();
    commands = static_cast<int>(list.Commands().size());
  };
  for (int i = 0; i < 200; ++i) frame();  // warm-up
  if (!board.activeShapeObject) state.SkipWithError("no shape is being dragged");
  const std::uint64_t before = Bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const std::uint64_t allocs = Bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
  state.counters["quads"] = quads;
  state.counters["commands"] = commands;
}
BENCHMARK(BM_DragFrame)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"board"})->Unit(benchmark::kMicrosecond);

// The benchmarks play the puzzle lab scene on the shipped levels. Without the content
// folder there is nothing to measure (and no board to drive): say where it was looked
// for and stop, instead of running into a scene that never loaded.
bool HasPuzzleContent(const std::string& root) {
  std::error_code ec;
  const std::filesystem::path dir(root);
  return std::filesystem::is_regular_file(dir / "Scenes" / "PuzzleLab.json", ec) &&
         std::filesystem::is_directory(dir / "Levels", ec);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string content = Engine::Resources::FindDefaultContentRoot();
  if (!HasPuzzleContent(content)) {
    std::error_code ec;
    const std::string where = std::filesystem::absolute(content, ec).string();
    std::fprintf(stderr,
                 "bench_puzzle: no game content next to the program or at %s (it needs "
                 "Scenes/PuzzleLab.json and Levels/). Run the program from the build's bin folder, which "
                 "links content/ beside it, or from a folder that holds content/.\n",
                 where.c_str());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
