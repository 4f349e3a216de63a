// Url: hands a link to the system's opener (browser, store app). The link goes to SDL
// as one argument and is never built into a shell command. Headless runs open nothing
// and log the link instead; tests may put their own opener in place to see it.
#pragma once
#include <functional>
#include <string>

namespace Engine::Url {

// True when the opener took the link. An empty link is refused with a warning.
bool Open(const std::string& url);

// Replaces the system opener until called again with an empty function.
void SetOpener(std::function<bool(const std::string&)> opener);

}  // namespace Engine::Url
