// Shared fixture of the tween tests: a clean pool per test, warnings collected, and a
// scene object stand-in for linked tweens.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace Engine {

struct Widget : Object {
  float alpha = 0.f;
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TweenManager::Reset();
    m_sink = Log::AddSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveSink(m_sink);
    TweenManager::Reset();
    Time::Reset();
  }

  // Advances game and real time alike.
  static void Step(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) TweenManager::Update(seconds, seconds);
  }

  bool Warned(const std::string& part) const {
    for (const std::string& line : warnings) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> warnings;

 private:
  int m_sink = 0;
};

}  // namespace Engine
