/*
 * Exercises ObjectPool on a small scene: a "Tile" template with an "Icon" child, and a container
 * in which parked copies wait. Copies go out through GetObject, staying under the container or
 * moving to a given parent, and come back one by one, as the children of a parent, or all at once.
 * The checks read the scene itself (parent, active flag, child order, CanvasGroup values) as well
 * as the pool's own list. Tests that destroy objects step a frame before they look at the scene
 * again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/UiComponents.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "ui/pools/ObjectPool.h"

namespace Tessera {
namespace {

using Engine::CanvasGroup;
using Engine::SceneObject;

class ObjectPoolTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Has to come before a node is built, because a test's JSON can name a component by its type
    // string, as "CanvasGroup" is named further down.
    Engine::RegisterUiComponents();
    root = SceneObject::Create("Board");
    tile = Build(R"({"name": "Tile", "children": [{"name": "Icon"}]})");
    container = ObjectPool::CreatePoolContainer(root, "TilePool");
  }
  SceneObject* Build(const char* node) {
    auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(node));
    return Engine::NodeTree::Build(doc, *doc, root, "test");
  }
  std::vector<SceneObject*> ChildrenOf(SceneObject* o) const { return o->Children(); }

  SceneObject* root = nullptr;
  SceneObject* tile = nullptr;
  SceneObject* container = nullptr;
};

TEST_F(ObjectPoolTest, FirstCopyIsMadeOnDemandAndThenReused) {
  ObjectPool pool(tile, 0, container);
  // The container is inactive, and a copy taken without a new parent stays under it. That is why
  // the copy is asked for ActiveSelf below and not for ActiveInHierarchy.
  EXPECT_FALSE(container->ActiveSelf());
  // Starts at the value the call has to change, so a GetObject that leaves the flag alone fails
  // the check.
  bool instantiated = false;
  SceneObject* first = pool.GetObject(instantiated);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(instantiated);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_NE(first->Find("Icon"), nullptr);  // a deep copy of the template
  EXPECT_EQ(first->Parent(), container);

  pool.ReturnObjectToPool(first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(first->GetComponent<PoolObject>()->isInPool);
  EXPECT_EQ(pool.GetObject(instantiated), first);
  EXPECT_FALSE(instantiated);
  // Still one entry: the second request handed out the parked copy instead of adding to the list.
  EXPECT_EQ(pool.PoolObjects().size(), 1u);
}

TEST_F(ObjectPoolTest, EarliestParkedCopyComesFirstAndMovesWithItsLocalPlacement) {
  ObjectPool pool(tile, 2, container);
  // Both copies exist before the first request. Child order here is the order of making, so
  // Child(0) is the one due first.
  ASSERT_EQ(container->ChildCount(), 2);
  SceneObject* earlier = container->Child(0);
  SceneObject* later = container->Child(1);
  // An offset unlike the default, so that a move to the row or back which kept the world position
  // instead of the local one would show.
  earlier->Rect().SetAnchoredPosition({30.f, -40.f});

  SceneObject* row = SceneObject::Create("Row", root);
  bool instantiated = true;
  EXPECT_EQ(pool.GetObject(row, instantiated), earlier);
  EXPECT_FALSE(instantiated);
  EXPECT_EQ(earlier->Parent(), row);
  EXPECT_TRUE(earlier->ActiveInHierarchy());
  EXPECT_EQ(earlier->Rect().AnchoredPosition(), (Engine::Vector2{30.f, -40.f}));
  EXPECT_EQ(pool.GetObject(), later);

  // Back under the container, still at its local place.
  ObjectPool::ReturnObjectToPool(earlier);
  EXPECT_EQ(earlier->Parent(), container);
  EXPECT_EQ(earlier->Rect().AnchoredPosition(), (Engine::Vector2{30.f, -40.f}));
}

TEST_F(ObjectPoolTest, TheEarliestMadeParkedCopyComesFirstWhateverOrderTheyCameBackIn) {
  ObjectPool pool(tile, 0, container);
  SceneObject* row = SceneObject::Create("Row", root);
  std::vector<SceneObject*> made;
  for (int i = 0; i < 5; ++i) made.push_back(pool.GetObject(row));
  // The order 3, 1, 4 tells the rules apart: first in, first out would give 3, 1, 4 and last in,
  // first out 4, 1, 3, while the requests below must get 1, 3, 4.
  for (int i : {3, 1, 4}) ObjectPool::ReturnObjectToPool(made[static_cast<std::size_t>(i)]);
  ObjectPool::ReturnObjectToPool(made[1]);  // twice: still one parked copy
  bool instantiated = true;
  for (int i : {1, 3, 4}) {
    EXPECT_EQ(pool.GetObject(row, instantiated), made[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(instantiated);
  }
  EXPECT_NE(pool.GetObject(row, instantiated), nullptr);
  EXPECT_TRUE(instantiated) << "every copy was in use";
  // Five made at the start plus the one just added; the three reused copies add nothing.
  EXPECT_EQ(pool.PoolObjects().size(), 6u);
}

TEST_F(ObjectPoolTest, ReturnChildObjectsParksLastChildFirstAndEmptiesTheParent) {
  ObjectPool pool(tile, 0, container);
  SceneObject* row = SceneObject::Create("Row", root);
  std::vector<SceneObject*> taken;
  for (int i = 0; i < 3; ++i) {
    taken.push_back(pool.GetObject(row));
    taken.back()->SetName("Tile" + std::to_string(i));
  }
  // Parking a child takes it out of the row. Going from the last child to the first keeps a
  // removal from shifting those still to come, and it leaves the container with Tile2, Tile1,
  // Tile0.
  ObjectPool::ReturnChildObjectsToPool(row);
  EXPECT_EQ(row->ChildCount(), 0);
  EXPECT_EQ(ChildrenOf(container), (std::vector<SceneObject*>{taken[2], taken[1], taken[0]}));
  for (SceneObject* t : taken) EXPECT_FALSE(t->ActiveSelf());
}

TEST_F(ObjectPoolTest, ObjectOfNoPoolIsOnlyWarnedAbout) {
  SceneObject* stray = SceneObject::Create("Stray", root);
  ObjectPool::ReturnObjectToPool(stray);
  EXPECT_TRUE(Logged("W: [ObjectPool] ReturnToPool: The gameObject Stray does not belong to any pool."));
  // The refused object keeps its parent and its active flag; the log line is the only effect.
  EXPECT_EQ(stray->Parent(), root);
  EXPECT_TRUE(stray->ActiveSelf());
}

TEST_F(ObjectPoolTest, CanvasGroupPoolParksVisiblyDeadCopiesThatStayActive) {
  SceneObject* icon = Build(R"({"name": "FlyCoin", "components": [{"type": "CanvasGroup"}]})");
  SceneObject* layer = SceneObject::Create("FlyLayer", root);  // an active parent: layout stays alive
  // In this mode parking works through the group's alpha and its two input flags, not through the
  // active flag, so the copy stays active in the hierarchy.
  ObjectPool pool(icon, 1, layer, ObjectPool::PoolBehaviour::CanvasGroup);
  SceneObject* copy = layer->Child(0);
  std::vector<CanvasGroup*> groups;
  copy->GetComponents(groups);
  ASSERT_EQ(groups.size(), 1u);  // its own group is used, not a second one
  EXPECT_EQ(copy->GetComponent<PoolObject>()->canvasGroup.Get(), groups[0]);
  EXPECT_TRUE(copy->ActiveInHierarchy());
  EXPECT_EQ(groups[0]->Alpha(), 0.f);
  EXPECT_FALSE(groups[0]->interactable);
  EXPECT_FALSE(groups[0]->blocksRaycasts);
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(copy)) << "a parked copy takes no touches";

  EXPECT_EQ(pool.GetObject(), copy);
  EXPECT_EQ(groups[0]->Alpha(), 1.f);
  EXPECT_TRUE(groups[0]->interactable);
  EXPECT_TRUE(groups[0]->blocksRaycasts);

  // A template without a group gets one on each copy.
  ObjectPool plain(tile, 1, layer, ObjectPool::PoolBehaviour::CanvasGroup);
  // The layer now holds copies of two pools, so this one is reached through its pool's list and
  // not by a child index.
  auto* added = plain.PoolObjects()[0]->Owner()->GetComponent<CanvasGroup>();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Alpha(), 0.f);
}

TEST_F(ObjectPoolTest, ReturnAllParksEverythingAndDestroyAllStartsOver) {
  ObjectPool pool(tile, 0, container);
  SceneObject* row = SceneObject::Create("Row", root);
  SceneObject* a = pool.GetObject(row);
  pool.GetObject(row);
  // The overload that takes the PoolObject component. It parks one copy ahead of the others, so
  // the call below meets both a parked copy and one in use.
  pool.ReturnObjectToPool(a->GetComponent<PoolObject>());
  pool.ReturnAllObjectsToPool();  // one was parked already: no harm
  EXPECT_EQ(row->ChildCount(), 0);
  EXPECT_EQ(container->ChildCount(), 2);
  EXPECT_EQ(pool.GetObject(row), a) << "the earliest-made comes first after parking them all";
  pool.ReturnAllObjectsToPool();

  pool.DestroyAllObjects();
  // The list is empty at once; the objects themselves are looked for only after a frame.
  EXPECT_TRUE(pool.PoolObjects().empty());
  Frames(1);
  EXPECT_EQ(container->ChildCount(), 0);
  bool instantiated = false;
  EXPECT_NE(pool.GetObject(instantiated), nullptr);
  EXPECT_TRUE(instantiated);
}

TEST_F(ObjectPoolTest, CopiesOutliveTheirPoolWithoutDanglingAndDestroyedCopiesAreSkipped) {
  SceneObject* row = SceneObject::Create("Row", root);
  SceneObject* kept = nullptr;
  {
    ObjectPool pool(tile, 2, container);
    // This is the copy that would be handed out first. The request below has to step over its dead
    // entry and give the second copy without making a new one, and the entry must be gone from the
    // list afterwards.
    SceneObject::Destroy(container->Child(0));  // destroyed behind the pool's back
    Frames(1);
    bool instantiated = true;
    kept = pool.GetObject(row, instantiated);
    EXPECT_FALSE(instantiated);
    EXPECT_EQ(pool.PoolObjects().size(), 1u);
  }
  // The pool ended with the block above while its copy lives on under the row. The copy must not
  // reach for the ended pool here, and is treated like an object that never had one.
  ObjectPool::ReturnObjectToPool(kept);
  EXPECT_TRUE(Logged("W: [ObjectPool] ReturnToPool: The gameObject Tile does not belong to any pool."));
  EXPECT_EQ(kept->Parent(), row);
}

}  // namespace
}  // namespace Tessera
