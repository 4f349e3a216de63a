// The fly icons of the reward screens: each prefab is drawn from its own art and parks
// in a canvas-group pool (invisible but laid out), coming back visible when reused.
#include <gtest/gtest.h>

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"
#include "ui/pools/ObjectPool.h"

namespace Tessera {
namespace {

class FlyPrefabTest : public UiHarness {};

TEST_F(FlyPrefabTest, EachIconIsDrawnAndHidesWhileParked) {
  Engine::Canvas* canvas = MakeCanvas("Fly");
  Engine::SceneObject* layer = MakeRect("Layer", canvas->Owner(), {1080.f, 1920.f});
  Engine::SceneObject* container = ObjectPool::CreatePoolContainer(canvas->Owner(), "pool_container");
  TempDir dir;
  for (const char* prefab : {"Prefabs/FlyCash", "Prefabs/FlyCash_Treasure", "Prefabs/FlyPoint"}) {
    Engine::SceneObject* flyTemplate = Engine::NodeTree::Instantiate(prefab, container);
    ASSERT_NE(flyTemplate, nullptr) << prefab;
    ObjectPool pool(flyTemplate, 1, container, ObjectPool::PoolBehaviour::CanvasGroup);
    Step();
    ASSERT_TRUE(Screenshot(dir.File("empty.png")));

    Engine::SceneObject* icon = pool.GetObject(layer);
    ASSERT_NE(icon, nullptr) << prefab;
    icon->Rect().SetAnchoredPosition({0.f, 0.f});
    Step();
    ASSERT_TRUE(Screenshot(dir.File("icon.png")));
    {
      PngProbe empty(dir.File("empty.png")), shown(dir.File("icon.png"));
      ASSERT_TRUE(empty.Ok() && shown.Ok());
      // The icon's own picture fills much of its box at the centre of the screen.
      EXPECT_GT(shown.CountDifferent(empty, 500, 920, 580, 1000), 3000) << prefab;
    }

    ObjectPool::ReturnObjectToPool(icon);
    Step();
    ASSERT_TRUE(Screenshot(dir.File("parked.png")));
    {
      PngProbe empty(dir.File("empty.png")), parked(dir.File("parked.png"));
      EXPECT_EQ(parked.CountDifferent(empty, 400, 820, 680, 1100), 0) << prefab;
    }
    EXPECT_EQ(pool.GetObject(layer), icon) << prefab;  // reused, not made again
    EXPECT_FLOAT_EQ(icon->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.f) << prefab;
    pool.DestroyAllObjects();
    Step();
  }
  EXPECT_FALSE(Logged("sprite"));  // every picture of the icons was found and read
}

}  // namespace
}  // namespace Tessera
