// RegisterUiTypes: puts the UI toolkit's scene components (text widgets, buttons, UI
// animation, sounds) into the component registry and its views (the toast) into the view
// registry. The toolkit sits above the view system, so the view system never names
// these types; the program calls this once at start-up, after the view system's own.
#pragma once

namespace Tessera {
void RegisterUiTypes();
}  // namespace Tessera
