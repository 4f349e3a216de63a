// TestJvm: one real Java VM per test process (a process can create only one), and a
// class loader that alone sees the test's Java classes, the way a phone app's classes
// are invisible to a native thread's FindClass.
#pragma once
#include <jni.h>

namespace TestJvm {

JavaVM* Vm();
JNIEnv* Env();  // the main thread's env
// A java.net.URLClassLoader over the compiled test classes (a global reference).
jobject AppClassLoader();

}  // namespace TestJvm
