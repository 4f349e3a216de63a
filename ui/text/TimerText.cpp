/*
 * Keeps a time value, advances it in a routine by measured real time and writes it to the Text
 * beside it. Run and OnEnable start the routine through StartTicking, while Stop and OnDisable end
 * it. Two flags separate ticking now (isRunning) from being due to tick once enabled (m_ticking).
 */
#include "ui/text/TimerText.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {

// Needs a size of at least 1. Flag sets other than the three tested pairings, such as hour with
// second, show total seconds. Rounding to milliseconds first makes 59.9996 count as 60.
std::size_t TimerText::FormatTo(char* buf, std::size_t size, float seconds, bool hour, bool minute,
                                bool second, bool hms) {
  // Whole milliseconds first, as a time span would hold them, then whole units.
  const long long totalMs = std::llround(std::fmax(0.0, static_cast<double>(seconds)) * 1000.0);
  const long long total = totalMs / 1000;
  const long long hours = total / 3600;
  const long long minutes = (total / 60) % 60;
  const long long secs = total % 60;
  int n = 0;
  if (hour && minute && second) {
    n = std::snprintf(buf, size, hms ? "%02lldh:%02lldm:%02llds" : "%02lld:%02lld:%02lld", hours, minutes,
                      secs);
  } else if (hour && minute) {
    // Hours wrap at a day here only: 90000 seconds shows "01:00", but "25:00:00" with seconds.
    n = std::snprintf(buf, size, hms ? "%02lldh:%02lldm" : "%02lld:%02lld", hours % 24, minutes);
  } else if (minute && second) {
    n = std::snprintf(buf, size, hms ? "%02lldm:%02llds" : "%02lld:%02lld", minutes, secs);
  } else {
    n = std::snprintf(buf, size, hms ? "%lldS" : "%lld", total);
  }
  if (n < 0) return 0;
  // snprintf returns the length it wanted, so a cut text is reported as the size - 1 characters
  // that fit.
  return static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n) : size - 1;
}

std::string TimerText::Format(float seconds, bool hour, bool minute, bool second, bool hms) {
  char buf[64];
  return std::string(buf, FormatTo(buf, sizeof buf, seconds, hour, minute, second, hms));
}

void TimerText::Refresh() {
  Engine::Text* text = GetComponent<Engine::Text>();
  if (!text) return;
  char buf[64];
  text->SetText(
      std::string_view(buf, FormatTo(buf, sizeof buf, timeValue, showHour, showMinute, showSecond, showHMS)));
}

void TimerText::SetTime(float seconds, TimerMethod method) {
  m_method = method;
  // The method above is taken over even when the value is left alone.
  if (std::fabs(timeValue - seconds) <= SMALL_CORRECTION) return;
  timeValue = std::fmax(seconds, 0.f);
  Refresh();
}

void TimerText::AddTime(int seconds) {
  timeValue += static_cast<float>(seconds);
  Refresh();
}

void TimerText::setShowHMS(bool flag) {
  showHMS = flag;
  Refresh();
}

void TimerText::Run() {
  Engine::Log::Info(std::string("倒计时是否在计时:") + (isRunning ? "True" : "False"));
  if (isRunning) return;
  isRunning = true;
  m_ticking = true;
  StartTicking();
}

void TimerText::Stop() {
  isRunning = false;
  m_ticking = false;
  StopRoutine(_timeCo);
}

void TimerText::StartTicking() {
  // Ending the former routine first keeps two of them from advancing timeValue at once.
  StopRoutine(_timeCo);
  if (IsActiveAndEnabled()) _timeCo = StartRoutine(Tick());
}

void TimerText::OnEnable() {
  if (m_ticking && !isRunning) {
    isRunning = true;
    StartTicking();
  } else if (isRunning && !Engine::RoutineScheduler::IsRunning(_timeCo)) {
    // Run() was called while the object was inactive.
    StartTicking();
  }
}

// m_ticking stays set, which is what lets OnEnable resume; Stop clears both flags.
void TimerText::OnDisable() {
  isRunning = false;
  StopRoutine(_timeCo);
}

Engine::Routine TimerText::Tick() {
  while (isRunning) {
    Refresh();
    // Read anew for each step, so a wait that took 1.2 seconds moves the value by 1.2, and time
    // spent disabled is not counted.
    const double last = Engine::Time::RealtimeSinceStartup();
    if (m_method == TimerMethod::Frame) {
      co_await Engine::EndOfFrame();
    } else {
      co_await Engine::RealSeconds(1.0);
    }
    const float dt = static_cast<float>(Engine::Time::RealtimeSinceStartup() - last);
    if (countUp) {
      timeValue += dt;
    } else {
      // Tested before dt is taken off, so the step that reaches zero is still drawn by Refresh,
      // and completion follows after one more wait.
      if (timeValue <= 0.f) {
        isRunning = false;
        m_ticking = false;
        // The handle is dropped before the callback so that a Run inside it starts a new routine
        // without stopping this one while it executes.
        _timeCo = {};
        if (onCountDownComplete) onCountDownComplete();
        co_return;
      }
      timeValue -= dt;
    }
  }
}

void TimerText::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "countUp", countUp);
  Engine::Json::Read(fields, "timeValue", timeValue);
  Engine::Json::Read(fields, "showHour", showHour);
  Engine::Json::Read(fields, "showMinute", showMinute);
  Engine::Json::Read(fields, "showSecond", showSecond);
  Engine::Json::Read(fields, "showHMS", showHMS);
  Engine::Json::ReadEnum(fields, "method", m_method, {{"Second", 0}, {"Frame", 1}});
}

}  // namespace Tessera
