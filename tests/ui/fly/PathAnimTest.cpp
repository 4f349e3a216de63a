// Fly paths: the designed path, the path turned and stretched towards another start,
// the t^3 timing and the refusal of a path without an end.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "ui/fly/PathAnim.h"

namespace Tessera {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// Frames of a quarter second: every time below is exact in binary.
constexpr double kPathStep = 0.25;

class PathAnimTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The end (the counter) at (10, 20); the designed start 100 to its right and one
    // way point up and to the left of the start, both laid out below the end.
    end = SceneObject::Create("End");
    end->Rect().SetAnchoredPosition({10.f, 20.f});
    hint = end->AddComponent<PathHint>();
    designed = SceneObject::Create("Start", end);
    designed->Rect().SetAnchoredPosition({100.f, 0.f});
    way = SceneObject::Create("Way", end);
    way->Rect().SetAnchoredPosition({50.f, 30.f});
    hint->start = designed;
    anim = SceneObject::Create("Path")->AddComponent<PathAnim>();
    anim->target = hint;
    anim->path = {way};
    anim->duration = 2.f;
    icon = SceneObject::Create("Icon");
    elsewhere = SceneObject::Create("Chest");
  }

  static void ExpectNear(Vector3 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
  }

  SceneObject* end = nullptr;
  SceneObject* designed = nullptr;
  SceneObject* way = nullptr;
  SceneObject* icon = nullptr;
  SceneObject* elsewhere = nullptr;
  PathHint* hint = nullptr;
  PathAnim* anim = nullptr;
};

TEST_F(PathAnimTest, DesignedStartKeepsTheCurveAndAFartherStartStretchesAndTurnsIt) {
  for (SceneObject* start : {static_cast<SceneObject*>(nullptr), designed}) {
    auto points = anim->GetWayPoint(start);
    ASSERT_TRUE(points.has_value());
    ASSERT_EQ(points->size(), 3u);
    ExpectNear((*points)[0], {110.f, 20.f});
    ExpectNear((*points)[1], {60.f, 50.f});
    ExpectNear((*points)[2], {10.f, 20.f});
  }
  // Twice as far from the end, straight above it: the path doubles and turns 90
  // degrees counter-clockwise, so the way point at (50, 30) from the end moves to (-60, 100).
  elsewhere->Rect().SetAnchoredPosition({10.f, 220.f});
  auto points = anim->GetWayPoint(elsewhere);
  ASSERT_TRUE(points.has_value());
  ExpectNear((*points)[0], {10.f, 220.f});
  ExpectNear((*points)[1], {-50.f, 120.f});
  ExpectNear((*points)[2], {10.f, 20.f});
  // The end is left as it was, so the next flight starts from the design again.
  EXPECT_FLOAT_EQ(end->Rect().LocalRotationZ(), 0.f);
  EXPECT_FLOAT_EQ(end->Rect().LocalScale().x, 1.f);

  const auto turn = PathAnim::AdjustmentFor({0.f, 0.f}, {1.f, 0.f}, {0.f, -3.f});
  EXPECT_NEAR(turn.degrees, -90.f, 1e-3f);  // clockwise when the cross product points down
  EXPECT_NEAR(turn.scale, 3.f, 1e-5f);
}

TEST_F(PathAnimTest, HalfTheTimeCoversAnEighthOfTheCurveAndArrivalRunsOnComplete) {
  auto option = anim->Play(icon, nullptr);
  ASSERT_NE(option, nullptr);
  int arrived = 0;
  option->onComplete = [&] { ++arrived; };
  ExpectNear({icon->Rect().Position().x, icon->Rect().Position().y, 0.f}, {110.f, 20.f});

  std::vector<Vector3> curve;
  PathAnim::BuildCurve({{110.f, 20.f, 0.f}, {60.f, 50.f, 0.f}, {10.f, 20.f, 0.f}}, anim->solution, curve);
  Frames(4, kPathStep);  // 1 of 2 seconds
  const Vector3 half = PathAnim::PointOnCurve(curve, 0.125f);
  ExpectNear({icon->Rect().Position().x, icon->Rect().Position().y, 0.f}, {half.x, half.y});
  EXPECT_EQ(arrived, 0);

  Frames(5, kPathStep);
  ExpectNear({icon->Rect().Position().x, icon->Rect().Position().y, 0.f}, {10.f, 20.f});
  EXPECT_EQ(arrived, 1);
  Frames(2, kPathStep);
  EXPECT_EQ(arrived, 1);
}

TEST_F(PathAnimTest, APathWithoutEndOrWithAMissingPointMovesNothing) {
  icon->Rect().SetAnchoredPosition({-7.f, -7.f});
  anim->target = nullptr;
  EXPECT_EQ(anim->Play(icon, elsewhere), nullptr);
  anim->target = hint;
  anim->path = {way, nullptr};
  EXPECT_EQ(anim->Play(icon, elsewhere), nullptr);
  Frames(3, kPathStep);
  EXPECT_FLOAT_EQ(icon->Rect().Position().x, -7.f);
  EXPECT_FLOAT_EQ(icon->Rect().Position().y, -7.f);
}

}  // namespace
}  // namespace Tessera
