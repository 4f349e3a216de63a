/*
 * Reads the path of a tile's background image, then resolves it to the image reference that
 * TileBkg returns.
 */
#include "puzzle/Tile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace Tessera::Blocks {

void Tile::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "tileBkg", m_bkgPath);
}

void Tile::ResolveReferences(Engine::SceneObject& templateRoot) {
  // A path that leads nowhere, or to an object without an image, leaves tileBkg null and is
  // logged.
  Engine::SceneObject* target =
      m_bkgPath.empty() ? Owner() : FindReference(templateRoot, m_bkgPath, "tileBkg");
  tileBkg = target ? target->GetComponent<Engine::Image>() : nullptr;
  if (!tileBkg) Engine::Log::Error("[Tile] " + Owner()->Name() + " has no image to colour (\"tileBkg\")");
}

}  // namespace Tessera::Blocks
