// HostState: everything one running devhost holds, and the host object the game calls.
// Internal to devhost; DevHost.h is the public face.
#pragma once
#include <memory>
#include <random>
#include <string>

#include "Account.h"
#include "Analytics.h"
#include "Config.h"
#include "DrawRecord.h"
#include "Overlays.h"
#include "Replies.h"
#include "engine/host/HostObject.h"

namespace DevHost {

struct HostState {
  Config config;
  Account account;
  Replies replies;
  Overlays overlays;
  Analytics analytics;
  DrawRecord draws;
  std::mt19937_64 random;
  std::string dataDir;
  int hook = 0;
  int quitListener = 0;

  double Now() const;
  std::int64_t ServerMs() const { return ServerNowMs(config, account); }
  void Reply(const std::string& method, int key, const std::string& payload);
};

// The host object: checks each call against the method table, applies the fault
// switches, then runs the method.
class HostImpl : public Engine::HostInstance {
 public:
  explicit HostImpl(HostState& state) : m_state(state) {}
  Engine::HostValue Call(const std::string& method, const Engine::HostArgs& args,
                         Engine::HostResultType result) override;

 private:
  Engine::HostValue Run(const std::string& method, const Engine::HostArgs& args);
  HostState& m_state;
};

}  // namespace DevHost
