/*
 * Holds three process-wide callbacks and forwards each call to the one set last, doing nothing or
 * answering false while its slot is empty.
 */
#include "framework/views/ViewHooks.h"

#include <utility>

namespace Tessera {
namespace {
std::function<void(bool)> g_banner;
std::function<bool()> g_iphoneX;
std::function<void()> g_gems;
}  // namespace

void ViewHooks::SetBannerSwitch(std::function<void(bool)> fn) {
  g_banner = std::move(fn);
}
void ViewHooks::SwitchBanner(bool show) {
  if (g_banner) g_banner(show);
}

void ViewHooks::SetIphoneXQuery(std::function<bool()> fn) {
  g_iphoneX = std::move(fn);
}
bool ViewHooks::IsIphoneXMachine() {
  return g_iphoneX ? g_iphoneX() : false;
}

void ViewHooks::SetGemsTweenListener(std::function<void()> fn) {
  g_gems = std::move(fn);
}
void ViewHooks::GemsTweenFinished() {
  if (g_gems) g_gems();
}

void ViewHooks::Reset() {
  // Assigning null empties a std::function, so the checks before each call see the hook as unset.
  g_banner = nullptr;
  g_iphoneX = nullptr;
  g_gems = nullptr;
}

}  // namespace Tessera
