// Messages from the native host: the receiver's routing of "KEY:PAYLOAD" replies to
// one-shot callbacks (at once and at the end of the frame) and its logging switch, with
// the game's readers of host JSON behind the keys: the user information, the lottery
// switch and the prize rows. The first byte picks the receiver method, the rest is the
// message text.
#include "FuzzSupport.h"
#include "engine/app/App.h"
#include "engine/scene/SceneObject.h"
#include "framework/config/ConfigMgr.h"
#include "host/PlatformToStage.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryControl.h"

namespace {

PlatformToStage& Receiver() {
  static PlatformToStage* receiver = [] {
    Engine::SceneObject* object = Engine::SceneObject::Create("PlatformToStage");
    object->DontDestroyOnLoad();
    return object->AddComponent<PlatformToStage>();
  }();
  return *receiver;
}

// Each key gets a reader again once its last one has run (callbacks are one-shot).
void Listen(PlatformToStage& receiver) {
  receiver.AddListener(103, [](const std::string& p) { Tessera::LotteryControl::ApplyUserInfo(p); });
  receiver.AddListener(104, [](const std::string& p) { Tessera::SwitchModel::Instance().LoadTreasureData(p); });
  receiver.AddListener(105, [](const std::string& p) {
    Tessera::LotteryCfgTable::Instance().LoadABCfg(p, ConfigMgr::Instance());
  });
  // A callback that registers the next request under its own key, as the game's do.
  receiver.AddListener(106, [&receiver](const std::string&) { receiver.AddListener(106, [](const std::string&) {}); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Fuzz::QuietEngine();
  PlatformToStage& receiver = Receiver();
  Listen(receiver);
  const std::string message(Fuzz::Text(data + 1, size - 1));
  switch (data[0] % 3) {
    case 0: receiver.Response(message); break;
    case 1: receiver.ResponseAsync(message); break;
    default: receiver.StageLog(message); break;
  }
  Engine::App::Step(1.0 / 60.0);
  return 0;
}
