// Configuration tables: the input is a table's readable JSON. It is scrambled with the
// build key as the packaging tool does and read as each record type and as the message
// table; the raw bytes are also read as a stored file, so the unscrambler is covered.
#include "FuzzSupport.h"
#include "engine/io/Resources.h"
#include "framework/config/AudioCfg.h"
#include "framework/config/ConfigMgr.h"
#include "framework/config/ConfigText.h"
#include "framework/config/GlobalCfg.h"

namespace {

void ReadAsEveryTable(std::string_view stored) {
  const std::string root = Fuzz::ScratchFolder() + "/content";
  Fuzz::WriteFile(root + "/" + ConfigMgr::DATA_FOLDER + ConfigMgr::MESSAGE_TABLE + ".json", stored);
  Engine::Resources::SetContentRoot(root);
  ConfigMgr mgr;  // reads the message table from the file
  (void)mgr.GetMessage("fuzz");
  for (const GlobalCfg* row : mgr.GetAllConfig<GlobalCfg>(ConfigBytes{stored})) (void)row->QuizOfficalServer();
  for (const AudioCfg* row : mgr.GetAllConfig<AudioCfg>(ConfigBytes{stored})) (void)row->Key();
  (void)mgr.Global();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietEngine();
  const std::string_view text = Fuzz::Text(data, size);
  if (auto stored = ConfigText::Scramble(text, ConfigText::BuildKey())) ReadAsEveryTable(*stored);
  ReadAsEveryTable(text);
  return 0;
}
