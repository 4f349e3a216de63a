// The host primitive bound to a real Java VM: a fake host class, loaded by an
// application class loader only, answers from its own Java thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/MessageQueue.h"
#include "engine/host/HostObject.h"
#include "engine/host/jni/JniHost.h"
#include "engine/host/jni/JniSignature.h"
#include "engine/host/jni/JniStrings.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "tests/engine/host/jni/TestJvm.h"

namespace Engine {
namespace {

// Class names are dotted here, as Java code writes them; JNI's own FindClass wants slashes, as in
// the loader test below.
constexpr const char* kHostClass = "com.block.vornix.quillet.stageevent.StageEventHandler";
constexpr const char* kBridgeClass = "com.block.vornix.quillet.stageevent.StageBridge";

// Collects the payloads handed to its "Response" handler in order of delivery, so tests can
// compare whole sequences of replies.
class Replies : public Component {
 public:
  std::vector<std::string> got;

 protected:
  void Awake() override {
    MessageQueue::RegisterHandler(this, "Response", [this](const std::string& p) { got.push_back(p); });
  }
};

// Binds the host layer to the shared VM for each test and keeps the Java host instance in `host`.
// Calls go out through it, and answers come back through `replies`.
class JniHostTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The binding has to be in place before the class lookup below, which depends on the VM and
    // class loader given here.
    Jni::Install({TestJvm::Vm(), TestJvm::AppClassLoader(), {kHostClass}, kBridgeClass});
    replies = SceneObject::Create("NativeBridge")->AddComponent<Replies>();
    host = HostObject::FindClass(kHostClass)->CallStaticObject("getInstance");
    // The VM lives as long as the process, so calls recorded by an earlier test are wiped before
    // this one starts.
    host->Call("clearRecordedCalls", {}, HostResultType::Void);
  }
  void TearDown() override {
    // The instance is let go while the binding is still installed, since releasing a Java object
    // needs the VM.
    host.reset();
    Jni::Uninstall();
    EngineFixture::TearDown();
  }
  // Replies come from a Java thread: deliver until `count` arrived or 5 s passed.
  void WaitForReplies(std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The steady clock keeps the limit at five seconds even if the system time is changed. The
    // short sleep gives the Java thread time to post.
    while (replies->got.size() < count && std::chrono::steady_clock::now() < end) {
      MessageQueue::DeliverPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(replies->got.size(), count);
  }
  std::string Calls() { return HostObject::AsString(host->Call("recordedCalls", {}, HostResultType::String)); }

  Replies* replies = nullptr;
  std::shared_ptr<HostInstance> host;
};

TEST_F(JniHostTest, CallsEveryResultTypeWithOrderedArguments) {
  EXPECT_EQ(HostObject::AsInt(host->Call("GetVersionCodeBridge", {}, HostResultType::Int)), 42);
  EXPECT_TRUE(HostObject::AsBool(host->Call("IsVideoHasLoadBridge", {}, HostResultType::Bool)));
  host->Call("WatchVideoBridge", {}, HostResultType::Void);
  // The C++ type of an argument picks the Java parameter type, so the number is spelled as a
  // 32-bit integer and the text as a std::string, not a char pointer.
  host->Call("PlayAdsBridge", {std::int32_t{7}, std::string("LevelEnd")}, HostResultType::Void);
  host->Call("SetBannerActiveBridge", {false}, HostResultType::Void);
  host->Call("Upload103Bridge", {std::string("level_end"), std::string(""), std::string("game"),
                                 std::string("day 0"), std::string("12")},
             HostResultType::Void);
  // The two getters leave no entry in the record. The empty second argument of the upload shows as
  // nothing between two bars, so it was passed on and not dropped.
  EXPECT_EQ(Calls(),
            "WatchVideoBridge()\nPlayAdsBridge(7,LevelEnd)\nSetBannerActiveBridge(false)\n"
            "Upload103Bridge(level_end||game|day 0|12)");
  WaitForReplies(2);
  EXPECT_EQ(replies->got, (std::vector<std::string>{"103:1", "107:closed"}));
}

TEST_F(JniHostTest, RepliesFromAJavaThreadArriveThroughTheMessageQueue) {
  host->Call("GetUserInfo", {}, HostResultType::Void);
  host->Call("LaunchEvent", {std::int32_t{3}, std::int32_t{17}}, HostResultType::Void);
  WaitForReplies(2);
  // The three escaped bytes are the euro sign in UTF-8, so the reply also shows that non-ASCII
  // text survives the trip from Java.
  EXPECT_EQ(replies->got[0],
            "104:{\"currency\":\"\xE2\x82\xAC\",\"cash\":\"12.50\",\"point\":300,\"timestamp\":1767139200000}");
  // The id is the 17 given as the second argument of LaunchEvent.
  EXPECT_EQ(replies->got[1], "105:{\"id\":17,\"errorCode\":0,\"content\":\"0.25\"}");
}

TEST_F(JniHostTest, TextKeepsEveryCharacterBothWays) {
  // The length of 20 bytes is given because the text holds a NUL, where a plain C string would
  // end. JNI's own "modified UTF-8" writes NUL and emoji differently from standard UTF-8, so both
  // are worth sending.
  EXPECT_EQ(HostObject::AsString(host->Call("GetDevicesInfoBridge", {}, HostResultType::String)),
            std::string("pixel \xF0\x9F\x98\x80 caf\xC3\xA9 a\0b", 20));
  const std::string text = "\xF0\x9F\x8E\x81 prize: \xE4\xBD\xA0\xE5\xA5\xBD";
  EXPECT_EQ(HostObject::AsString(host->Call("Echo", {text}, HostResultType::String)), text);
}

TEST_F(JniHostTest, JavaFailuresBecomeHostErrorsAndLeaveTheVmUsable) {
  try {
    host->Call("OpenDetail", {}, HostResultType::Void);
    FAIL() << "a throwing host method must raise HostError";
  } catch (const HostError& e) {
    // The error text must carry both the Java exception's class and its message.
    EXPECT_NE(std::string(e.what()).find("java.lang.IllegalStateException: detail page unavailable"),
              std::string::npos) << e.what();
  }
  EXPECT_THROW(host->Call("OpenCheckView", {}, HostResultType::Void), HostError);
  // The same name with the wrong argument types is another method: also missing.
  EXPECT_THROW(host->Call("GetVersionCodeBridge", {std::int32_t{1}}, HostResultType::Int), HostError);
  // A Java exception left pending would spoil the next JNI call, so a normal call that works shows
  // the earlier failures were cleared.
  EXPECT_EQ(HostObject::AsInt(host->Call("GetVersionCodeBridge", {}, HostResultType::Int)), 42);
}

TEST_F(JniHostTest, ClassesComeFromTheApplicationLoaderOnly) {
  // The system loader cannot see the host class: a plain FindClass fails.
  JNIEnv* env = TestJvm::Env();
  EXPECT_EQ(env->FindClass("com/block/vornix/quillet/stageevent/StageEventHandler"), nullptr);
  // The failed lookup leaves a Java exception pending, and it has to be cleared before more JNI
  // calls are made.
  env->ExceptionClear();
  HostObject::RegisterClass("com.example.Missing", nullptr);
  // Installs a binding that lists a class the loader cannot find; the failure has to surface as
  // HostError by the time a method is called.
  Jni::Install({TestJvm::Vm(), TestJvm::AppClassLoader(), {"com.example.Missing"}, ""});
  EXPECT_THROW(HostObject::FindClass("com.example.Missing")->CallStaticObject("getInstance"), HostError);
}

TEST_F(JniHostTest, NativeThreadsAreAttachedAndLongRunsReleaseTheirReferences) {
  std::string seen;
  // A JNIEnv belongs to one thread, so the call must attach this new one first. Local references
  // on an attached native thread are not freed by a return to Java, so each call has to release
  // its own.
  std::thread worker([&] {
    // Far more string arguments than a thread's local reference table would hold.
    for (int i = 0; i < 20000; ++i)
      seen = HostObject::AsString(host->Call("Echo", {std::to_string(i)}, HostResultType::String));
  });
  worker.join();
  // Reading `seen` needs no lock, since join has ended the only writer. The last loop value is
  // 19999.
  EXPECT_EQ(seen, "19999");
}

TEST(JniSignatureTest, DescribesArgumentsInOrderAndTheResult) {
  using Engine::Jni::MethodSignature;
  EXPECT_EQ(MethodSignature({}, HostResultType::Void), "()V");
  EXPECT_EQ(MethodSignature({std::int32_t{1}, std::string("a")}, HostResultType::Void), "(ILjava/lang/String;)V");
  EXPECT_EQ(MethodSignature({true}, HostResultType::Bool), "(Z)Z");
  EXPECT_EQ(MethodSignature({}, HostResultType::String), "()Ljava/lang/String;");
  EXPECT_EQ(MethodSignature({std::int32_t{1}, std::int32_t{2}}, HostResultType::Int), "(II)I");
}

TEST(JniStringsTest, BadUtf8BecomesReplacementCharacters) {
  using Engine::Jni::Utf16ToUtf8;
  using Engine::Jni::Utf8ToUtf16;
  const struct {
    std::string in;
    std::u16string out;
  } cases[] = {
      {"abc", u"abc"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xC3", u"\uFFFD"},                  // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},        // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"a\xFF" "b", u"a\uFFFDb"},
  };
  // A cut-off sequence gives one replacement, while the overlong and surrogate forms give one for
  // each byte. The valid emoji becomes two UTF-16 units.
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.in), c.out) << c.in;
  // Half a surrogate pair has no UTF-8 form, so it turns into U+FFFD, whose bytes are EF BF BD.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Engine
