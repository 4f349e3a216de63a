#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace Engine {
namespace {

struct EaseRow {
  Ease ease;
  float at[3];  // expected at t = 0.25, 0.5, 0.75
};

// Reference values of the standard Penner formulas (Back overshoot 1.70158).
const EaseRow EASE_TABLE[] = {
    {Ease::Linear, {0.250000f, 0.500000f, 0.750000f}},
    {Ease::InSine, {0.076120f, 0.292893f, 0.617317f}},
    {Ease::OutSine, {0.382683f, 0.707107f, 0.923880f}},
    {Ease::InOutSine, {0.146447f, 0.500000f, 0.853553f}},
    {Ease::InQuad, {0.062500f, 0.250000f, 0.562500f}},
    {Ease::OutQuad, {0.437500f, 0.750000f, 0.937500f}},
    {Ease::InOutQuad, {0.125000f, 0.500000f, 0.875000f}},
    {Ease::InCubic, {0.015625f, 0.125000f, 0.421875f}},
    {Ease::OutCubic, {0.578125f, 0.875000f, 0.984375f}},
    {Ease::InOutCubic, {0.062500f, 0.500000f, 0.937500f}},
    {Ease::InQuart, {0.003906f, 0.062500f, 0.316406f}},
    {Ease::OutQuart, {0.683594f, 0.937500f, 0.996094f}},
    {Ease::InOutQuart, {0.031250f, 0.500000f, 0.968750f}},
    {Ease::InCirc, {0.031754f, 0.133975f, 0.338562f}},
    {Ease::OutCirc, {0.661438f, 0.866025f, 0.968246f}},
    {Ease::InOutCirc, {0.066987f, 0.500000f, 0.933013f}},
    {Ease::InBack, {-0.064137f, -0.087698f, 0.182590f}},
    {Ease::OutBack, {0.817410f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, {-0.099682f, 0.500000f, 1.099682f}},
};

TEST(Ease, NamedCurvesMatchTheirFormulas) {
  const float times[3] = {0.25f, 0.5f, 0.75f};
  for (const EaseRow& row : EASE_TABLE) {
    SCOPED_TRACE(static_cast<int>(row.ease));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(EvaluateEase(row.ease, times[i]), row.at[i], 2e-5f);
    // Every curve starts at 0 and ends at 1, and t outside 0..1 is clamped.
    EXPECT_NEAR(EvaluateEase(row.ease, 0.f), 0.f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(row.ease, 1.f), 1.f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(row.ease, -3.f), 0.f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(row.ease, 7.f), 1.f, 1e-6f);
  }
}

TEST(Ease, ParsesContentNames) {
  Ease ease = Ease::Linear;
  EXPECT_TRUE(ParseEase("OutBack", ease));
  EXPECT_EQ(ease, Ease::OutBack);
  EXPECT_TRUE(ParseEase("InOutCirc", ease));
  EXPECT_EQ(ease, Ease::InOutCirc);
  EXPECT_FALSE(ParseEase("OutBounce", ease));
  EXPECT_FALSE(ParseEase(nullptr, ease));
  EXPECT_EQ(ease, Ease::InOutCirc);
}

TEST(EaseCurve, LinearModeJoinsKeysWithLinesAndHoldsBeyondThem) {
  // Given out of order: the curve sorts its keys.
  EaseCurve curve({{1.f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}}, EaseCurve::Mode::Linear);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.f), 0.f);
}

TEST(EaseCurve, SmoothModeHasFlatEndsAndNeighbourSlopesInside) {
  EaseCurve two({{0.f, 0.f}, {1.f, 1.f}});
  EXPECT_FLOAT_EQ(two.Evaluate(0.25f), 0.15625f);  // smoothstep
  EXPECT_FLOAT_EQ(two.Evaluate(0.5f), 0.5f);

  // The middle key's slope is (1 - 0) / (1 - 0) = 1, the first key's is 0.
  EaseCurve three({{0.f, 0.f}, {0.5f, 0.5f}, {1.f, 1.f}});
  EXPECT_FLOAT_EQ(three.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(three.Evaluate(0.25f), 0.1875f);
  EXPECT_FLOAT_EQ(three.Evaluate(0.75f), 0.8125f);

  // Curves may overshoot: values are not limited to 0..1.
  EaseCurve bump({{0.f, 0.f}, {0.5f, 1.5f}, {1.f, 1.f}});
  EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.5f);
}

TEST(EaseCurve, KeyAtAnExistingTimeReplacesIt) {
  EaseCurve curve({{0.f, 0.f}, {1.f, 1.f}}, EaseCurve::Mode::Linear);
  curve.AddKey({1.f, 3.f});
  curve.AddKey({0.5f, 0.f});
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 1.5f);
  EXPECT_FLOAT_EQ(EaseCurve().Evaluate(0.3f), 0.3f);  // empty acts as linear
}

}  // namespace
}  // namespace Engine
