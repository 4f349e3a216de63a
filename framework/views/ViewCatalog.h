// RegisterViews: puts every view class of the game into the view registry, and
// RegisterViewComponents the scene components of the view system. Called once at
// start-up. ViewCatalog.cpp lists which classes are in and which are still to come.
#pragma once

namespace Tessera {
void RegisterViews();
void RegisterViewComponents();
}  // namespace Tessera
