// NodeFinder: the UI nodes a script names. A name ("Play") matches every node of that
// name; a path ("Controls/Play") matches a node whose nearest ancestors carry the
// leading names, so a path need not start at a root. Among the matches the topmost
// one wins: the one drawn last (canvas layers in draw order, then depth-first in
// sibling order), which is the one a finger would touch.
//
// Active nodes are active in the hierarchy, not being destroyed and drawn under a
// canvas. Visible nodes are active, not faded out by a canvas group (alpha 0), at
// least one pixel wide and high on screen, with their centre on the screen.
// Lookups walk the scene tree and allocate nothing.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class SceneObject;
}

namespace Desktop::Script {

struct NodePath {
  std::string text;                // as written
  std::vector<std::string> parts;  // names from the outermost to the node itself

  // Nullopt with a reason for an empty path or an empty name ("A//B", "/A").
  static std::optional<NodePath> Parse(std::string_view text, std::string& error);
  bool Matches(const Engine::SceneObject& object) const;
};

enum class NodeNeed { Active, Visible };

// The topmost matching node that meets need, or null.
Engine::SceneObject* FindNode(const NodePath& path, NodeNeed need);
// Whether some node matches the path at all, active or not (for error messages).
bool AnyNodeNamed(const NodePath& path);

bool IsVisible(const Engine::SceneObject& object);
// The centre of the node's rectangle in screen pixels from the bottom-left.
Engine::Vector2 ScreenCenter(const Engine::SceneObject& object);

}  // namespace Desktop::Script
