/*
 * Connects a test to a running devhost and hands back its answers. A recorder in the scene appends
 * each "Response" payload to the shared replies list, StartHost launches the host from a settings
 * file, and NextReply steps frames until that list grows. JsonReply builds on it.
 */
#include "devhost/HostFixture.h"

#include "engine/app/MessageQueue.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

// Messages are dropped while log is null, so SetUp points it at replies before calling Listen.
class Recorder : public Engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  void Listen() {
    Engine::MessageQueue::RegisterHandler(this, "Response", [this](const std::string& payload) {
      if (log) log->push_back(payload);
    });
  }
};

}  // namespace

void HostFixture::SetUp() {
  UiHarness::SetUp();
  Engine::SceneObject* receiver = Engine::SceneObject::Create("NativeBridge");
  auto* recorder = receiver->AddComponent<Recorder>();
  recorder->log = &replies;
  recorder->Listen();
}

void HostFixture::TearDown() {
  DevHost::Host::Stop();
  UiHarness::TearDown();
}

bool HostFixture::StartHost(const nlohmann::json& settings) {
  const std::string file = data.File("host.json");
  Engine::Files::WriteAtomic(file, settings.dump(2));
  return DevHost::Host::Start(file, data.Path());
}

Engine::HostValue HostFixture::Call(const std::string& method, const Engine::HostArgs& args,
                                    Engine::HostResultType result) {
  auto host = Engine::HostObject::FindClass(DevHost::HOST_CLASS_NAME)->CallStaticObject("getInstance");
  return host->Call(method, args, result);
}

// Waits for the entry after those present on entry, so a reply that came earlier is not returned.
// With 0.5 seconds it steps at most 30 frames.
std::string HostFixture::NextReply(double seconds) {
  const std::size_t seen = replies.size();
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && replies.size() == seen; ++frame) Step();
  return replies.size() > seen ? replies[seen] : std::string();
}

// Under key 103, "103:1" parses to 1. A wrong key gives JSON null, and malformed JSON a discarded
// value instead of an exception.
nlohmann::json HostFixture::JsonReply(int key, double seconds) {
  const std::string reply = NextReply(seconds);
  const std::string prefix = std::to_string(key) + ":";
  EXPECT_EQ(reply.rfind(prefix, 0), 0u) << "reply \"" << reply << "\" is not under " << key;
  if (reply.rfind(prefix, 0) != 0) return nullptr;
  return nlohmann::json::parse(reply.substr(prefix.size()), nullptr, false);
}
