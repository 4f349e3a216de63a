#include "engine/host/jni/JniHost.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/app/MessageQueue.h"
#include "engine/core/Log.h"
#include "engine/host/HostObject.h"
#include "engine/host/jni/JniEnv.h"
#include "engine/host/jni/JniSignature.h"
#include "engine/host/jni/JniStrings.h"

namespace Engine::Jni {
namespace {

// Global references outlive the call that made them; release them with the VM's
// current thread env, if any thread can still reach the VM.
void DeleteGlobal(jobject ref) {
  if (!ref || !Vm::Get()) return;
  try {
    Vm::Env()->DeleteGlobalRef(ref);
  } catch (const HostError&) {
    // The VM is going away: nothing left to release into.
  }
}

struct GlobalRef {
  jobject ref = nullptr;
  GlobalRef() = default;
  GlobalRef(JNIEnv* env, jobject local) : ref(local ? env->NewGlobalRef(local) : nullptr) {}
  ~GlobalRef() { DeleteGlobal(ref); }
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;
};

std::mutex g_loaderMutex;
std::shared_ptr<GlobalRef> g_loader;
std::vector<std::string> g_registered;

std::string SlashName(std::string dotted) {
  for (char& c : dotted)
    if (c == '.') c = '/';
  return dotted;
}

// loader.loadClass(name): sees the application's classes from any thread.
jclass LoadClass(JNIEnv* env, const std::string& dottedName) {
  std::shared_ptr<GlobalRef> loader;
  {
    std::lock_guard lock(g_loaderMutex);
    loader = g_loader;
  }
  if (!loader || !loader->ref) throw HostError("class not found: " + dottedName + " (no class loader)");
  jclass loaderClass = env->GetObjectClass(loader->ref);
  jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  ThrowIfPending(env, "ClassLoader.loadClass missing");
  jstring name = NewJavaString(env, dottedName);
  auto cls = static_cast<jclass>(env->CallObjectMethod(loader->ref, loadClass, name));
  ThrowIfPending(env, "class not found: " + dottedName);
  if (!cls) throw HostError("class not found: " + dottedName);
  return cls;
}

class JniInstance final : public HostInstance {
 public:
  JniInstance(JNIEnv* env, jobject object) : m_object(env, object) {
    m_class.ref = env->NewGlobalRef(env->GetObjectClass(object));
  }

  HostValue Call(const std::string& method, const HostArgs& args, HostResultType result) override {
    JNIEnv* env = Vm::Env();
    LocalFrame frame(env, static_cast<int>(args.size()) + 8);
    jmethodID id = Method(env, method, MethodSignature(args, result));

    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (const auto* n = std::get_if<std::int32_t>(&args[i])) values[i].i = *n;
      else if (const auto* b = std::get_if<bool>(&args[i])) values[i].z = *b ? JNI_TRUE : JNI_FALSE;
      else values[i].l = NewJavaString(env, std::get<std::string>(args[i]));
    }
    const jvalue* argv = values.empty() ? nullptr : values.data();
    jobject self = m_object.ref;
    switch (result) {
      case HostResultType::Void:
        env->CallVoidMethodA(self, id, argv);
        ThrowIfPending(env, method);
        return std::monostate{};
      case HostResultType::Int: {
        const jint v = env->CallIntMethodA(self, id, argv);
        ThrowIfPending(env, method);
        return static_cast<std::int32_t>(v);
      }
      case HostResultType::Bool: {
        const jboolean v = env->CallBooleanMethodA(self, id, argv);
        ThrowIfPending(env, method);
        return v == JNI_TRUE;
      }
      case HostResultType::String: {
        auto v = static_cast<jstring>(env->CallObjectMethodA(self, id, argv));
        ThrowIfPending(env, method);
        return ToUtf8(env, v);
      }
    }
    return std::monostate{};
  }

 private:
  jmethodID Method(JNIEnv* env, const std::string& name, const std::string& signature) {
    const std::string key = name + signature;
    std::lock_guard lock(m_mutex);
    if (auto it = m_methods.find(key); it != m_methods.end()) return it->second;
    jmethodID id = env->GetMethodID(static_cast<jclass>(m_class.ref), name.c_str(), signature.c_str());
    if (env->ExceptionCheck() || !id) {
      env->ExceptionClear();
      throw HostError("no host method " + name + signature);
    }
    m_methods.emplace(key, id);  // method ids stay valid while the class is referenced
    return id;
  }

  GlobalRef m_object;
  GlobalRef m_class;
  std::mutex m_mutex;
  std::unordered_map<std::string, jmethodID> m_methods;
};

class JniClass final : public HostClassBinding {
 public:
  explicit JniClass(std::string dottedName) : m_name(std::move(dottedName)) {}

  std::shared_ptr<HostInstance> CallStaticObject(const std::string& method) override {
    JNIEnv* env = Vm::Env();
    LocalFrame frame(env, 8);
    jclass cls = LoadClass(env, m_name);
    // The getter may be declared to return the class itself or a plain Object.
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), ("()L" + SlashName(m_name) + ";").c_str());
    if (!id) {
      env->ExceptionClear();
      id = env->GetStaticMethodID(cls, method.c_str(), "()Ljava/lang/Object;");
    }
    if (!id) {
      env->ExceptionClear();
      throw HostError("no static method " + method + " on " + m_name);
    }
    jobject object = env->CallStaticObjectMethod(cls, id);
    ThrowIfPending(env, m_name + "." + method);
    if (!object) throw HostError(m_name + "." + method + " returned null");
    return std::make_shared<JniInstance>(env, object);
  }

 private:
  std::string m_name;
};

void JNICALL SendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring payload) {
  // Java may call this on any thread; the queue hands it to the main thread.
  MessageQueue::Post(ToUtf8(env, object), ToUtf8(env, method), ToUtf8(env, payload));
}

void RegisterBridgeNatives(JNIEnv* env, const std::string& dottedName) {
  LocalFrame frame(env, 4);
  jclass cls = LoadClass(env, dottedName);
  JNINativeMethod natives[] = {
      {const_cast<char*>("sendMessage"),
       const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&SendMessage)},
  };
  if (env->RegisterNatives(cls, natives, 1) != 0) {
    ThrowIfPending(env, "RegisterNatives " + dottedName);
    throw HostError("RegisterNatives failed for " + dottedName);
  }
}

}  // namespace

void Install(const HostBindingSetup& setup) {
  if (!setup.vm) throw HostError("no Java VM");
  if (!setup.classLoader) throw HostError("no class loader");
  Vm::Set(setup.vm);
  JNIEnv* env = Vm::Env();
  {
    std::lock_guard lock(g_loaderMutex);
    g_loader = std::make_shared<GlobalRef>(env, setup.classLoader);
  }
  if (!setup.bridgeClassName.empty()) RegisterBridgeNatives(env, setup.bridgeClassName);
  for (const std::string& name : setup.hostClassNames) {
    HostObject::RegisterClass(name, std::make_shared<JniClass>(name));
    g_registered.push_back(name);
  }
  Log::Info("host binding: Java classes through the application's class loader");
}

void Uninstall() {
  for (const std::string& name : g_registered) HostObject::RegisterClass(name, nullptr);
  g_registered.clear();
  std::lock_guard lock(g_loaderMutex);
  g_loader.reset();
}

}  // namespace Engine::Jni
