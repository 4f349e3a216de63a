/*
 * Shows the star prompt and reports what the player did with it. Init wires the buttons and
 * collects the lit images, OnShow lights them all again, and a tapped star moves point. Submit or
 * later then closes the dialog and reports point or "close" together with the prompt number.
 */
#include "host/prompts/RateDialog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "host/Utils.h"
#include "host/prompts/ThanksDialog.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {

void RateDialog::Open(int number) {
  m_number = number;
  Open();
}

void RateDialog::Init() {
  stars.clear();
  for (int k = 1; k <= starsCount; ++k) {
    const std::string path = "Panel/StarsPanel/Star" + std::to_string(k);
    // The key carries the star's number, 1 to 5, so one handler serves them all. A missing button
    // is passed over but its image slot is still added, which keeps stars[k - 1] on star k.
    if (auto* star = Find<UIButton>(path)) star->OnClick([this](UIButton& b) { OnStar(b.Key); })->SetKey(k);
    stars.emplace_back(Find(path + "/Image"));
  }
  if (auto* later = Find<UIButton>("Panel/btn_close")) later->OnClick([this](UIButton&) { OnLater(); });
  if (auto* rate = Find<UIButton>("Panel/btn_Rate")) rate->OnClick([this](UIButton&) { OnSubmit(); });
}

void RateDialog::OnShow() {
  starsCount = 5;
  point = 5;
  for (auto& star : stars)
    if (Engine::SceneObject* image = star.Get()) image->SetActive(true);
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  prefs.SetRateShowCount(prefs.RateShowCount() + 1);
  Analytics::UploadWithDate("puzzle_rate_show", "", std::to_string(m_number), "");
}

void RateDialog::OnStar(int k) {
  Engine::Log::Info("当前评分为：" + std::to_string(k));
  if (k == point) return;
  // The indexes below k are lit: a tap on star 3 lights 0, 1 and 2 and darkens 3 and 4.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (Engine::SceneObject* image = stars[i].Get()) image->SetActive(i < k);
  point = k;
}

void RateDialog::OnSubmit() {
  // Only 5 passes, which is also the value OnShow presets, so submitting without touching a star
  // opens the store page.
  if (point > 4) Utils::GotoRate();
  Analytics::UploadWithDate("puzzle_rate_click", std::to_string(point), std::to_string(m_number), "");
  Close();
  UIMgr::GetView<ThanksDialog>()->Open();
  PlayerPrefsMgr::Instance().SetHasRate(true);
}

void RateDialog::OnLater() {
  Close();
  Analytics::UploadWithDate("puzzle_rate_click", "close", std::to_string(m_number), "");
}

}  // namespace Tessera
