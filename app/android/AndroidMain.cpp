// The phone build's entry points. Java loads libmain.so (JNI_OnLoad binds the host
// classes through the application's class loader), then SDL's activity calls
// SDL_main on its own thread, which sets up the folders and runs the same program
// as the desktop, without devhost: the host is the phone application itself.
#include <SDL.h>
#include <SDL_main.h>
#include <jni.h>

#include "app/Program.h"
#include "app/android/AssetContent.h"
#include "engine/core/Log.h"
#include "engine/host/HostObject.h"
#include "engine/host/jni/JniHost.h"

namespace {

constexpr const char* HOST_CLASS = "com.block.vornix.quillet.stageevent.StageEventHandler";
constexpr const char* BRIDGE_CLASS = "com.block.vornix.quillet.stageevent.StageBridge";

// JNI_OnLoad runs on a Java thread, where FindClass still sees the application's
// classes: take the class loader from our bridge class for every later lookup.
jobject ApplicationClassLoader(JNIEnv* env) {
  jclass bridge = env->FindClass("com/block/vornix/quillet/stageevent/StageBridge");
  if (!bridge) return nullptr;
  jclass classClass = env->FindClass("java/lang/Class");
  jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  return env->CallObjectMethod(bridge, getLoader);
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  jobject loader = ApplicationClassLoader(env);
  if (!loader || env->ExceptionCheck()) {
    env->ExceptionClear();
    SDL_Log("quillet: bridge class not found; the game runs without its host");
    return JNI_VERSION_1_6;
  }
  try {
    Engine::Jni::Install({vm, loader, {HOST_CLASS}, BRIDGE_CLASS});
  } catch (const Engine::HostError& e) {
    SDL_Log("quillet: host binding failed: %s", e.what());
  }
  return JNI_VERSION_1_6;
}

extern "C" int SDL_main(int, char**) {
  const char* storage = SDL_AndroidGetInternalStoragePath();
  if (!storage) {
    SDL_Log("quillet: no internal storage: %s", SDL_GetError());
    return 1;
  }
  Desktop::CommandLine cl;
  cl.dataDir = storage;
  cl.contentDir = Android::PrepareContent(storage, QUILLET_VERSION_CODE);
  if (cl.contentDir.empty()) return 1;
  // The activity is full screen: the window takes the display's size.
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    cl.windowWidth = mode.w;
    cl.windowHeight = mode.h;
    cl.windowGiven = true;
  }
  return Desktop::RunProgram(cl);
}
