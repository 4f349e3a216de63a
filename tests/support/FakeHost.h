// FakeHost: a scripted native host for bridge tests. Installed under the host class
// name, it records every call (method, arguments, asked result type), answers with the
// values a test scripted (the type's zero value otherwise), raises HostError for the
// methods a test marks as failing, and can refuse its first "getInstance" calls.
// Replies travel as on the phone: posted to the receiver object through the real
// message queue, delivered by the frame loop.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/host/HostObject.h"

struct HostCall {
  std::string method;
  Engine::HostArgs args;
  Engine::HostResultType type;
};

class FakeHost final : public Engine::HostClassBinding,
                       public Engine::HostInstance,
                       public std::enable_shared_from_this<FakeHost> {
 public:
  static constexpr const char* CLASS_NAME = "com.block.vornix.quillet.stageevent.StageEventHandler";
  static constexpr const char* RECEIVER = "NativeBridge";

  // Registers a new fake under the host class (replacing any binding); Uninstall removes it.
  static std::shared_ptr<FakeHost> Install();
  static void Uninstall();

  // What a method answers (any value, so a test can also give the wrong type).
  void Returns(const std::string& method, Engine::HostValue value) { m_returns[method] = std::move(value); }
  // The method raises HostError(message) until Heals(method).
  void Fails(const std::string& method, std::string message = "host failure") { m_failures[method] = message; }
  void Heals(const std::string& method) { m_failures.erase(method); }
  // The next `times` getInstance calls raise HostError.
  void RefuseInstance(int times) { m_refusals = times; }
  int InstanceRequests() const { return m_instanceRequests; }

  const std::vector<HostCall>& Calls() const { return m_calls; }
  // Method names in call order.
  std::vector<std::string> Methods() const;
  int CountOf(const std::string& method) const;
  // The last call of that method; fails the test when there is none.
  const HostCall& Last(const std::string& method) const;
  void ClearCalls() { m_calls.clear(); }

  // A message to the receiver object, delivered between frames.
  static void Post(const std::string& method, const std::string& payload);
  static void Reply(const std::string& text) { Post("Response", text); }

  Engine::HostValue Call(const std::string& method, const Engine::HostArgs& args,
                         Engine::HostResultType result) override;
  std::shared_ptr<Engine::HostInstance> CallStaticObject(const std::string& method) override;

 private:
  std::vector<HostCall> m_calls;
  std::unordered_map<std::string, Engine::HostValue> m_returns;
  std::unordered_map<std::string, std::string> m_failures;
  int m_refusals = 0;
  int m_instanceRequests = 0;
};
