/*
 * Flies an object along a smooth curve laid through scene objects. Configure stores the names and
 * ResolveReferences turns them into references, which Play needs. Play asks GetWayPoint for the
 * positions, puts the object on the first and starts Fly. Fly samples the curve once, then each
 * frame turns elapsed time into a fraction and places the object there until it arrives.
 */
#include "ui/fly/PathAnim.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/gui/JsonFields.h"
#include "engine/tween/Spline.h"

namespace Tessera {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

Vector3 World(const SceneObject& o) {
  const Vector2 p = o.Rect().Position();
  return {p.x, p.y, 0.f};
}

}  // namespace

// With end (0, 0), designed start (10, 0) and new start (0, 20), cross is 200 and dot is 0, which
// gives a turn of 90 degrees and a scale of 20 / 10 = 2.
PathAnim::Adjustment PathAnim::AdjustmentFor(Vector2 end, Vector2 designedStart, Vector2 newStart) {
  const Vector2 a = designedStart - end;
  const Vector2 b = newStart - end;
  const float lengthA = std::sqrt(a.x * a.x + a.y * a.y);
  const float lengthB = std::sqrt(b.x * b.x + b.y * b.y);
  // A designed start on the end itself gives no direction to turn from: leave the path.
  if (lengthA <= 1e-6f) return {};
  const float cross = a.x * b.y - a.y * b.x;
  const float dot = a.x * b.x + a.y * b.y;
  return {std::atan2(cross, dot) * 180.f / 3.14159265358979f, lengthB / lengthA};
}

// Bends the path by turning and scaling the end object for a moment, reading the way points that
// move with it, then putting the end back. Nothing may leave between the change and the restore.
std::optional<std::vector<Vector3>> PathAnim::GetWayPoint(SceneObject* start) {
  PathHint* hint = target.Get();
  if (!hint) return std::nullopt;
  SceneObject* designed = hint->start.Get();
  SceneObject* end = hint->Owner();
  const bool moved = start && start != designed;
  // Without a designed start, a given start still works, but the way points are then read
  // unturned.
  if (!moved && !designed) return std::nullopt;

  std::vector<Vector3> points;
  points.reserve(path.size() + 2);
  points.push_back(World(moved ? *start : *designed));

  Engine::RectTransform& rect = end->Rect();
  const float savedRotation = rect.LocalRotationZ();
  const Vector3 savedScale = rect.LocalScale();
  if (moved && designed) {
    const Vector2 e = rect.Position();
    const Vector3 s = World(*start);
    const Adjustment turn = AdjustmentFor(e, designed->Rect().Position(), {s.x, s.y});
    rect.SetLocalRotationZ(savedRotation + turn.degrees);
    rect.SetLocalScale(savedScale * turn.scale);
  }
  bool missing = false;
  for (const auto& point : path) {
    SceneObject* o = point.Get();
    if (!o) {
      missing = true;
      // Leaves the loop instead of returning, so that the end's rotation and scale are restored
      // first.
      break;
    }
    points.push_back(World(*o));
  }
  rect.SetLocalRotationZ(savedRotation);
  rect.SetLocalScale(savedScale);
  if (missing) return std::nullopt;
  points.push_back(World(*end));
  return points;
}

void PathAnim::BuildCurve(const std::vector<Vector3>& points, int solution, std::vector<Vector3>& out) {
  Engine::CatmullRomSpline spline(points);
  spline.Sample(std::max(1, solution), out);
}

// Fractions count pieces, not distance. With 5 points, p = 0.6 gives 2.4: 0.4 of the way from
// curve[2] to curve[3]. At p = 1 the index is held at 3, so the blend reaches the last point
// without reading past it.
Vector3 PathAnim::PointOnCurve(const std::vector<Vector3>& curve, float p) {
  if (curve.empty()) return {};
  if (curve.size() == 1) return curve.front();
  const float scaled = std::clamp(p, 0.f, 1.f) * static_cast<float>(curve.size() - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(scaled), curve.size() - 2);
  return Vector3::Lerp(curve[i], curve[i + 1], scaled - static_cast<float>(i));
}

// Half the time gives 0.125 of the path. A duration of zero or less counts as arrived, which also
// avoids the division.
float PathAnim::Progress(float elapsed, float duration) {
  const float t = (duration <= 0.f || elapsed >= duration) ? 1.f : elapsed / duration;
  return t * t * t;
}

std::shared_ptr<PathOption> PathAnim::Play(SceneObject* toMoveObject, SceneObject* start) {
  if (!toMoveObject) return nullptr;
  std::optional<std::vector<Vector3>> points = GetWayPoint(start);
  if (!points) return nullptr;
  toMoveObject->Rect().SetPosition({points->front().x, points->front().y});
  auto option = std::make_shared<PathOption>();
  StartRoutine(Fly(toMoveObject, std::move(*points), option));
  return option;
}

// The arguments are taken by value because the routine outlives the call to Play. The duration is
// read again each frame, so a change affects flights under way.
Engine::Routine PathAnim::Fly(Engine::Ref<SceneObject> object, std::vector<Vector3> points,
                              std::shared_ptr<PathOption> option) {
  std::vector<Vector3> curve;
  BuildCurve(points, solution, curve);
  float elapsed = 0.f;
  for (;;) {
    const float p = Progress(elapsed, duration);
    SceneObject* o = object.Get();
    if (!o) co_return;  // the icon went away (its view closed): nothing left to move
    const Vector3 at = PointOnCurve(curve, p);
    o->Rect().SetPosition({at.x, at.y});
    // Tested after the move, so onComplete finds the object at the end of the curve.
    if (p >= 1.f) {
      if (option->onComplete) option->onComplete();
      co_return;
    }
    co_await Engine::EndOfFrame();
    elapsed += Engine::Time::DeltaTime();
  }
}

void PathAnim::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "target", m_targetPath);
  Engine::Json::Read(fields, "duration", duration);
  Engine::Json::Read(fields, "solution", solution);
  m_pathPaths.clear();
  if (auto it = fields.find("path"); it != fields.end() && it->is_array()) {
    // An entry that is not a string is kept as an empty name, which later becomes a hole rather
    // than silently shortening the path.
    for (const auto& entry : *it) m_pathPaths.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
  }
}

void PathAnim::ResolveReferences(SceneObject& root) {
  target = nullptr;
  if (SceneObject* o = FindReference(root, m_targetPath, "target")) target = o->GetComponent<PathHint>();
  path.clear();
  for (const std::string& p : m_pathPaths) {
    // A named point that is not there stays a hole: the path then refuses to play.
    path.emplace_back(p.empty() ? nullptr : FindReference(root, p, "path"));
  }
}

}  // namespace Tessera
