// ViewRegistry: view classes by short class name, so the view manager can build a
// view it only knows by name (the history re-opens views that way). Every view class
// of the game is registered once at start-up (RegisterViews); GetView<T>() also
// registers T the first time it is asked for.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/models/TypeName.h"
#include "framework/views/IView.h"

namespace Tessera {

class ViewRegistry {
 public:
  using Factory = std::unique_ptr<IView> (*)();

  template <class T>
  static void Register() {
    static_assert(std::is_base_of_v<IView, T> && std::is_default_constructible_v<T>,
                  "a view class derives from IView and has a parameterless constructor");
    Table()[TypeName<T>()] = []() -> std::unique_ptr<IView> { return std::make_unique<T>(); };
  }
  static bool IsRegistered(const std::string& name);
  // A new view of the named class, or null when no such class is registered.
  static std::unique_ptr<IView> Create(const std::string& name);
  // Every registered name, sorted.
  static std::vector<std::string> Names();

 private:
  static std::unordered_map<std::string, Factory>& Table();
};

}  // namespace Tessera
