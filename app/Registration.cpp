#include "app/Program.h"

namespace Desktop {

void RegisterAllTypes() {
}

}  // namespace Desktop
