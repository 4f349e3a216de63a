// CoinVideo: what a watched coin video pays, shared by the settlement screen's video
// button and the coin offer dialog, and callable without any view (tools that play the
// economy through): the daily task of coin videos counts one, and the coins are added.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Tessera::CoinVideo {

// Whether the host's answer to a rewarded video says it was watched to the end: a whole
// number above 0. Anything else (0, a refusal, an unreadable text) is a failure.
bool Watched(const std::string& answer);

// Pays a watched video: counts GET_COIN_BY_VIDEO and adds `amount` coins. With
// showReward the reward display opens and its closing runs callback; without, the
// callback runs at once.
void Pay(std::int32_t amount, std::function<void()> callback, bool showReward);

// The toast of a failed or refused video ("Video_failure").
void ShowFailure();

}  // namespace Tessera::CoinVideo
