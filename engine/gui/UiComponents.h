// Registers every UI component type of the engine by name, for scenes and
// templates ("Canvas", "Image", "Text", ...). Called once at start-up.
#pragma once

namespace Engine {
void RegisterUiComponents();
}
