/*
 * Starts a headless engine for each test, collects its log lines through a sink and steps it frame
 * by frame.
 */
#include "support/EngineFixture.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

void EngineFixture::SetUp() {
  Engine::AppConfig config;
  config.headless = true;
  ASSERT_TRUE(Engine::App::Init(config));
  Engine::Log::SetStderr(false);
  m_sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
    const char* tag = level == Engine::LogLevel::Info ? "I: " : level == Engine::LogLevel::Warning ? "W: " : "E: ";
    m_log.push_back(tag + std::string(text));
  });
}

void EngineFixture::TearDown() {
  // Shutdown comes before the sink is removed, so lines logged while stopping still reach m_log;
  // the sink captures this and must go before the fixture does.
  Engine::App::Shutdown();
  Engine::Log::RemoveSink(m_sink);
  Engine::Log::SetStderr(true);
}

void EngineFixture::Frames(int n, double dt) {
  for (int i = 0; i < n; ++i) Engine::App::Step(dt);
}

bool EngineFixture::Logged(const std::string& fragment) const {
  for (const auto& line : m_log) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}
