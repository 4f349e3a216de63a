// PathAnim: one hand-laid fly path of reward icons: way points in flight order ending
// at a PathHint. Play moves an object along a Catmull-Rom curve through them in
// `duration` seconds, slow at first and fast on arrival (p = t^3). A flight from any
// other point turns and stretches the designed path about its end so it starts there
// and keeps its shape. Several icons may fly one path at once.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "ui/fly/PathHint.h"
#include "ui/fly/PathOption.h"

namespace Tessera {

class PathAnim : public Engine::Component {
 public:
  PathAnim() { SetReceivesUpdates(false); }

  Engine::Ref<PathHint> target;
  std::vector<Engine::Ref<Engine::SceneObject>> path;
  float duration = 1.f;
  int solution = 10;

  // Starts a flight of toMoveObject from start's position (the designed start when start
  // is null or is the designed start). Null, and nothing moves, without a target or with
  // a way point missing.
  std::shared_ptr<PathOption> Play(Engine::SceneObject* toMoveObject, Engine::SceneObject* start);
  // Start, way points and end in world space; none as for Play.
  std::optional<std::vector<Engine::Vector3>> GetWayPoint(Engine::SceneObject* start);

  // The turn (degrees, counter-clockwise) and stretch that carry designedStart onto
  // newStart about end.
  struct Adjustment {
    float degrees = 0.f;
    float scale = 1.f;
  };
  static Adjustment AdjustmentFor(Engine::Vector2 end, Engine::Vector2 designedStart, Engine::Vector2 newStart);
  // The point at parameter fraction p of the curve through points, resolved into
  // `solution` straight pieces per segment.
  static void BuildCurve(const std::vector<Engine::Vector3>& points, int solution, std::vector<Engine::Vector3>& out);
  static Engine::Vector3 PointOnCurve(const std::vector<Engine::Vector3>& curve, float p);
  // p = t^3 with t = elapsed / duration, 1 once elapsed reaches duration.
  static float Progress(float elapsed, float duration);

  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(Engine::SceneObject& root) override;

 private:
  Engine::Routine Fly(Engine::Ref<Engine::SceneObject> object, std::vector<Engine::Vector3> points,
                      std::shared_ptr<PathOption> option);

  std::string m_targetPath;
  std::vector<std::string> m_pathPaths;
};

}  // namespace Tessera
