// JniEnv: the Java VM the host binding talks to, the JNIEnv of the calling thread
// (native threads are attached once and detached when they end), a local reference
// frame per call so long runs do not fill the local table, and pending Java
// exceptions turned into HostError.
#pragma once
#include <jni.h>

#include <string>

namespace Engine::Jni {

class Vm {
 public:
  static void Set(JavaVM* vm);
  static JavaVM* Get();
  // This thread's env; attaches a native thread as a daemon on first use.
  // Throws HostError when no VM is set or attaching fails.
  static JNIEnv* Env();
};

// Everything created between construction and destruction is released at the end.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, int capacity);
  ~LocalFrame();
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* m_env;
  bool m_pushed;
};

// When a Java exception is pending: clears it and throws HostError("WHAT: " + the
// exception's toString()), so the Java message reaches the caller's log line.
void ThrowIfPending(JNIEnv* env, const std::string& what);

}  // namespace Engine::Jni
