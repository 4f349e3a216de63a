// TimerText: a text that counts a time span down (or up) and shows it as hours,
// minutes and seconds; a countdown calls onCountDownComplete when it reaches zero.
// Lives on the object of a Text, which it writes.
//
// Ticking follows real time: every second (Second) or every frame (Frame), the real
// time that passed is added or taken off. It ticks only while the object is enabled
// and the timer runs: disabling pauses it, enabling resumes it with the same value.
// SetTime ignores corrections of 2 seconds or less, so a running timer that is given
// the same end time again does not jump.
//
// Shown as "HH:MM:SS" (whole hours), "HH:MM" (hours of the day, no seconds), "MM:SS"
// (minutes of the hour, no hours) or the whole seconds; with showHMS as "01h:02m:05s",
// "01h:02m", "02m:05s" or "45S". A value below zero is shown as zero.
//
// Template fields: "countUp", "timeValue", "showHour", "showMinute", "showSecond",
// "showHMS", "method" ("Second" | "Frame").
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Tessera {

enum class TimerMethod { Second = 0, Frame = 1 };

class TimerText : public Engine::Component {
 public:
  // Corrections up to this many seconds leave the value alone.
  static constexpr float SMALL_CORRECTION = 2.f;

  TimerText() { SetReceivesUpdates(false); }

  bool countUp = true;
  float timeValue = 0.f;
  bool showHour = true;
  bool showMinute = true;
  bool showSecond = true;
  bool showHMS = false;
  std::function<void()> onCountDownComplete;

  void SetTime(float seconds, TimerMethod method);
  void Run();
  void Stop();
  void AddTime(int seconds);
  void setCountDownComplete(std::function<void()> action) { onCountDownComplete = std::move(action); }
  void setShowHMS(bool flag);

  bool IsRunning() const { return isRunning; }
  TimerMethod Method() const { return m_method; }
  // The text for a value with this timer's settings.
  std::string Format(float seconds) const {
    return Format(seconds, showHour, showMinute, showSecond, showHMS);
  }
  static std::string Format(float seconds, bool hour, bool minute, bool second, bool hms);
  // The same into buf (no allocation); returns the length written.
  static std::size_t FormatTo(char* buf, std::size_t size, float seconds, bool hour, bool minute, bool second,
                              bool hms);
  // Writes the current value into the text.
  void Refresh();

  void Configure(const nlohmann::json& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Tick();
  void StartTicking();

  bool isRunning = false;
  Engine::RoutineHandle _timeCo;
  // A ticking routine exists (it was run and neither stopped nor finished); the
  // engine ends routines of inactive objects, so enabling starts it afresh.
  bool m_ticking = false;
  TimerMethod m_method = TimerMethod::Second;
};

}  // namespace Tessera
