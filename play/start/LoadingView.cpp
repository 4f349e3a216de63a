#include "play/start/LoadingView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "host/BannerSwitch.h"
#include "play/GameModel.h"

namespace Tessera {

void LoadingView::Open(std::function<void()> ac) {
  if (GameModel::Instance().InGame) loadingDuration = AGAIN_DURATION;
  finishAction = std::move(ac);
  Open();
}

void LoadingView::SetFull() {
  if (Engine::Text* text = lb_slider.Get()) text->SetText("100%");
}

void LoadingView::Init() {
  img_sliderqg = Find<Engine::Image>("IPX/img_sliderbg/img_sliderqg");
  lb_slider = Find<Engine::Text>("IPX/img_sliderbg/Text");
  lb_msg = Find<Engine::Text>("IPX/lb_msg");
  if (Engine::Image* fill = img_sliderqg.Get()) {
    fill->SetFillAmount(0.f);
    sizeDelta = fill->Rect().SizeDelta();
  }
}

void LoadingView::OnShow() {
  BannerSwitch::ShowBanner(false);
  // A retry shows the view again while it is open: the bar starts over from 0.
  m_bar.Kill();
  SetProgress(0.f);
  Engine::SceneObject* go = GetSceneObject();
  m_bar = Engine::Tween::Value(0.f, 1.f, loadingDuration, [this](float value) { SetProgress(value); })
              .SetEase(Engine::Ease::OutCirc)
              .SetLink(go ? go->Id() : Engine::ObjectId{})
              .OnComplete([this] {
                // The action may open the next view or load a scene: run a copy, so
                // replacing finishAction from inside it is safe.
                if (std::function<void()> action = finishAction) action();
              });
  if (Engine::Text* msg = lb_msg.Get()) msg->Owner()->SetActive(true);
}

void LoadingView::OnClose() { m_bar.Kill(); }

int LoadingView::ShownPercent(float value) {
  return std::min(99, static_cast<int>(std::trunc(value * 100.f)));
}

void LoadingView::SetProgress(float value) {
  if (Engine::Text* text = lb_slider.Get()) text->SetText(std::to_string(ShownPercent(value)) + "%");
  if (Engine::Image* fill = img_sliderqg.Get()) {
    // A sliced fill: the fill amount plays no part, the width carries the progress.
    fill->Rect().SetSizeDelta({sizeDelta.x * value, sizeDelta.y});
  }
}

}  // namespace Tessera
