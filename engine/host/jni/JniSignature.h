// JniSignature: the Java method descriptor of a host call, built from the argument
// types in order and the expected result, e.g. (ILjava/lang/String;Z)V. Kept apart
// from the JNI calls so it is plain C++ and testable without a Java VM.
#pragma once
#include <string>

#include "engine/host/HostObject.h"

namespace Engine::Jni {

std::string MethodSignature(const HostArgs& args, HostResultType result);

}  // namespace Engine::Jni
