// CoinRewardDialog: offers coins for a rewarded video. Opened by the hint button (20
// coins, then the hint is paid and shown, closing itself), by the coin buttons and by
// the coin-video daily task (20 coins, staying open for another video).
//
// Entry point: CoinRewardDialog::OpenFor(amount, callback, autoClose). Without a view
// (tools), a watched video is CoinVideo::Pay(amount, callback, false).
//
// Template "UI/CoinRewardDialog": the frame "Panel" with the standard "CloseButton",
// the text "Desc" and the button "VideoBtn".
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/views/Dialog.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Tessera {

class CoinRewardDialog : public Dialog {
 public:
  using Dialog::Open;
  void Open(std::int32_t amount, std::function<void()> callback, bool autoClose);
  // The cached dialog, opened as above.
  static CoinRewardDialog* OpenFor(std::int32_t amount, std::function<void()> callback, bool autoClose);

  // "GET <color=#FFF603>{0}</color> COINS FOR FREE !".
  static std::string OfferText(std::int32_t amount);
  // The host's answer to the video: above 0 pays the coins (and opens the reward
  // display, whose closing runs the callback); anything else shows "Video_failure".
  void OnVideoAnswer(const std::string& answer);

  void Init() override;
  void OnShow() override;
  void OnClose() override {}
  void OnDestroy() override {}

 private:
  Engine::Ref<Engine::Text> m_desc;
  std::int32_t m_amount = 20;
  std::function<void()> m_callback;
  bool m_autoClose = false;
};

}  // namespace Tessera
