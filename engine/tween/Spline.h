// CatmullRomSpline: a smooth curve through way points, for paths that icons fly along.
// A plain value that owns a copy of its points; build it once per flight.
// The curve passes through every point; each end segment gets a mirrored outer control
// point (P[-1] = 2 P[0] - P[1]), so the curve leaves and arrives along its end segments.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class CatmullRomSpline {
 public:
  CatmullRomSpline() = default;
  explicit CatmullRomSpline(std::vector<Vector3> points) : m_points(std::move(points)) {}

  void SetPoints(std::vector<Vector3> points) { m_points = std::move(points); }
  const std::vector<Vector3>& Points() const { return m_points; }
  std::size_t SegmentCount() const { return m_points.size() < 2 ? 0 : m_points.size() - 1; }

  // The point at fraction f (clamped to 0..1) of the parameter: every segment takes an
  // equal share of f, whatever its length (not arc length). No points: the origin.
  Vector3 Evaluate(float f) const;

  // Fills out with samplesPerSegment points per segment plus the last point (a polyline
  // for drawing or for a fixed-resolution path).
  void Sample(int samplesPerSegment, std::vector<Vector3>& out) const;

 private:
  std::vector<Vector3> m_points;
};

}  // namespace Engine
