/*
 * Keeps one factory per short class name in a single table that registration, lookup and creation
 * share.
 */
#include "framework/views/ViewRegistry.h"

#include <algorithm>

namespace Tessera {

std::unordered_map<std::string, ViewRegistry::Factory>& ViewRegistry::Table() {
  // Built on first use, so a registration made during another file's static initialisation still
  // finds a constructed table.
  static std::unordered_map<std::string, Factory> table;
  return table;
}

bool ViewRegistry::IsRegistered(const std::string& name) {
  return Table().count(name) != 0;
}

std::unique_ptr<IView> ViewRegistry::Create(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second();
}

std::vector<std::string> ViewRegistry::Names() {
  std::vector<std::string> names;
  names.reserve(Table().size());
  for (const auto& entry : Table()) names.push_back(entry.first);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace Tessera
