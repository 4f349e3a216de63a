// RegisterViews: puts the view system's own view classes into the view registry, and
// RegisterViewComponents the scene components of the view system. Called once at
// start-up; the folders above register their own views (ui/UiCatalog.h).
// ViewCatalog.cpp lists which views of the game are in and which are still to come.
#pragma once

namespace Tessera {
void RegisterViews();
void RegisterViewComponents();
}  // namespace Tessera
