// What drawing keeps from one frame to the next: a still image copies its last quad,
// and small sprites of different atlases share a page, so neighbours join one draw
// command. A kept quad that misses a change would show as a stale picture: each change
// below must draw exactly what a fresh image in the same state draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/UiSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

class DrawReuseTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    canvas = MakeCanvas("UI");
  }
  // A holder with an image of a board cell, as a level shows it.
  Image* MakeCell(SceneObject*& holder) {
    holder = MakeRect("Holder", canvas->Owner(), {300, 300}, {40, -20});
    SceneObject* cell = MakeRect("Cell", holder, {120, 90}, {10, 15});
    auto* image = cell->AddComponent<Image>();
    image->SetSprite("BoardSquare/tile");
    return image;
  }
  struct Quad {
    TextureKey texture;
    std::vector<DrawVertex> vertices;
  };
  static Quad Drawn() {
    const DrawList& list = UiSystem::BuildDrawList();
    Quad q;
    if (!list.Commands().empty()) q.texture = list.Commands()[0].texture;
    q.vertices.assign(list.Vertices().begin(), list.Vertices().end());
    return q;
  }
  Canvas* canvas = nullptr;
};

void ExpectSame(const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("vertex " + std::to_string(i));
    EXPECT_FLOAT_EQ(a[i].x, b[i].x);
    EXPECT_FLOAT_EQ(a[i].y, b[i].y);
    EXPECT_FLOAT_EQ(a[i].u, b[i].u);
    EXPECT_FLOAT_EQ(a[i].v, b[i].v);
    EXPECT_EQ(a[i].r, b[i].r);
    EXPECT_EQ(a[i].g, b[i].g);
    EXPECT_EQ(a[i].b, b[i].b);
    EXPECT_EQ(a[i].a, b[i].a);
  }
}

TEST_F(DrawReuseTest, AKeptQuadFollowsEveryChangeOfItsImage) {
  using Change = std::function<void(SceneObject* holder, Image* image)>;
  const std::vector<std::pair<const char*, Change>> changes = {
      {"holder moved", [](SceneObject* h, Image*) { h->Rect().SetAnchoredPosition({-200, 310}); }},
      {"holder scaled", [](SceneObject* h, Image*) { h->Rect().SetLocalScale({1.7f, 1.7f, 1.f}); }},
      {"holder rotated", [](SceneObject* h, Image*) { h->Rect().SetLocalRotationZ(30.f); }},
      {"cell resized", [](SceneObject*, Image* i) { i->Rect().SetSizeDelta({60, 200}); }},
      {"cell pivot", [](SceneObject*, Image* i) { i->Rect().SetPivot({0.f, 1.f}); }},
      {"colour", [](SceneObject*, Image* i) { i->SetColor(Color(1.f, 0.5f, 0.25f, 1.f)); }},
      {"tint", [](SceneObject*, Image* i) { i->SetTint(Color(0.2f, 0.4f, 1.f, 0.8f)); }},
      {"group alpha", [](SceneObject* h, Image*) { h->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }},
      {"grey", [](SceneObject*, Image* i) { i->SetGrey(true); }},
      {"sprite", [](SceneObject*, Image* i) { i->SetSprite("BoardTriangle/block"); }},
      {"no sprite", [](SceneObject*, Image* i) { i->SetSprite(""); }},
      {"filled", [](SceneObject*, Image* i) {
         i->type = ImageType::Filled;
         i->SetFillAmount(0.4f);
       }},
      {"filled from the right", [](SceneObject*, Image* i) {
         i->type = ImageType::Filled;
         i->fillOrigin = FillOrigin::Right;
         i->SetFillAmount(0.7f);
       }},
      {"aspect kept", [](SceneObject*, Image* i) { i->preserveAspect = true; }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    SceneObject* holder = nullptr;
    Image* kept = MakeCell(holder);
    Step();
    const Quad first = Drawn();
    ASSERT_EQ(first.vertices.size(), 4u);
    ExpectSame(Drawn().vertices, first.vertices);  // drawn again from what was kept
    change(holder, kept);
    Step();
    const Quad changed = Drawn();
    SceneObject::DestroyImmediate(holder);

    Image* fresh = MakeCell(holder);
    change(holder, fresh);
    Step();
    const Quad expected = Drawn();
    SceneObject::DestroyImmediate(holder);
    EXPECT_TRUE(changed.texture == expected.texture);
    ExpectSame(changed.vertices, expected.vertices);
    EXPECT_FALSE(changed.texture == first.texture && changed.vertices.size() == first.vertices.size() &&
                 std::equal(changed.vertices.begin(), changed.vertices.end(), first.vertices.begin(),
                            [](const DrawVertex& a, const DrawVertex& b) {
                              return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r &&
                                     a.g == b.g && a.b == b.b && a.a == b.a;
                            }))
        << "the change shows";
  }
}

TEST_F(DrawReuseTest, CellsOfTwoAtlasesTakenInTurnJoinOneCommand) {
  // A triangle board's rows alternate upright and flipped cells, each kind its own atlas.
  SceneObject* row = MakeRect("Row", canvas->Owner(), {800, 100});
  for (int i = 0; i < 8; ++i) {
    SceneObject* cell = MakeRect("Cell", row, {90, 90}, {-350.f + 100.f * i, 0.f});
    cell->AddComponent<Image>()->SetSprite(i % 2 ? "BoardTriangleFlipped/tile" : "BoardTriangle/tile");
  }
  Step();
  const DrawList& list = UiSystem::BuildDrawList();
  ASSERT_EQ(list.QuadCount(), 8);
  ASSERT_EQ(list.Commands().size(), 1u);
  EXPECT_EQ(list.Commands()[0].texture.kind, TextureKind::Page);
  EXPECT_EQ(list.Commands()[0].texture.source, &Sprites::Pages());
  // Each cell's corners lie in its own box of the page.
  const DrawVertex* v = list.Vertices().data();
  EXPECT_NE(v[0].u, v[4].u);
  for (int q = 0; q < 8; ++q) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_GT(v[q * 4 + c].u, 0.f);
      EXPECT_LT(v[q * 4 + c].u, 1.f);
    }
  }
}

}  // namespace
