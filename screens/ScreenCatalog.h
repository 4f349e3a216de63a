// RegisterScreenTypes: puts the menus (settings, help) into the view registry and their
// scene components (the settings slider, the menus' test bench) into the component
// registry. The program calls this once at start-up, after the view system's own.
#pragma once

namespace Tessera {
void RegisterScreenTypes();
}  // namespace Tessera
