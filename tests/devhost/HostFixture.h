// A running devhost for one test: the repository's content on the UI harness, a fresh data
// folder, a receiver object named as the game's ("NativeBridge") that records every
// "Response" message, and calls through the engine's host-object primitive exactly as the
// game's bridge makes them.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devhost/DevHost.h"
#include "engine/host/HostObject.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"

class HostFixture : public UiHarness {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes settings over the defaults to a file and starts devhost with it.
  bool StartHost(const nlohmann::json& settings = nlohmann::json::object());

  Engine::HostValue Call(const std::string& method, const Engine::HostArgs& args = {},
                         Engine::HostResultType result = Engine::HostResultType::Void);
  std::string CallString(const std::string& method) {
    return Engine::HostObject::AsString(Call(method, {}, Engine::HostResultType::String));
  }

  // Runs frames until a reply arrives or `seconds` of frames have passed; the reply or "".
  std::string NextReply(double seconds = 2.0);
  // The JSON payload of a reply under the key (fails the test on another key).
  nlohmann::json JsonReply(int key, double seconds = 2.0);

  std::vector<std::string> replies;  // "KEY:payload" in arrival order
  TempDir data;
};
