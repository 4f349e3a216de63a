// The real start-up in one process: the repository's content, every type registered as the
// program registers them, the start scene loaded, and a scripted host that answers the
// user information and the rate when a test says so. The server time of the answers is a
// fixed moment, so "today" is known.
#pragma once
#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"
#include "framework/clock/DateTime.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"

namespace Tessera {

class LoadingView;

class StartupFixture : public UiHarness {
 protected:
  // 2026-06-15 10:00:00 UTC.
  static constexpr std::int64_t SERVER_MS = 1781517600000;

  void SetUp() override;
  void TearDown() override;

  // Loads the start scene (after a test has seeded the player data) and runs until the
  // loading scene has started.
  void Launch();
  // Runs frames until the host has been asked for the user information `times` times in
  // all; the seconds that took, or -1 when it did not happen within `limit` seconds.
  double RunUntilAsked(const std::string& method, int times, double limit = 20.0);
  // Runs frames until the scene is active and its components have started; false after
  // `limit` seconds.
  bool RunUntilScene(const std::string& scene, double limit = 5.0);
  void Wait(double seconds);

  // The host's answers, delivered between frames.
  void AnswerUserInfo(const std::string& json) {
    ++m_userInfoAnswers;
    FakeHost::Reply("104:" + json);
  }
  void AnswerRate(const std::string& rate) {
    ++m_rateAnswers;
    FakeHost::Reply("106:" + rate);
  }
  static std::string UserInfo(std::int64_t ms = SERVER_MS) {
    return R"({"currency": "€", "cash": "12.34", "point": 40, "timestamp": )" + std::to_string(ms) + "}";
  }
  // The good answers of the next start: each once it has been asked for.
  void AnswerAll(std::int64_t ms = SERVER_MS);

  static DateTime ServerDay(std::int64_t ms = SERVER_MS) { return DateTime::FromUnixSeconds(ms / 1000.0); }
  static std::string Scene() { return Engine::SceneManager::ActiveSceneName(); }
  static LoadingView* Loading();
  static std::string Percent();

  std::shared_ptr<FakeHost> host;
  TempDir data;

 private:
  int m_userInfoAnswers = 0;
  int m_rateAnswers = 0;
};

}  // namespace Tessera
