/*
 * Takes a dying view out of the models' observer lists.
 */
#include "framework/views/IView.h"

#include "framework/models/ViewObserverList.h"

namespace Tessera {

IView::~IView() {
  ViewObserverList::ForgetEverywhere(this);
}

}  // namespace Tessera
