#include "rewards/currency/CurrencyModel.h"

#include <algorithm>
#include <limits>

#include "framework/prefs/PlayerPrefsMgr.h"

namespace Tessera {

// A fresh install starts with the store's default coin balance, 16777215: that is the
// shipped default, kept on purpose.
CurrencyModel::CurrencyModel() { Reload(); }

void CurrencyModel::Reload() {
  m_coin = PlayerPrefsMgr::Instance().CoinCount();
  m_keyCount = PlayerPrefsMgr::Instance().KeyCount();
}

void CurrencyModel::SetCoin(std::int32_t value) {
  m_coin = value;
  PlayerPrefsMgr::Instance().SetCoinCount(value);
  DataUpdate(ENotice::Coin);
}

void CurrencyModel::SetKeyCount(std::int32_t value) {
  m_keyCount = std::min(value, MAX_KEYS);
  DataUpdate(ENotice::UnlockKeys);
}

void CurrencyModel::AddKey(std::int32_t count) {
  // Summed wide so a huge negative count cannot wrap round to a full key ring.
  const std::int64_t sum = static_cast<std::int64_t>(m_keyCount) + count;
  SetKeyCount(static_cast<std::int32_t>(std::max<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min())));
  PlayerPrefsMgr::Instance().SetKeyCount(m_keyCount);
}

}  // namespace Tessera
