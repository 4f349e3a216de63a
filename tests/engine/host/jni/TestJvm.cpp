/*
 * Starts a Java VM inside the test process on first use and hands out the VM, the environment of
 * the thread that started it, and a class loader for the test's Java classes. The loader asks for
 * the environment, which in turn makes the VM, so callers may begin with any of the three. Set-up
 * failures print a message and abort, since no JNI test could go on without them.
 */
#include "tests/engine/host/jni/TestJvm.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// The Java VM keeps its start-up allocations until the process ends, and a process
// cannot destroy and make it again: what it holds at exit is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\n";
}

namespace TestJvm {
namespace {

JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;

// A pending Java exception counts as failure even when `ok` is true. It is described first, so its
// stack trace is printed before the process aborts.
void Check(JNIEnv* env, bool ok, const char* what) {
  if (ok && !env->ExceptionCheck()) return;
  if (env->ExceptionCheck()) env->ExceptionDescribe();
  std::fprintf(stderr, "test JVM: %s failed\n", what);
  std::abort();
}

}  // namespace

JavaVM* Vm() {
  if (g_vm) return g_vm;
  // -Xrs: the VM leaves process signals to us (and to the sanitizers).
  JavaVMOption options[] = {{const_cast<char*>("-Xrs"), nullptr}, {const_cast<char*>("-Xmx64m"), nullptr},
                            {const_cast<char*>("-XX:+UseSerialGC"), nullptr}, {const_cast<char*>("-Xint"), nullptr}};
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = sizeof(options) / sizeof(options[0]);
  args.options = options;
  // An option the VM does not know makes creation fail instead of being silently skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&g_env), &args) != JNI_OK) {
    std::fprintf(stderr, "test JVM: JNI_CreateJavaVM failed\n");
    std::abort();
  }
  return g_vm;
}

JNIEnv* Env() {
  Vm();
  // This environment is valid only on the thread whose call created the VM; other threads must
  // attach and use their own.
  return g_env;
}

jobject AppClassLoader() {
  // The static makes the loader once; later calls return the same reference.
  static jobject loader = [] {
    JNIEnv* env = Env();
    // A URLClassLoader treats a URL ending in a slash as a folder of classes and others as a JAR
    // file.
    const std::string dir = std::string(QUILLET_JNI_CLASSES) + "/";
    jclass fileClass = env->FindClass("java/io/File");
    Check(env, fileClass, "File");
    jobject file = env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
                                  env->NewStringUTF(dir.c_str()));
    jobject uri = env->CallObjectMethod(file, env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;"));
    Check(env, uri, "File.toURI");
    jclass uriClass = env->FindClass("java/net/URI");
    jobject url = env->CallObjectMethod(uri, env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"));
    Check(env, url, "URI.toURL");
    jclass urlClass = env->FindClass("java/net/URL");
    jobjectArray urls = env->NewObjectArray(1, urlClass, url);
    jclass loaderClass = env->FindClass("java/net/URLClassLoader");
    jmethodID make = env->GetStaticMethodID(loaderClass, "newInstance", "([Ljava/net/URL;)Ljava/net/URLClassLoader;");
    jobject local = env->CallStaticObjectMethod(loaderClass, make, urls);
    Check(env, local, "URLClassLoader.newInstance");
    // A local reference would not be usable from other threads, so a global one is kept for the
    // life of the process.
    return env->NewGlobalRef(local);
  }();
  return loader;
}

}  // namespace TestJvm
