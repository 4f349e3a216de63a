// App: the frame loop. One main thread runs every frame in this order:
//   Time advance, platform events (input), host messages, Start of new components,
//   Update, routines, tweens, PostUpdate hooks, LateUpdate, Layout and Render hooks,
//   end-of-frame routines, EndOfFrame hooks (preferences flush), deferred
//   destruction, pending scene load.
// Windowed runs pace frames to the target rate from the real clock; headless runs
// (tests, tools, CI) use a manual clock: each frame advances 1/target seconds unless
// a caller steps it with its own delta. Subsystems plug in through hooks and
// listeners; the core knows nothing about rendering, input or audio.
#pragma once
#include <functional>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace Engine {

enum class FramePhase { Input, PostUpdate, Layout, Render, EndOfFrame, Count };

// A portrait window at half the UI's reference resolution fits a desktop screen.
inline constexpr int DEFAULT_WINDOW_WIDTH = 540;
inline constexpr int DEFAULT_WINDOW_HEIGHT = 960;

// What the program tells the engine about itself; the engine knows no game by name.
struct AppConfig {
  std::string organisation;     // with applicationName, names the default data folder
  std::string applicationName;
  std::string title;            // the window's title
  bool headless = false;
  int targetFrameRate = 60;
  int windowWidth = DEFAULT_WINDOW_WIDTH;
  int windowHeight = DEFAULT_WINDOW_HEIGHT;
};

class App {
 public:
  // Starts SDL (video only when windowed) and passes the application's name on to
  // Resources. False with a log line when it cannot.
  static bool Init(const AppConfig& config);
  // Runs quit listeners, destroys every object and stops SDL.
  static void Shutdown();
  static bool IsInitialized();

  // Runs frames until Quit() or, when maxFrames > 0, that many frames. Returns 0.
  static int Run(int maxFrames = 0);
  // One frame that advances the clock by realDelta seconds (headless drivers, tests).
  static void Step(double realDelta);
  // One frame of the default length (1 / target frame rate).
  static void StepFrame();

  static void Quit();
  static bool QuitRequested();
  static bool IsHeadless();

  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();

  // Background and foreground: components get OnApplicationPause, listeners run.
  static void SetPaused(bool paused);
  static bool IsPaused();

  static SDL_Window* Window();
  static void WindowSize(int& width, int& height);

  using Hook = std::function<void()>;
  static int AddHook(FramePhase phase, Hook hook);
  static void RemoveHook(int id);
  // Every SDL event the loop polls (input and rendering modules use this).
  static int AddEventHandler(std::function<void(const SDL_Event&)> handler);
  static void RemoveEventHandler(int id);
  static int AddPauseListener(std::function<void(bool paused)> listener);
  // Run after every object has been destroyed at shutdown (final flushes).
  static int AddQuitListener(Hook listener);
  static void RemoveListener(int id);
};

}  // namespace Engine
