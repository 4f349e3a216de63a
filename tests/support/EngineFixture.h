// A headless engine for one test: manual clock, no window, no renderer.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Log.h"

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs n frames of dt seconds each.
  void Frames(int n, double dt = 1.0 / 60.0);
  // Log lines seen since SetUp, as "I: text" / "W: text" / "E: text".
  const std::vector<std::string>& LogLines() const { return m_log; }
  bool Logged(const std::string& fragment) const;

 private:
  int m_sink = 0;
  std::vector<std::string> m_log;
};
