/*
 * Configure stores the two names and ResolveReferences looks them up from the root, so Configure
 * has to run first for the references to be found.
 */
#include "ui/fly/PathHint.h"

#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"

namespace Tessera {

void PathHint::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "start", m_startPath);
  Engine::Json::Read(fields, "newStart", m_newStartPath);
}

void PathHint::ResolveReferences(Engine::SceneObject& root) {
  start = FindReference(root, m_startPath, "start");
  newStart = FindReference(root, m_newStartPath, "newStart");
}

}  // namespace Tessera
