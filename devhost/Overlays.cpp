/*
 * Builds the overlay from a template and runs its panels. Showing a video or an interstitial
 * stores its timing and a callback; Update, a close button or, for the interstitial, the back key
 * then ends it, which hides the panel and runs the callback. Whether a panel is showing is read
 * from the scene object itself, not from a separate flag. Root has to succeed before parts are
 * used, and Update must get the same clock as the calls that open panels.
 */
#include "Overlays.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/NodeTree.h"

namespace DevHost {

using Engine::SceneObject;

namespace {
constexpr const char* TEMPLATE = "Host/Overlay";
}

SceneObject* Overlays::Root() {
  // A root already being destroyed counts as gone, so no panel is opened on an overlay about to
  // vanish.
  if (SceneObject* root = m_root.Get(); root && !root->IsDestroying()) return root;
  SceneObject* root = Engine::NodeTree::Instantiate(TEMPLATE, nullptr);
  if (!root) {
    Engine::Log::Error("[DevHost] cannot build the host overlay from " + std::string(TEMPLATE));
    return nullptr;
  }
  root->DontDestroyOnLoad();
  m_root = root;
  // When the overlay is rebuilt, the earlier consumer is still registered; without this two would
  // answer, and Reset knows only the latest id.
  if (m_backConsumer) Engine::EventSystem::RemoveBackKeyConsumer(m_backConsumer);
  // This and the button handlers capture this, so the object must not move or die while they are
  // registered.
  m_backConsumer = Engine::EventSystem::AddBackKeyConsumer([this] { return OnBackKey(); });
  // Countdown and fill are optional: they stay null when the template lacks them, and their users
  // test for that. The Video, Interstitial, Page and Banner nodes are required.
  m_countdown = Part("Video/Panel/Screen/Countdown")
                    ? Part("Video/Panel/Screen/Countdown")->GetComponent<Engine::Text>()
                    : nullptr;
  m_fill =
      Part("Video/Panel/Bar/Fill") ? Part("Video/Panel/Bar/Fill")->GetComponent<Engine::Image>() : nullptr;
  Wire("Video/Panel/CloseBtn", [this] { EndVideo(false); });
  Wire("Interstitial/Panel/CloseBtn", [this] { EndInterstitial(); });
  Wire("Page/Panel/CloseBtn", [this] {
    if (SceneObject* page = Part("Page")) page->SetActive(false);
  });
  return root;
}

SceneObject* Overlays::Part(const char* path) {
  SceneObject* root = m_root.Get();
  return root ? root->Find(path) : nullptr;
}

void Overlays::Wire(const char* buttonPath, std::function<void()> onClick) {
  SceneObject* node = Part(buttonPath);
  auto* button = node ? node->GetComponent<Engine::Button>() : nullptr;
  ENGINE_REJECT_IF(!button, , "[DevHost] the overlay has no button ", buttonPath);
  button->OnClick().Add(std::move(onClick));
}

namespace {
// Works on the root reference directly because Part is not const and the callers are. A missing or
// dying root shows nothing.
bool Showing(const Engine::Ref<SceneObject>& root, const char* part) {
  SceneObject* r = root.Get();
  SceneObject* p = r ? r->Find(part) : nullptr;
  return p && p->ActiveSelf() && !r->IsDestroying();
}
}  // namespace

bool Overlays::VideoShowing() const {
  return Showing(m_root, "Video");
}
bool Overlays::InterstitialShowing() const {
  return Showing(m_root, "Interstitial");
}
bool Overlays::PageShowing() const {
  return Showing(m_root, "Page");
}
bool Overlays::BannerShowing() const {
  return Showing(m_root, "Banner");
}

bool Overlays::ShowVideo(const VideoPlan& plan, double now, VideoDone done) {
  if (!Root()) return false;
  // Replaces the stored callback without calling it, so the caller must first make sure that no
  // video is showing.
  m_video = plan;
  m_videoStart = now;
  m_videoDone = std::move(done);
  // No countdown value equals -1, so the first number is written even if it matches the last one
  // of the previous video.
  m_shownSeconds = -1;
  if (m_fill) m_fill->SetFillAmount(0.f);
  ShowCountdown(plan.mode == "watch" ? plan.autoSeconds : plan.seconds);
  Part("Video")->SetActive(true);
  // OnBackKey reads sibling order as stacking order, so a panel that handles the key has to move
  // to the end when shown.
  Part("Video")->SetAsLastSibling();
  Engine::Log::Info("[DevHost] rewarded video shown (" + plan.mode + ")");
  return true;
}

void Overlays::ShowCountdown(double remaining) {
  // Rounds up, so 14.2 seconds left reads 15 and 0 appears only when time is up. The tiny
  // subtraction keeps noise such as 14.0000000001 from reading 15.
  const int whole = static_cast<int>(std::ceil(std::max(0.0, remaining) - 1e-9));
  if (whole == m_shownSeconds || !m_countdown) return;
  m_shownSeconds = whole;
  m_countdown->SetText(std::to_string(whole));
}

void Overlays::EndVideo(bool watched) {
  // Button and timer can both ask for the end; the later one finds the panel hidden and stops, so
  // the callback runs once per showing.
  if (!VideoShowing()) return;
  Part("Video")->SetActive(false);
  Engine::Log::Info(std::string("[DevHost] rewarded video ") +
                    (watched ? "watched to the end" : "closed early"));
  // Taken out of the member before it runs, so a callback that opens another video can store a new
  // one without having it cleared afterwards.
  VideoDone done = std::move(m_videoDone);
  m_videoDone = nullptr;
  if (done) done(watched);
}

bool Overlays::ShowInterstitial(bool automatic, double autoSeconds, double now, Closed closed) {
  if (!Root()) return false;
  m_adAutomatic = automatic;
  // Used only in automatic mode; otherwise the close button or the back key ends the advert.
  m_adCloseAt = now + autoSeconds;
  m_adClosed = std::move(closed);
  Part("Interstitial")->SetActive(true);
  Part("Interstitial")->SetAsLastSibling();
  Engine::Log::Info("[DevHost] interstitial shown");
  return true;
}

void Overlays::EndInterstitial() {
  if (!InterstitialShowing()) return;
  Part("Interstitial")->SetActive(false);
  Engine::Log::Info("[DevHost] interstitial closed");
  Closed closed = std::move(m_adClosed);
  m_adClosed = nullptr;
  if (closed) closed();
}

void Overlays::SetBanner(bool on, float height) {
  // Hiding a banner is no reason to build an overlay that does not exist yet.
  if (!on && !m_root) return;
  if (!Root()) return;
  SceneObject* banner = Part("Banner");
  banner->Rect().SetSizeDelta({0.f, height});
  banner->SetActive(on);
}

void Overlays::ShowPage(const std::string& title, const std::string& body, const std::string& note) {
  if (!Root()) return;
  auto set = [this](const char* path, const std::string& text) {
    if (SceneObject* o = Part(path)) {
      if (auto* t = o->GetComponent<Engine::Text>()) t->SetText(text);
    }
  };
  set("Page/Panel/Title", title);
  set("Page/Panel/Body", body);
  set("Page/Panel/Note", note);
  Part("Page")->SetActive(true);
  Part("Page")->SetAsLastSibling();
  Engine::Log::Info("[DevHost] host page shown: " + title);
}

void Overlays::Update(double now) {
  if (VideoShowing()) {
    const double elapsed = now - m_videoStart;
    // In "close" mode the countdown runs towards seconds but stops at autoSeconds: with 15 and 1,
    // the panel closes after one second with 14 still on display.
    const double length = m_video.mode == "watch" ? m_video.autoSeconds : m_video.seconds;
    ShowCountdown(length - elapsed);
    // A length of 0 or less shows a full bar instead of dividing by zero, and the video ends in
    // this same update.
    if (m_fill) m_fill->SetFillAmount(static_cast<float>(std::min(1.0, length > 0 ? elapsed / length : 1.0)));
    if (m_video.mode == "close" && elapsed >= m_video.autoSeconds) {
      EndVideo(false);
    } else if (elapsed >= length) {
      EndVideo(true);
    }
  }
  if (m_adAutomatic && InterstitialShowing() && now >= m_adCloseAt) EndInterstitial();
}

bool Overlays::OnBackKey() {
  SceneObject* root = m_root.Get();
  if (!root || root->IsDestroying()) return false;
  // Shown panels are moved to the end, so the last active one is on top.
  const auto& children = root->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    SceneObject* panel = *it;
    if (!panel || !panel->ActiveSelf()) continue;
    // The banner matches no name here, so the search goes on to the panels below it. Each match
    // returns at once, since ending an advert runs a callback that may change the children being
    // walked.
    const std::string& name = panel->Name();
    if (name == "Video") {
      Engine::Log::Info("[DevHost] back key: the rewarded video plays on (its close button ends it)");
      return true;
    }
    if (name == "Interstitial") {
      Engine::Log::Info("[DevHost] back key closes the interstitial");
      EndInterstitial();
      return true;
    }
    if (name == "Page") {
      Engine::Log::Info("[DevHost] back key closes the host page");
      panel->SetActive(false);
      return true;
    }
  }
  return false;
}

void Overlays::Reset() {
  if (m_backConsumer) Engine::EventSystem::RemoveBackKeyConsumer(m_backConsumer);
  m_backConsumer = 0;
  if (SceneObject* root = m_root.Get()) SceneObject::Destroy(root);
  // With the reference cleared, the Showing tests turn false at once and the next Root call builds
  // a fresh overlay.
  m_root.Reset();
  m_videoDone = nullptr;
  m_adClosed = nullptr;
}

}  // namespace DevHost
