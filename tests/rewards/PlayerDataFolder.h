// A fresh player data folder for a view test: the view harness leaves the data path
// alone, so without this a test would read and write the developer's own player data.
#pragma once
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "rewards/currency/CurrencyModel.h"
#include "support/TempDir.h"

namespace Tessera {

class PlayerDataFolder {
 public:
  // Call after the harness is set up and before any player data is read.
  void Use() {
    Engine::PlayerPrefs::Close();
    Engine::Resources::SetPersistentDataPath(m_dir.Path());
    PlayerPrefsMgr::ResetInstance();
    CurrencyModel::Instance().Reload();
  }

 private:
  TempDir m_dir;
};

}  // namespace Tessera
