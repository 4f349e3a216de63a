// ViewHooks: the few places where the view manager reaches parts of the game that
// are wired in later (the host bridge, the game model). Each hook has a safe
// default until it is set: no banner switching, not an iPhone X, no gem refresh.
// Main thread only; set once at start-up.
#pragma once
#include <functional>

namespace Tessera {

class ViewHooks {
 public:
  // Shows or hides the host's banner; full views call it with their ShowBanner.
  static void SetBannerSwitch(std::function<void(bool show)> fn);
  static void SwitchBanner(bool show);

  // Whether the device has a notch (the host's IsIphoneXMachine); read once by the
  // view manager when it is created.
  static void SetIphoneXQuery(std::function<bool()> fn);
  static bool IsIphoneXMachine();

  // Runs when a gem fly animation has finished (the game model tells its views).
  static void SetGemsTweenListener(std::function<void()> fn);
  static void GemsTweenFinished();

  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace Tessera
