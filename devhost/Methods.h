// Methods: every host method the game may call, with its argument list and result type,
// as the phone's host class declares them. A call is checked against this table first:
// an unknown name, a wrong argument list or a wrong result type is a HostError, as a
// missing method signature is on the phone.
#pragma once
#include <string>
#include <string_view>

#include "engine/host/HostObject.h"

namespace DevHost {

struct MethodSignature {
  const char* name;
  const char* args;  // one letter per argument: 'I' int, 'Z' boolean, 'S' String
  Engine::HostResultType result;
};

// Null when there is no such method.
const MethodSignature* FindMethod(std::string_view name);
bool IsHostMethod(const std::string& name);

// Throws HostError when the call does not match the signature.
void CheckCall(const MethodSignature& signature, const Engine::HostArgs& args, Engine::HostResultType result);

}  // namespace DevHost
