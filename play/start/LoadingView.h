// LoadingView: the loading screen. A bar fills from 0 to 1 over loadingDuration seconds
// with a circular ease-out while the percentage text counts up to 99 % (never 100 % on its
// own: "100%" is set only once the host's answers have been used, by SetFull); then the
// finish action runs. The bar lasts 7 s on the first loading of a run and 1 s once the
// main scene has been reached (back to the start).
//
// Template "UI/LoadingView": "IPX/img_sliderbg" (the bar's frame) with the fill
// "img_sliderqg" and the percentage "Text", and the message line "IPX/lb_msg".
#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/views/FullView.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessera {

class LoadingView : public FullView {
 public:
  static constexpr float FIRST_DURATION = 7.f;
  static constexpr float AGAIN_DURATION = 1.f;

  bool NeedUpdate() const override { return true; }
  int Background() const override { return 0; }

  using FullView::Open;
  // Opens the view; ac runs when the bar is full.
  void Open(std::function<void()> ac);
  // The percentage reads "100%".
  void SetFull();

  void Init() override;
  void OnShow() override;
  void UpdateData(int /*code*/) override {}
  void OnClose() override;
  void OnDestroy() override { m_bar.Kill(); }

  // The percentage shown for a bar value: whole percents, at most 99.
  static int ShownPercent(float value);

  Engine::Ref<Engine::Image> img_sliderqg;
  Engine::Ref<Engine::Text> lb_slider;
  Engine::Ref<Engine::Text> lb_msg;
  Engine::Vector2 sizeDelta;
  float loadingDuration = FIRST_DURATION;
  std::function<void()> finishAction;

 private:
  void SetProgress(float value);

  Engine::Tween m_bar;
};

}  // namespace Tessera
