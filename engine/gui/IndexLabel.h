// IndexLabel: a recycling-list cell helper that writes its item number into a Text
// (its own, or the first one below it) with a format such as "Row {0}". Handy for
// storybooks and tests; real cells implement IRecyclingCell themselves.
#pragma once
#include <string>

#include "engine/gui/RecyclingListView.h"
#include "engine/scene/Component.h"

namespace Engine {

class IndexLabel : public Component, public IRecyclingCell {
 public:
  IndexLabel() { SetReceivesUpdates(false); }
  std::string format = "{0}";  // {0} is the item number
  int offset = 0;              // added to the item number (1 for counting from one)
  void UpdateContent(int index) override;
  // "format", "offset"
  void Configure(const nlohmann::json& fields) override;
};

}  // namespace Engine
