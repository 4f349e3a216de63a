// Time: the frame clock. The app loop advances it once per frame, from the real
// clock in a window or from a manual clock in headless runs (tests and tools step it).
// Game time follows TimeScale; real time and unscaled delta do not.
#pragma once
#include <cstdint>

namespace Engine {

class Time {
 public:
  // Seconds of game time the last frame took (unscaled delta times TimeScale).
  static float DeltaTime() { return s_deltaTime; }
  static float UnscaledDeltaTime() { return s_unscaledDeltaTime; }
  static float TimeScale() { return s_timeScale; }
  static void SetTimeScale(float scale) { s_timeScale = scale < 0.f ? 0.f : scale; }
  // Scaled seconds since start-up (what game-time waits are measured in).
  static double GameTime() { return s_gameTime; }
  // Real seconds since start-up, whatever the time scale.
  static double RealtimeSinceStartup() { return s_realTime; }
  // Frames begun since start-up; the first frame is 1.
  static std::int64_t FrameCount() { return s_frameCount; }

  // Called by the app loop at the start of each frame with the real seconds elapsed.
  static void BeginFrame(double realDelta);
  // Back to start-up values (tests, new app runs in one process).
  static void Reset();

 private:
  static inline float s_deltaTime = 0.f;
  static inline float s_unscaledDeltaTime = 0.f;
  static inline float s_timeScale = 1.f;
  static inline double s_gameTime = 0.0;
  static inline double s_realTime = 0.0;
  static inline std::int64_t s_frameCount = 0;
};

}  // namespace Engine
