#include "engine/core/Time.h"

namespace Engine {

void Time::BeginFrame(double realDelta) {
  if (realDelta < 0.0) realDelta = 0.0;
  // A long stall (debugger, suspended phone) must not make animations jump for seconds.
  constexpr double kMaxDelta = 1.0 / 3.0;
  double clamped = realDelta > kMaxDelta ? kMaxDelta : realDelta;
  s_realTime += realDelta;
  s_unscaledDeltaTime = static_cast<float>(clamped);
  s_deltaTime = static_cast<float>(clamped * s_timeScale);
  s_gameTime += clamped * s_timeScale;
  ++s_frameCount;
}

void Time::Reset() {
  s_deltaTime = 0.f;
  s_unscaledDeltaTime = 0.f;
  s_timeScale = 1.f;
  s_gameTime = 0.0;
  s_realTime = 0.0;
  s_frameCount = 0;
}

}  // namespace Engine
