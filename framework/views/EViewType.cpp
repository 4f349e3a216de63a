/*
 * Turns the two view enums into fixed names. Neither switch has a default, which lets a compiler
 * warn when an enumerator is added without a name; a value outside the enum, such as a cast 6,
 * yields "?".
 */
#include "framework/views/EViewType.h"

namespace Tessera {

const char* ToString(EViewType type) {
  switch (type) {
    case EViewType::Main:
      return "Main";
    case EViewType::Dialog:
      return "Dialog";
    case EViewType::Guide:
      return "Guide";
    case EViewType::Transition:
      return "Transition";
    case EViewType::Other:
      return "Other";
    case EViewType::Toast:
      return "Toast";
  }
  return "?";
}

const char* ToString(EViewState state) {
  switch (state) {
    case EViewState::None:
      return "None";
    case EViewState::Open:
      return "Open";
    case EViewState::Close:
      return "Close";
  }
  return "?";
}

}  // namespace Tessera
