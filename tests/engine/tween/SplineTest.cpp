#include <gtest/gtest.h>

#include "engine/tween/Spline.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(CatmullRomSpline, PassesThroughEveryPointAtEqualParameterShares) {
  CatmullRomSpline spline({{0.f, 0.f, 0.f}, {1.f, 2.f, 0.f}, {5.f, 2.f, 0.f}, {6.f, 0.f, 1.f}});
  ASSERT_EQ(spline.SegmentCount(), 3u);
  ExpectNear(spline.Evaluate(0.f), {0.f, 0.f, 0.f});
  ExpectNear(spline.Evaluate(1.f / 3.f), {1.f, 2.f, 0.f});
  ExpectNear(spline.Evaluate(2.f / 3.f), {5.f, 2.f, 0.f});
  ExpectNear(spline.Evaluate(1.f), {6.f, 0.f, 1.f});
  ExpectNear(spline.Evaluate(3.f), {6.f, 0.f, 1.f});
  // Middle of the middle segment of a symmetric arch: midway in x, above the points.
  Vector3 top = spline.Evaluate(0.5f);
  EXPECT_NEAR(top.x, 3.f, 1e-5f);
  EXPECT_NEAR(top.y, 2.25f, 1e-5f);
}

TEST(CatmullRomSpline, MirroredEndsKeepTwoPointsStraight) {
  CatmullRomSpline line({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}});
  ExpectNear(line.Evaluate(0.25f), {1.f, 0.f, 0.f});
  std::vector<Vector3> samples;
  line.Sample(4, samples);
  ASSERT_EQ(samples.size(), 5u);
  ExpectNear(samples[2], {2.f, 0.f, 0.f});
  ExpectNear(CatmullRomSpline().Evaluate(0.5f), {0.f, 0.f, 0.f});
}

}  // namespace
}  // namespace Engine
