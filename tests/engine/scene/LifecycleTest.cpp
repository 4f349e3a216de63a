/*
 * Checks when component callbacks run and in which order, by having a component append
 * "tag.Callback" to one global list that the tests compare with the expected sequence. Creating
 * objects and switching them on or off acts at once, while Start, Update and the real destruction
 * happen inside Frames. Tests therefore often run a frame to get the first Start out of the way,
 * clear the list, act, and compare what was added. The later tests cover object references, path
 * lookup, type search and sibling order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

namespace Engine {
namespace {

// Shared by all Tracers, so entries of different objects keep their relative order. The fixture
// empties it before each test.
std::vector<std::string> g_calls;

class Tracer : public Component {
 public:
  explicit Tracer(std::string t = "t") : tag(std::move(t)) {}
  std::string tag;
  // Optional actions run inside Update, to test mutation during iteration.
  std::vector<SceneObject*> destroyOnUpdate;
  // Used for one Update and then reset to null; otherwise a new object would appear every frame.
  SceneObject* spawnUnder = nullptr;

 protected:
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override {
    g_calls.push_back(tag + ".Update");
    for (SceneObject* o : destroyOnUpdate) SceneObject::Destroy(o);
    // The objects are gone after this frame, so their pointers must not be used by the next
    // Update.
    destroyOnUpdate.clear();
    if (spawnUnder) {
      SceneObject::Create("spawned", spawnUnder)->AddComponent<Tracer>("spawned");
      spawnUnder = nullptr;
    }
  }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_calls.clear();
  }
  // Object and tracer get the same name, so a log entry tells which object it came from.
  Tracer* Make(const std::string& tag, SceneObject* parent = nullptr) {
    return SceneObject::Create(tag, parent)->AddComponent<Tracer>(tag);
  }
};

TEST_F(LifecycleTest, CallbacksInOrderAndStartBeforeFirstUpdate) {
  auto* a = SceneObject::Create("a")->AddComponent<Tracer>();
  // Awake and OnEnable have already run when AddComponent returns; Start waits for the first
  // frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
  Frames(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake", "t.OnEnable", "t.Start", "t.Update", "t.Update"}));
  g_calls.clear();
  a->SetEnabled(false);
  Frames(1);
  a->Owner()->SetActive(false);  // already disabled: no second OnDisable
  SceneObject::Destroy(a->Owner());
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"t.OnDisable", "t.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  SceneObject* parent = SceneObject::Create("p");
  parent->SetActive(false);
  // The child is active itself, but its parent is not, so adding the component calls nothing yet.
  auto* child = Make("c", parent);
  Frames(1);
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
  EXPECT_TRUE(child->IsActiveAndEnabled());
  // A destroyed object that never woke gets no OnDestroy.
  g_calls.clear();
  SceneObject* sleeper = SceneObject::Create("s");
  sleeper->SetActive(false);
  sleeper->AddComponent<Tracer>("s");
  SceneObject::Destroy(sleeper);
  Frames(1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s.OnDestroy"), 0);
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredAndSafe) {
  auto* first = Make("first");
  auto* second = Make("second");
  auto* third = Make("third");
  // Gets Awake, OnEnable and Start out of the way, so the list below holds only the frame under
  // test.
  Frames(1);
  g_calls.clear();
  Ref<SceneObject> secondRef = second->Owner();
  // first destroys second and third while the update pass is running over them.
  first->destroyOnUpdate = {second->Owner(), third->Owner()};
  Frames(1);
  // Destruction waits for the end of the frame, so both still updated this frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Update", "second.Update", "third.Update", "second.OnDisable",
                                               "second.OnDestroy", "third.OnDisable", "third.OnDestroy"}));
  EXPECT_FALSE(secondRef);
  g_calls.clear();
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Update"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  auto* a = Make("a");
  Frames(1);
  g_calls.clear();
  a->spawnUnder = a->Owner();
  Frames(1);
  // The new object wakes inside a's Update, right after that entry is logged, but gets neither
  // Start nor Update in the same frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "spawned.Awake", "spawned.OnEnable"}));
  g_calls.clear();
  Frames(1);
  // Pending Starts run before any Update of the frame, which is why spawned.Start comes ahead of
  // a.Update although a is older.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"spawned.Start", "a.Update", "spawned.Update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesDescendantsButKeepsTheirOwnFlag) {
  auto* root = Make("root");
  auto* child = Make("child", root->Owner());
  auto* hidden = Make("hidden", root->Owner());
  hidden->Owner()->SetActive(false);
  Frames(1);
  g_calls.clear();
  root->Owner()->SetActive(false);
  // The parent is told before its child. "hidden" is missing because it was already off and had
  // its OnDisable earlier.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"root.OnDisable", "child.OnDisable"}));
  EXPECT_TRUE(child->Owner()->ActiveSelf());
  EXPECT_FALSE(child->Owner()->ActiveInHierarchy());
  g_calls.clear();
  root->Owner()->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"root.OnEnable", "child.OnEnable"}));
  // Its own flag is still false, so switching the parent on again doesn't bring it back.
  EXPECT_FALSE(hidden->Owner()->ActiveInHierarchy());
}

TEST_F(LifecycleTest, RefsEmptyAfterDestroyAndFindHonoursPaths) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* a = SceneObject::Create("GameUIArea", root);
  SceneObject* b = SceneObject::Create("BtnLayout", a);
  b->SetActive(false);
  // The path starts below the object searched from, so "Root" is left out; Path() includes it.
  EXPECT_EQ(root->Find("GameUIArea/BtnLayout"), b);  // inactive nodes are found too
  EXPECT_EQ(root->Find("GameUIArea/Missing"), nullptr);
  EXPECT_EQ(b->Path(), "Root/GameUIArea/BtnLayout");
  Ref<SceneObject> ref = b;
  SceneObject::Destroy(a);
  EXPECT_TRUE(ref);
  Frames(1);
  // b was never destroyed by name: it goes along with its parent a, and the reference to it
  // empties at the end of the frame.
  EXPECT_FALSE(ref);
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveAndDisabled) {
  auto* off = Make("off");
  off->Owner()->SetActive(false);
  auto* disabled = Make("disabled");
  disabled->SetEnabled(false);
  auto* on = Make("on");
  // The two unsuitable objects were created first, so a search that ignored either flag could
  // return one of them.
  EXPECT_EQ(World::FindObjectOfType<Tracer>(), on);
}

TEST_F(LifecycleTest, SiblingOrder) {
  SceneObject* p = SceneObject::Create("p");
  SceneObject* a = SceneObject::Create("a", p);
  SceneObject* b = SceneObject::Create("b", p);
  SceneObject* c = SceneObject::Create("c", p);
  a->SetAsLastSibling();
  EXPECT_EQ(p->Children(), (std::vector<SceneObject*>{b, c, a}));
  // The index counts in the list without a: b and c remain, and a goes in between them.
  a->SetSiblingIndex(1);
  EXPECT_EQ(p->Children(), (std::vector<SceneObject*>{b, a, c}));
  c->SetParent(a);
  EXPECT_EQ(p->Children(), (std::vector<SceneObject*>{b, a}));
  EXPECT_EQ(c->Parent(), a);
  // c is under a and a is under p, so p would become its own ancestor.
  p->SetParent(c);  // would make a cycle: refused
  EXPECT_EQ(p->Parent(), nullptr);
}

}  // namespace
}  // namespace Engine
