#include "app/Program.h"
#include "engine/gui/UiComponents.h"

namespace Desktop {

void RegisterAllTypes() {
  Engine::RegisterUiComponents();
}

}  // namespace Desktop
