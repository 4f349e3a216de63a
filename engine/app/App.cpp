/*
 * Runs the application from start to end. Init starts SDL and opens a window unless headless, Run
 * repeats Step until the quit flag is set or the frame limit is reached, and Shutdown tears
 * everything down. Step fixes the order of work within a frame, and other code joins in through
 * hooks, event handlers and listeners. All of it shares the single AppState behind Loop, where one
 * counter gives out the ids for every list.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/app/MessageQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace {

template <class F>
struct Listeners {
  std::vector<std::pair<int, F>> items;
  // Ids are never shared between entries, so the search can stop at the first match. An unknown id
  // is ignored.
  void Remove(int id) {
    for (auto it = items.begin(); it != items.end(); ++it) {
      if (it->first == id) {
        items.erase(it);
        return;
      }
    }
  }
};

struct AppState {
  bool initialized = false;
  bool quit = false;
  bool paused = false;
  AppConfig config;
  SDL_Window* window = nullptr;
  int nextId = 1;
  std::array<Listeners<App::Hook>, static_cast<std::size_t>(FramePhase::Count)> hooks;
  Listeners<std::function<void(const SDL_Event&)>> eventHandlers;
  Listeners<std::function<void(bool)>> pauseListeners;
  Listeners<App::Hook> quitListeners;
};

// Built on first use, so hooks and listeners can be registered before Init, even from static
// initialisers.
AppState& Loop() {
  static AppState a;
  return a;
}

void RunHooks(FramePhase phase) {
  auto& list = Loop().hooks[static_cast<std::size_t>(phase)].items;
  // Indexing: a hook may add hooks (they run from the next frame on).
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n && i < list.size(); ++i) list[i].second();
}

void PollEvents() {
  AppState& a = Loop();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (!a.quit) Log::Info("quit requested");
        a.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND: App::SetPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: App::SetPaused(false); break;
      case SDL_WINDOWEVENT:
        // Losing focus pauses just as minimising does. When both events arrive together, SetPaused
        // ignores the second because the state no longer changes.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          App::SetPaused(true);
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          App::SetPaused(false);
        }
        break;
      default: break;
    }
    // Handlers get each event after the reaction above, including the quit and window events
    // already dealt with.
    const std::size_t n = a.eventHandlers.items.size();
    for (std::size_t i = 0; i < n && i < a.eventHandlers.items.size(); ++i) a.eventHandlers.items[i].second(e);
  }
}

// Without a window only the quit request SDL makes of SIGTERM and SIGINT matters; the run
// then ends like any other. Nothing else reads the queue, so the rest is dropped before it
// can fill up.
void PollQuitRequest() {
  // SDL_PeepEvents does not gather new events itself, so the queue has to be pumped first.
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) {
    if (!Loop().quit) Log::Info("quit requested");
    Loop().quit = true;
  }
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace

bool App::Init(const AppConfig& config) {
  AppState& a = Loop();
  // A repeated Init succeeds without taking over the new configuration.
  if (a.initialized) return true;
  a.config = config;
  Resources::SetApplicationName(config.organisation, config.applicationName);
  // Shutdown leaves the quit flag set, so a new start has to clear it or Run would end before its
  // first frame.
  a.quit = false;
  a.paused = false;
  // Events are needed even when headless, since PollQuitRequest reads the queue; leaving out video
  // means no display is required.
  Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS;
  if (!config.headless) flags |= SDL_INIT_VIDEO;
  if (SDL_Init(flags) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  if (!config.headless) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    a.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                config.windowWidth, config.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!a.window) {
      Log::Error(std::string("cannot open a window: ") + SDL_GetError());
      // SDL is already running here and initialized is still false, so a later Shutdown would
      // return early and not stop it.
      SDL_Quit();
      return false;
    }
  }
  Time::Reset();
  a.initialized = true;
  return true;
}

bool App::IsInitialized() { return Loop().initialized; }

void App::Shutdown() {
  AppState& a = Loop();
  if (!a.initialized) return;
  World::Reset();
  RoutineScheduler::Reset();
  TweenManager::Reset();
  // Works on a copy because a listener may remove itself or others while the loop runs.
  auto quitListeners = a.quitListeners.items;
  for (auto& [id, fn] : quitListeners) fn();
  // Comes after the world's teardown and the listeners, so preferences changed by either are still
  // written.
  PlayerPrefs::FlushIfDirty();
  if (a.window) {
    SDL_DestroyWindow(a.window);
    a.window = nullptr;
  }
  SDL_Quit();
  // Hooks, handlers and listeners stay registered, so they take part again after another Init.
  a.initialized = false;
}

// The delta is real time in seconds. Game logic runs first, then late updates, layout and render,
// so what is drawn reflects this frame's changes.
void App::Step(double realDelta) {
  Time::BeginFrame(realDelta);
  if (Loop().window) {
    PollEvents();
  } else {
    PollQuitRequest();
  }
  RunHooks(FramePhase::Input);
  // Step delivers messages only at this point: one posted by an Input hook can arrive in the same
  // frame, one posted by an update waits for the next.
  MessageQueue::DeliverPending();
  World::RunStarts();
  World::RunUpdates();
  RoutineScheduler::RunUpdatePass();
  TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
  RunHooks(FramePhase::PostUpdate);
  World::RunLateUpdates();
  RunHooks(FramePhase::Layout);
  RunHooks(FramePhase::Render);
  RoutineScheduler::RunEndOfFramePass();
  RunHooks(FramePhase::EndOfFrame);
  // Changed preferences reach the disk once per frame at most.
  PlayerPrefs::FlushIfDirty();
  // Removal and scene changes come after all the phases that work on the scene, so none of them
  // loses its objects midway.
  World::FlushDestroyed();
  SceneManager::ApplyPendingLoad();
}

void App::StepFrame() { Step(1.0 / static_cast<double>(TargetFrameRate())); }

int App::Run(int maxFrames) {
  AppState& a = Loop();
  const bool manualClock = a.config.headless;
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  // A maxFrames of 0 or less means no limit. The quit flag is tested between frames, so a frame
  // that calls Quit still finishes.
  for (int frame = 0; !a.quit && (maxFrames <= 0 || frame < maxFrames); ++frame) {
    // Headless frames advance by a fixed step, 1/60 s at 60 fps, and never sleep, so the run does
    // not depend on the machine's speed.
    if (manualClock) {
      StepFrame();
      continue;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double delta = static_cast<double>(now - last) / static_cast<double>(freq);
    last = now;
    Step(delta);
    // Sleep off the rest of the frame slot.
    double target = 1.0 / static_cast<double>(TargetFrameRate());
    // Counts from the start of this frame. At 60 fps the slot is 16.67 ms; after 5 ms of work
    // 11.67 ms remain, cut to 11 because SDL_Delay takes whole milliseconds. An overlong frame
    // just skips the sleep.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
    if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
  }
  return 0;
}

void App::Quit() { Loop().quit = true; }
bool App::QuitRequested() { return Loop().quit; }
// Also true before Init has opened a window, whatever the configuration asks for.
bool App::IsHeadless() { return Loop().config.headless || !Loop().window; }

// Init replaces the whole configuration, so a rate set before it is lost.
void App::SetTargetFrameRate(int fps) { Loop().config.targetFrameRate = fps > 0 ? fps : 60; }
// Tested again on reading because Init copies its configuration unchecked, and StepFrame and Run
// divide by this value.
int App::TargetFrameRate() { return Loop().config.targetFrameRate > 0 ? Loop().config.targetFrameRate : 60; }

void App::SetPaused(bool paused) {
  AppState& a = Loop();
  if (a.paused == paused) return;
  // Set before anyone is told, so IsPaused already gives the new state inside the callbacks.
  a.paused = paused;
  Log::Info(paused ? "application paused" : "application resumed");
  World::BroadcastApplicationPause(paused);
  // Copied so that a listener can add or remove listeners during the loop; such changes count from
  // the next pause or resume.
  auto listeners = a.pauseListeners.items;
  for (auto& [id, fn] : listeners) fn(paused);
  // A phone may kill a paused app without warning.
  if (paused) PlayerPrefs::FlushIfDirty();
}

bool App::IsPaused() { return Loop().paused; }

SDL_Window* App::Window() { return Loop().window; }

void App::WindowSize(int& width, int& height) {
  if (Loop().window) {
    SDL_GetWindowSize(Loop().window, &width, &height);
  } else {
    // Without a window the configured size stands in, so callers get usable dimensions in headless
    // runs too.
    width = Loop().config.windowWidth;
    height = Loop().config.windowHeight;
  }
}

int App::AddHook(FramePhase phase, Hook hook) {
  int id = Loop().nextId++;
  Loop().hooks[static_cast<std::size_t>(phase)].items.emplace_back(id, std::move(hook));
  return id;
}

void App::RemoveHook(int id) {
  // The id does not tell the phase, so each list is searched; at most one holds it.
  for (auto& list : Loop().hooks) list.Remove(id);
}

int App::AddEventHandler(std::function<void(const SDL_Event&)> handler) {
  int id = Loop().nextId++;
  Loop().eventHandlers.items.emplace_back(id, std::move(handler));
  return id;
}

void App::RemoveEventHandler(int id) { Loop().eventHandlers.Remove(id); }

int App::AddPauseListener(std::function<void(bool)> listener) {
  int id = Loop().nextId++;
  Loop().pauseListeners.items.emplace_back(id, std::move(listener));
  return id;
}

int App::AddQuitListener(Hook listener) {
  int id = Loop().nextId++;
  Loop().quitListeners.items.emplace_back(id, std::move(listener));
  return id;
}

// Serves both pause and quit listeners: an id is found in one list at most, and the other call
// does nothing.
void App::RemoveListener(int id) {
  Loop().pauseListeners.Remove(id);
  Loop().quitListeners.Remove(id);
}

}  // namespace Engine
