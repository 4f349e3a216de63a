// JniHost: binds the engine's host-object primitive to Java classes through JNI, for
// the phone build (and the desktop test that starts a real JVM).
//
// Classes are looked up through the application's class loader, never with
// FindClass from a native thread: there FindClass only sees the system classes.
// The bridge class gets the native method the host calls to reply:
//   static native void sendMessage(String object, String method, String payload)
// which posts into the engine's message queue from any Java thread, so replies
// arrive exactly as devhost's do.
#pragma once
#include <jni.h>

#include <string>
#include <vector>

namespace Engine::Jni {

struct HostBindingSetup {
  JavaVM* vm = nullptr;
  jobject classLoader = nullptr;            // a java.lang.ClassLoader; a global ref is kept
  std::vector<std::string> hostClassNames;  // dotted names, registered with HostObject
  std::string bridgeClassName;              // dotted; empty: no native reply method
};

// Call from a thread attached to the VM (JNI_OnLoad, the activity, a test). Throws
// HostError when the loader is missing or the bridge class cannot take its native.
void Install(const HostBindingSetup& setup);
// Unregisters the host classes and releases every global reference; the VM stays.
void Uninstall();

}  // namespace Engine::Jni
