// Overlays: what the phone's host would draw over the game, as scene objects on one canvas
// above every game layer (template "Host/Overlay", built on first use, kept across scene
// loads): a rewarded video with its countdown and close button, an interstitial with its
// close button, the banner strip, and simple host pages with the account figures.
// Timers run on real time from the frame loop (Update); answers go out through the
// callbacks the caller gave, never from inside the call that opened the panel.
// The back key belongs to the topmost panel while one is shown, as on the phone: it
// closes a host page or an interstitial and does nothing to a playing video; the game
// underneath never sees it. The banner does not take it.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Text;
class Image;
}  // namespace Engine

namespace DevHost {

class Overlays {
 public:
  // How a video ends by itself: "panel" (the countdown runs out: watched), "watch" and
  // "close" (after autoSeconds: watched, or closed early).
  struct VideoPlan {
    std::string mode = "panel";
    double seconds = 15;
    double autoSeconds = 1;
  };
  using VideoDone = std::function<void(bool watched)>;
  using Closed = std::function<void()>;

  bool VideoShowing() const;
  bool InterstitialShowing() const;
  bool PageShowing() const;
  bool BannerShowing() const;

  // False when the overlay cannot be built (no content); the caller answers at once then.
  bool ShowVideo(const VideoPlan& plan, double now, VideoDone done);
  bool ShowInterstitial(bool automatic, double autoSeconds, double now, Closed closed);
  void SetBanner(bool on, float height);
  void ShowPage(const std::string& title, const std::string& body, const std::string& note);

  void Update(double now);
  // Destroys the overlay; pending panels end without answers.
  void Reset();

 private:
  Engine::SceneObject* Root();
  Engine::SceneObject* Part(const char* path);
  void Wire(const char* buttonPath, std::function<void()> onClick);
  void EndVideo(bool watched);
  void EndInterstitial();
  void ShowCountdown(double remaining);
  bool OnBackKey();

  Engine::Ref<Engine::SceneObject> m_root;
  Engine::Ref<Engine::Text> m_countdown;
  Engine::Ref<Engine::Image> m_fill;
  int m_backConsumer = 0;

  VideoPlan m_video;
  double m_videoStart = 0;
  int m_shownSeconds = -1;
  VideoDone m_videoDone;

  bool m_adAutomatic = false;
  double m_adCloseAt = 0;
  Closed m_adClosed;
};

}  // namespace DevHost
