/*
 * Plays the native side of the bridge: a request for the instance hands back this same object,
 * whose Call then records and answers each method. Messages in the other direction go through the
 * engine's queue instead of a return value.
 */
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include "engine/app/MessageQueue.h"

std::shared_ptr<FakeHost> FakeHost::Install() {
  auto host = std::make_shared<FakeHost>();
  Engine::HostObject::RegisterClass(CLASS_NAME, host);
  return host;
}

void FakeHost::Uninstall() { Engine::HostObject::RegisterClass(CLASS_NAME, nullptr); }

std::vector<std::string> FakeHost::Methods() const {
  std::vector<std::string> out;
  for (const HostCall& c : m_calls) out.push_back(c.method);
  return out;
}

int FakeHost::CountOf(const std::string& method) const {
  int n = 0;
  for (const HostCall& c : m_calls) n += c.method == method ? 1 : 0;
  return n;
}

const HostCall& FakeHost::Last(const std::string& method) const {
  for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
    if (it->method == method) return *it;
  }
  ADD_FAILURE() << "the host was never asked " << method;
  // Static, so the returned reference stays valid after the failure is reported.
  static const HostCall none{};
  return none;
}

void FakeHost::Post(const std::string& method, const std::string& payload) {
  Engine::MessageQueue::Post(RECEIVER, method, payload);
}

Engine::HostValue FakeHost::Call(const std::string& method, const Engine::HostArgs& args,
                                 Engine::HostResultType result) {
  // Recorded before any throw, so failing calls count as well. A scripted failure wins over a
  // scripted return value, which wins over the zero value.
  m_calls.push_back(HostCall{method, args, result});
  if (auto f = m_failures.find(method); f != m_failures.end()) throw Engine::HostError(f->second);
  if (auto r = m_returns.find(method); r != m_returns.end()) return r->second;
  switch (result) {
    case Engine::HostResultType::Int: return std::int32_t{0};
    case Engine::HostResultType::Bool: return false;
    case Engine::HostResultType::String: return std::string();
    case Engine::HostResultType::Void: break;
  }
  return std::monostate{};
}

// Refused requests are counted too. After RefuseInstance(2) two calls throw and the third
// succeeds.
std::shared_ptr<Engine::HostInstance> FakeHost::CallStaticObject(const std::string& method) {
  ++m_instanceRequests;
  if (method != "getInstance") throw Engine::HostError("no static method " + method);
  if (m_refusals > 0) {
    --m_refusals;
    throw Engine::HostError("getInstance failed");
  }
  // Needs a shared_ptr that already owns the object, which Install provides.
  return shared_from_this();
}
