// EViewType and EViewState: which layer a view lives in, and where a view is in its
// life (the view manager answers GetState with it).
#pragma once
#include <cstdint>

namespace Tessera {

// Selects the layer root and the layer policy of a view.
enum class EViewType : std::int32_t {
  Main = 0,
  Dialog = 1,
  Guide = 2,
  Transition = 3,
  Other = 4,
  Toast = 5,
};
inline constexpr int VIEW_TYPE_COUNT = 6;

enum class EViewState : std::int32_t {
  None = 0,   // no instance, or no scene object
  Open = 1,   // scene object active
  Close = 2,  // scene object exists but is inactive
};

const char* ToString(EViewType type);
const char* ToString(EViewState state);

}  // namespace Tessera
