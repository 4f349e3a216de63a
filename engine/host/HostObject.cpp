#include "engine/host/HostObject.h"

#include <unordered_map>

namespace Engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<HostClassBinding>>& Bindings() {
  static std::unordered_map<std::string, std::shared_ptr<HostClassBinding>> bindings;
  return bindings;
}

Network::Provider g_reachability = nullptr;
void* g_reachabilityContext = nullptr;

const char* TypeName(const HostValue& value) {
  switch (value.index()) {
    case 0: return "nothing";
    case 1: return "int";
    case 2: return "boolean";
    default: return "String";
  }
}

template <class T>
const T& Expect(const HostValue& value, const char* wanted) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  throw HostError(std::string("host returned ") + TypeName(value) + ", expected " + wanted);
}

}  // namespace

void HostObject::RegisterClass(const std::string& className, std::shared_ptr<HostClassBinding> binding) {
  if (binding)
    Bindings()[className] = std::move(binding);
  else
    Bindings().erase(className);
}

void HostObject::UnregisterAll() { Bindings().clear(); }

std::shared_ptr<HostClassBinding> HostObject::FindClass(const std::string& className) {
  auto it = Bindings().find(className);
  if (it == Bindings().end()) throw HostError("class not found: " + className);
  return it->second;
}

std::int32_t HostObject::AsInt(const HostValue& value) { return Expect<std::int32_t>(value, "int"); }
bool HostObject::AsBool(const HostValue& value) { return Expect<bool>(value, "boolean"); }
std::string HostObject::AsString(const HostValue& value) { return Expect<std::string>(value, "String"); }

void Network::SetReachabilityProvider(Provider provider, void* context) {
  g_reachability = provider;
  g_reachabilityContext = context;
}

bool Network::IsReachable() { return g_reachability ? g_reachability(g_reachabilityContext) : true; }

}  // namespace Engine
