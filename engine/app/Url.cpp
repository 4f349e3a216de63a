/*
 * Opens a link through the first route that applies: an installed opener, else only a log line in
 * headless runs, else SDL.
 */
#include "engine/app/Url.h"

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/core/Log.h"

namespace Engine::Url {
namespace {

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

}  // namespace

bool Open(const std::string& url) {
  if (url.empty()) {
    Log::Warning("no link to open");
    return false;
  }
  // Checked before the headless test, so an installed opener gets the link even in a headless run.
  if (Opener()) return Opener()(url);
  if (App::IsHeadless()) {
    Log::Info("headless run, link not opened: " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("could not open link " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void SetOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace Engine::Url
