/*
 * Evaluates a smooth curve that passes through its control points, giving each segment an equal
 * share of the factor whatever its length. Sample walks the same curve in even steps of that
 * factor.
 */
#include "engine/tween/Spline.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
          (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
         0.5f;
}

}  // namespace

Vector3 CatmullRomSpline::Evaluate(float f) const {
  const std::size_t n = m_points.size();
  if (n == 0) return {};
  if (n == 1) return m_points[0];
  f = Clamp01(f);
  const std::size_t segments = n - 1;
  const float scaled = f * static_cast<float>(segments);
  // At f = 1 scaled equals the segment count, so the cap selects the last segment with t = 1. With
  // four points, f = 0.5 gives 1.5: segment 1, t = 0.5.
  std::size_t i = std::min(static_cast<std::size_t>(scaled), segments - 1);
  const float t = scaled - static_cast<float>(i);
  const Vector3 p1 = m_points[i];
  const Vector3 p2 = m_points[i + 1];
  // An end segment lacks an outer neighbour, so one is made by extending its line by the same
  // distance.
  const Vector3 p0 = i > 0 ? m_points[i - 1] : p1 * 2.f - p2;
  const Vector3 p3 = i + 2 < n ? m_points[i + 2] : p2 * 2.f - p1;
  return CatmullRom(p0, p1, p2, p3, t);
}

void CatmullRomSpline::Sample(int samplesPerSegment, std::vector<Vector3>& out) const {
  out.clear();
  const std::size_t segments = SegmentCount();
  if (segments == 0) {
    if (!m_points.empty()) out.push_back(m_points[0]);
    return;
  }
  const int per = std::max(samplesPerSegment, 1);
  const std::size_t total = segments * static_cast<std::size_t>(per);
  // One extra point closes the curve: 3 segments at 4 samples give 13 points.
  out.reserve(total + 1);
  for (std::size_t k = 0; k <= total; ++k) {
    out.push_back(Evaluate(static_cast<float>(k) / static_cast<float>(total)));
  }
}

}  // namespace Engine
