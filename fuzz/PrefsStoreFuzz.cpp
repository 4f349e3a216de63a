// The preference store file: opened as the game opens it, every key read, one change
// written back (which must keep what was kept), and opened again.
#include "FuzzSupport.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/prefs/PlayerPrefsMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Engine::PlayerPrefs;
  Fuzz::QuietEngine();
  const std::string& dir = Fuzz::ScratchFolder();
  Fuzz::WriteFile(dir + "/" + PlayerPrefs::FILE_NAME, Fuzz::Text(data, size));
  PlayerPrefs::Open(dir);
  for (const std::string& key : PlayerPrefs::Keys()) (void)PlayerPrefs::GetString(key);
  (void)PlayerPrefs::UnreadableKeys();
  // Values as the game reads them: hashed keys, encrypted numbers.
  PlayerPrefsMgr& mgr = PlayerPrefsMgr::Instance();
  for (const std::string& key : PlayerPrefsMgr::KnownKeys()) (void)mgr.GetString(key);
  PlayerPrefs::SetString("fuzz", "1");
  PlayerPrefs::Save();
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir, PlayerPrefs::Access::ReadOnly);
  (void)PlayerPrefs::Keys();
  PlayerPrefs::Close();
  return 0;
}
