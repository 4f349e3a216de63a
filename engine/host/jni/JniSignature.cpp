/*
 * Spells a call's descriptor from left to right: one type code per argument inside parentheses,
 * then the code of the result.
 */
#include "engine/host/jni/JniSignature.h"

namespace Engine::Jni {

std::string MethodSignature(const HostArgs& args, HostResultType result) {
  std::string signature = "(";
  for (const HostArg& arg : args) {
    // Depends on the order of HostArg's alternatives; from index 2 on, each is written as a
    // String.
    switch (arg.index()) {
      case 0: signature += 'I'; break;
      case 1: signature += 'Z'; break;
      default: signature += "Ljava/lang/String;"; break;
    }
  }
  signature += ')';
  switch (result) {
    case HostResultType::Void: signature += 'V'; break;
    case HostResultType::Int: signature += 'I'; break;
    case HostResultType::Bool: signature += 'Z'; break;
    case HostResultType::String: signature += "Ljava/lang/String;"; break;
  }
  return signature;
}

}  // namespace Engine::Jni
