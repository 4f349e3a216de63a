#include "engine/host/jni/JniEnv.h"

#include <atomic>

#include "engine/host/HostObject.h"
#include "engine/host/jni/JniStrings.h"

namespace Engine::Jni {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread this binding attached when the thread ends; a thread Java
// itself started is never detached by us.
struct ThreadAttachment {
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment t_attachment;

std::string DescribeThrowable(JNIEnv* env, jthrowable error) {
  jclass objectClass = env->FindClass("java/lang/Object");
  if (!objectClass) {
    env->ExceptionClear();
    return "unknown Java exception";
  }
  jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
  auto text = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
  if (env->ExceptionCheck() || !text) {
    env->ExceptionClear();
    return "unknown Java exception";
  }
  return ToUtf8(env, text);
}

}  // namespace

void Vm::Set(JavaVM* vm) { g_vm = vm; }
JavaVM* Vm::Get() { return g_vm; }

JNIEnv* Vm::Env() {
  JavaVM* vm = g_vm;
  if (!vm) throw HostError("no Java VM");
  JNIEnv* env = nullptr;
  const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED) throw HostError("Java VM refused this thread");
  JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("quillet-native"), nullptr};
  if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK || !env)
    throw HostError("could not attach this thread to the Java VM");
  t_attachment.vm = vm;
  return env;
}

LocalFrame::LocalFrame(JNIEnv* env, int capacity) : m_env(env), m_pushed(env->PushLocalFrame(capacity) == 0) {
  if (!m_pushed) {
    env->ExceptionClear();
    throw HostError("Java VM out of local references");
  }
}

LocalFrame::~LocalFrame() {
  if (m_pushed) m_env->PopLocalFrame(nullptr);
}

void ThrowIfPending(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) return;
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  const std::string text = DescribeThrowable(env, error);
  env->DeleteLocalRef(error);
  throw HostError(what + ": " + text);
}

}  // namespace Engine::Jni
