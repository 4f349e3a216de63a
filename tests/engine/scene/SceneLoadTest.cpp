/*
 * Writes scene and template JSON into a temporary content root, loads it and checks the resulting
 * objects and log messages. SceneManager builds whole scenes and NodeTree builds single templates;
 * both turn component entries into registered types such as Counter, which records its settings
 * and what it saw when it woke. Bad input is tested at several levels: a wrong field costs only
 * that field, an unknown component is logged, and an unreadable or far too deep document is
 * refused whole. The last test covers messages posted to objects by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/MessageQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

class Counter : public Component {
 public:
  int start = 0;
  std::string label;
  bool woke = false;
  // Stays -1 until Awake runs, so an object that never woke differs from one that woke without
  // children.
  int childrenSeenAtAwake = -1;
  void Configure(const nlohmann::json& j) override {
    // The fallback covers a missing key only; value() throws when the key is there with a type
    // that can't be converted.
    start = j.value("start", 0);
    label = j.value("label", std::string());
  }

 protected:
  void Awake() override {
    woke = true;
    childrenSeenAtAwake = Owner()->ChildCount();
  }
};

class Receiver : public Component {
 public:
  // Set by the test after AddComponent returns, by which time Awake has already registered the
  // handler. The handler therefore reads it through this on each delivery and copes with null.
  std::vector<std::string>* log = nullptr;
 protected:
  void Awake() override {
    MessageQueue::RegisterHandler(this, "Response", [this](const std::string& p) {
      if (log) log->push_back(Owner()->Name() + ":" + p);
    });
  }
};

class SceneLoadTest : public EngineFixture {
 protected:
  // The content root changes with every test, so the template cache is cleared too; a tree kept
  // from an earlier test could otherwise answer for the same path.
  void SetUp() override {
    EngineFixture::SetUp();
    Resources::SetContentRoot(dir.Path());
    NodeTree::ClearCache();
    Files::CreateDirectories(dir.File("Scenes"));
    Files::CreateDirectories(dir.File("UI"));
    ComponentRegistry::Register<Counter>("Counter");
  }
  // ASSERT_TRUE needs a void function and returns only from this helper: after a failed write the
  // test is marked as failed but carries on.
  void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(Files::WriteAtomic(dir.File(path), text)); }
  TempDir dir;
};

TEST_F(SceneLoadTest, LoadReplacesTheSceneButKeepsSurvivors) {
  Write("Scenes/A.json", R"({"objects": [
      {"name": "Keeper", "dontDestroyOnLoad": true, "components": [{"type": "Counter", "start": 7}]},
      {"name": "Local", "components": [{"type": "Counter"}]}]})");
  Write("Scenes/B.json", R"({"objects": [{"name": "Fresh"}]})");
  ASSERT_TRUE(SceneManager::LoadSceneImmediate("A"));
  Ref<SceneObject> keeper = World::FindObject("Keeper");
  Ref<SceneObject> local = World::FindObject("Local");
  ASSERT_TRUE(keeper && local);
  EXPECT_EQ(keeper->GetComponent<Counter>()->start, 7);

  // Unlike LoadSceneImmediate, this only asks for the change, and the old scene stays whole until
  // the frame ends.
  SceneManager::LoadScene("B");
  EXPECT_TRUE(local);  // replaced only at the end of the frame
  Frames(1);
  EXPECT_FALSE(local);
  EXPECT_TRUE(keeper);
  EXPECT_NE(World::FindObject("Fresh"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(SceneLoadTest, MissingOrBrokenSceneFailsWithoutTouchingTheCurrentOne) {
  // Cut off in the middle of the array, so it fails in parsing, while "Nope" below fails because
  // it has no file. Both must leave "Existing" alone.
  Write("Scenes/Broken.json", "{\"objects\": [");
  SceneObject::Create("Existing");
  EXPECT_FALSE(SceneManager::LoadSceneImmediate("Broken"));
  EXPECT_FALSE(SceneManager::LoadSceneImmediate("Nope"));
  EXPECT_NE(World::FindObject("Existing"), nullptr);
  EXPECT_TRUE(Logged("Scene 'Broken' couldn't be loaded"));
  EXPECT_TRUE(Logged("Scene 'Nope' couldn't be loaded"));
}

TEST_F(SceneLoadTest, TemplatesWakeOnlyOnceTheWholeTreeExistsAndEmbedOthers) {
  Write("UI/Item.json", R"({"name": "Item", "rect": {"sizeDelta": [10, 20]}, "children": [{"name": "Label"}]})");
  // The third child embeds UI/Item under another name and adds a position of its own.
  Write("UI/Panel.json", R"({"name": "Panel", "components": [{"type": "Counter", "label": "p"}],
      "children": [{"name": "A"}, {"name": "B", "active": false},
                   {"template": "UI/Item", "name": "Embedded", "rect": {"anchoredPosition": [5, 6]}}]})");
  SceneObject* panel = NodeTree::Instantiate("UI/Panel", nullptr);
  ASSERT_NE(panel, nullptr);
  auto* counter = panel->GetComponent<Counter>();
  EXPECT_TRUE(counter->woke);
  // A, B and Embedded were all attached before the panel's Awake; the inactive B counts as well.
  EXPECT_EQ(counter->childrenSeenAtAwake, 3);
  EXPECT_FALSE(panel->Find("B")->ActiveSelf());
  SceneObject* embedded = panel->Find("Embedded");
  ASSERT_NE(embedded, nullptr);
  EXPECT_NE(embedded->Find("Label"), nullptr);
  // The template's size survives although the embedding node has a rect too: the two are merged
  // field by field, giving size 10 x 20 from Item and position 5, 6 from Panel.
  EXPECT_EQ(embedded->Rect().SizeDelta(), Vector2(10, 20));
  EXPECT_EQ(embedded->Rect().AnchoredPosition(), Vector2(5, 6));

  SceneObject* copy = NodeTree::Clone(panel, nullptr);
  ASSERT_NE(copy, nullptr);
  // The copy includes what came from the embedded template, and the component keeps its configured
  // label.
  EXPECT_NE(copy->Find("Embedded/Label"), nullptr);
  EXPECT_EQ(copy->GetComponent<Counter>()->label, "p");
}

TEST_F(SceneLoadTest, UnknownComponentAndBadTemplateAreLoggedNotFatal) {
  Write("UI/Odd.json", R"({"name": "Odd", "components": [{"type": "NoSuchThing"}, {"nope": 1}]})");
  SceneObject* odd = NodeTree::Instantiate("UI/Odd", nullptr);
  // Neither bad component entry stops the object itself from being built; only a missing template
  // gives null.
  ASSERT_NE(odd, nullptr);
  EXPECT_TRUE(Logged("unknown component type \"NoSuchThing\""));
  EXPECT_TRUE(Logged("has no \"type\""));
  EXPECT_EQ(NodeTree::Instantiate("UI/Missing", nullptr), nullptr);
  EXPECT_TRUE(Logged("resource not found: \"UI/Missing\""));
}

// Fields of the wrong type once threw out of the builder and ended the game.
TEST_F(SceneLoadTest, FieldsOfTheWrongTypeWarnAndKeepTheirDefault) {
  struct Case {
    const char* scene;
    // A slash leads to a child: "P/Node" means the child "Node" of the root object "P". "Node" is
    // the name given when the name field can't be used.
    const char* object;  // the object that must exist afterwards
    const char* warning;
  };
  // The pivot value 1e300 is a valid JSON number but too large for a float, so it is refused like
  // a value of the wrong type.
  const Case cases[] = {
      {R"({"objects": [{"name": 1}]})", "Node", "field \"name\" should be a string"},
      {R"({"objects": [{"name": "K", "dontDestroyOnLoad": 1}]})", "K", "field \"dontDestroyOnLoad\" should be true or false"},
      {R"({"objects": [{"name": "A", "active": "no"}]})", "A", "field \"active\" should be true or false"},
      {R"({"objects": [{"name": "T", "template": 5}]})", "T", "field \"template\" should be a string"},
      {R"({"objects": [{"name": "R", "rect": {"sizeDelta": "big", "pivot": [1e300, 0]}}]})", "R",
       "field \"pivot\" should be [x, y]"},
      {R"({"objects": [{"name": "S", "rect": {"localScale": [1, "x"]}}]})", "S", "field \"localScale\""},
      {R"({"objects": [{"name": "P", "children": [{"name": [1], "active": 0}]}]})", "P/Node",
       "field \"active\" should be true or false"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Each case gets its own scene name, so the last check of the loop ties the log to this case
    // even where two cases expect the same warning.
    const std::string name = "Odd" + std::to_string(++n);
    Write("Scenes/" + name + ".json", c.scene);
    ASSERT_TRUE(SceneManager::LoadSceneImmediate(name));
    // Without a slash find returns npos, and substr(0, npos) is the whole name; "P/Node" gives
    // "P", and the child is looked up below.
    SceneObject* o = World::FindObject(std::string(c.object).substr(0, std::string(c.object).find('/')));
    ASSERT_NE(o, nullptr);
    if (std::string(c.object).find('/') != std::string::npos) {
      ASSERT_NE(o->Find(std::string(c.object).substr(std::string(c.object).find('/') + 1)), nullptr);
    }
    // Holds for the case with "active": "no" as well: the wrong value is ignored and the default,
    // active, stays.
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_TRUE(Logged(c.warning));
    EXPECT_TRUE(Logged("scene \"" + name + "\"") || Logged("template \"Scenes/" + name + "\""));
  }
  // Wrong values left the defaults in place.
  SceneObject* r = World::FindObject("R");
  // R came from the fifth of seven scenes, and the two loads after it removed it.
  ASSERT_EQ(r, nullptr);  // replaced by the later scenes
  Write("Scenes/Rect.json", R"({"objects": [{"name": "R", "rect": {"sizeDelta": "big", "pivot": [1e300, 0]}}]})");
  ASSERT_TRUE(SceneManager::LoadSceneImmediate("Rect"));
  r = World::FindObject("R");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Rect().Pivot(), Vector2(0.5f, 0.5f));
  Write("Scenes/Keep.json", R"({"objects": [{"name": "K", "dontDestroyOnLoad": 1}]})");
  ASSERT_TRUE(SceneManager::LoadSceneImmediate("Keep"));
  Ref<SceneObject> k = World::FindObject("K");
  ASSERT_TRUE(SceneManager::LoadSceneImmediate("Rect"));
  // The number 1 is not taken as true, so K went when the next scene loaded.
  EXPECT_FALSE(k);  // not kept alive by a field that was not true
}

TEST_F(SceneLoadTest, DeepNestingIsRefusedWithAClearError) {
  // Children deeper than the builder allows: the tree is cut there, the rest stands.
  std::string deep;
  // Builds 100 nested nodes with one leaf inside, 101 levels if nothing were cut.
  for (int i = 0; i < 100; ++i) deep += R"({"name": "L", "children": [)";
  deep += R"({"name": "Leaf"})";
  for (int i = 0; i < 100; ++i) deep += "]}";
  Write("UI/Deep.json", deep);
  SceneObject* root = NodeTree::Instantiate("UI/Deep", nullptr);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(Logged("children nest deeper than"));
  // Counts the root as level 1 and follows the first child down. The bounds leave the exact limit
  // open: the tree must be cut, but not close to the root.
  int levels = 1;
  for (SceneObject* o = root; o->ChildCount() > 0; o = o->Children()[0]) ++levels;
  EXPECT_GT(levels, 10);
  EXPECT_LT(levels, 100);

  // A document far deeper than any node tree (a stack overflow once) is refused whole.
  std::string arrays(50000, '[');
  arrays += std::string(50000, ']');
  Write("UI/Arrays.json", R"({"name": "A", "components": [{"type": "Counter", "label": )" + arrays + "}]}");
  EXPECT_EQ(NodeTree::Instantiate("UI/Arrays", nullptr), nullptr);
  EXPECT_TRUE(Logged("\"UI/Arrays\" nests deeper than"));
  std::string children;
  // Each round opens an object and an array, so this nests 40000 levels; the innermost array is
  // empty.
  for (int i = 0; i < 20000; ++i) children += R"({"children": [)";
  for (int i = 0; i < 20000; ++i) children += "]}";
  Write("Scenes/Deep.json", R"({"objects": [)" + children + "]}");
  EXPECT_FALSE(SceneManager::LoadSceneImmediate("Deep"));
  EXPECT_TRUE(Logged("Scene 'Deep' couldn't be loaded: \"Scenes/Deep\" nests deeper than"));
}

TEST_F(SceneLoadTest, MessagesArriveInPostingOrderBetweenFrames) {
  std::vector<std::string> log;
  for (const char* name : {"HostA", "HostB"}) {
    auto* r = SceneObject::Create(name)->AddComponent<Receiver>();
    r->log = &log;
  }
  MessageQueue::Post("HostB", "Response", "1");
  MessageQueue::Post("HostA", "Response", "2");
  MessageQueue::Post("HostB", "Response", "3");
  MessageQueue::Post("Nobody", "Response", "4");
  EXPECT_TRUE(log.empty());  // nothing is delivered inside Post
  Frames(1);
  // Posting order holds across receivers: HostB's two messages are not grouped but stay on either
  // side of HostA's.
  EXPECT_EQ(log, (std::vector<std::string>{"HostB:1", "HostA:2", "HostB:3"}));
  EXPECT_TRUE(Logged("message Response to 'Nobody' has no receiver"));
}

}  // namespace
}  // namespace Engine
