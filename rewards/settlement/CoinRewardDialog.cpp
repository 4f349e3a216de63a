/*
 * Offers an amount of coins for a video and pays it once the host reports the video as watched.
 * Open stores the offer, OnShow writes it into the text, and the button's handler passes the
 * host's answer to OnVideoAnswer, which leaves judging and paying to CoinVideo.
 */
#include "rewards/settlement/CoinRewardDialog.h"

#include "engine/gui/Text.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "rewards/settlement/CoinVideo.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void CoinRewardDialog::Open(std::int32_t amount, std::function<void()> callback, bool autoClose) {
  // The offer is stored before the base Open() because OnShow builds its text from m_amount.
  m_amount = amount;
  m_callback = std::move(callback);
  m_autoClose = autoClose;
  Open();
}

CoinRewardDialog* CoinRewardDialog::OpenFor(std::int32_t amount, std::function<void()> callback,
                                            bool autoClose) {
  CoinRewardDialog* dialog = UIMgr::GetView<CoinRewardDialog>();
  if (dialog) dialog->Open(amount, std::move(callback), autoClose);
  return dialog;
}

std::string CoinRewardDialog::OfferText(std::int32_t amount) {
  return "GET <color=#FFF603>" + std::to_string(amount) + "</color> COINS FOR FREE !";
}

void CoinRewardDialog::Init() {
  if (auto* close = Find<UIButton>("Panel/CloseButton")) close->OnClick([this](UIButton&) { Close(); });
  m_desc = Find<Engine::Text>("Panel/Desc");
  if (auto* video = Find<UIButton>("Panel/VideoBtn")) {
    video->OnClick([this](UIButton&) {
      Analytics::UploadWithDate("puzzle_video_click", "watch");
      Engine::Ref<Engine::SceneObject> alive = GetSceneObject();
      StageToPlatform::WatchVideo([this, alive](const std::string& answer) {
        if (alive) OnVideoAnswer(answer);  // the dialog may be gone when the host answers
      });
    });
  }
}

void CoinRewardDialog::OnShow() {
  if (Engine::Text* desc = m_desc.Get()) desc->SetText(OfferText(m_amount));
}

void CoinRewardDialog::OnVideoAnswer(const std::string& answer) {
  // A failed video leaves the dialog and its offer as they were, so the player can try again.
  if (!CoinVideo::Watched(answer)) {
    CoinVideo::ShowFailure();
    return;
  }
  // The callback is passed as a copy, not moved: with m_autoClose false the dialog stays open, and
  // a further watched video needs it again.
  CoinVideo::Pay(m_amount, m_callback, true);
  if (m_autoClose) Close();
}

}  // namespace Tessera
