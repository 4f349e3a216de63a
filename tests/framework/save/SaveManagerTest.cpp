/*
 * Runs a save manager against a save file in a temporary directory. Sections register with the
 * manager, a pause, a direct save or the manager's destruction writes them out, and the result is
 * checked either as unscrambled text or by loading a section back. Loading after a restart goes
 * through a new manager, so the value has to come from disk. The sections are stack objects or
 * scene components, while the managers belong to scene objects, so the order in which they leave
 * matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/App.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/save/SaveManager.h"
#include "framework/save/Utilities.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Tessera {
namespace {

using nlohmann::ordered_json;

// A saveable with a settable section.
class Section : public ISaveable {
 public:
  // Both arguments are moved into members in declaration order, value first and id second. The
  // value stays public so that a test can change it between two saves.
  Section(std::string id, ordered_json value) : m_value(std::move(value)), m_id(std::move(id)) {}
  std::string SaveId() const override { return m_id; }
  ordered_json Save() override { return m_value; }
  ordered_json m_value;

 private:
  std::string m_id;
};

// A saveable scene component that leaves the save the way the game's owners do.
class SavedCounter : public Engine::Component, public ISaveable {
 public:
  int count = 0;
  std::string SaveId() const override { return "counter"; }
  // The nested braces make an object, not an array, because the inner pair starts with a string:
  // count 7 gives {"count":7}.
  ordered_json Save() override { return {{"count", count}}; }

 protected:
  // Registers only when a manager already exists, so a test has to create the manager before it
  // adds this component.
  void Awake() override {
    if (auto* manager = SaveManager::Instance()) manager->Register(this);
  }
  // Goes through the static call because the component keeps no manager pointer, and the manager
  // may be destroyed before it.
  void OnDestroy() override { SaveManager::UnregisterFromInstance(this); }
};

class SaveManagerTest : public EngineFixture {
 protected:
  // The data path is set before the manager is created, so that the path it logs and writes to
  // lies in the temporary directory.
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Resources::SetPersistentDataPath(dir.Path());
    manager = NewManager();
  }
  SaveManager* NewManager() {
    return Engine::SceneObject::Create("SaveManager")->AddComponent<SaveManager>();
  }
  // A new run: the old manager is gone, a new one knows nothing of the file yet.
  void Restart() {
    // Destruction must be immediate: it writes the last save and removes the old manager before
    // the new one appears. Otherwise the two would exist side by side.
    Engine::SceneObject::DestroyImmediate(manager->Owner());
    manager = NewManager();
  }
  // Scrambling is its own inverse, so the call that hides the text also reveals it. A missing file
  // gives a marker that equals no expected JSON, and the comparison then fails with a readable
  // message.
  std::string FileJson() const {
    auto text = Engine::Files::ReadAll(dir.File("save.txt"));
    return text ? SaveManager::Scramble(*text) : std::string("<no file>");
  }

  TempDir dir;
  SaveManager* manager = nullptr;
};

TEST_F(SaveManagerTest, TwoSaveablesRoundTripThroughAPauseAndANewRun) {
  Frames(1);
  EXPECT_TRUE(Logged("I: Save file path: " + dir.Path() + "/save.txt"));
  EXPECT_EQ(manager->LoadSave("game"), std::nullopt);  // fresh install

  Section game("game", {{"level", 3}, {"cells", "0,1;2,3"}});
  Section sound("sound_manager", {{"is_music_on", false}, {"is_sound_effects_on", true}});
  manager->Register(&game);
  manager->Register(&sound);
  // The pause is what triggers the write here. Sections appear in the order they were registered,
  // so game comes before sound_manager in the expected text.
  Engine::App::SetPaused(true);
  const std::string first = FileJson();
  EXPECT_EQ(
      first,
      R"({"game":{"level":3,"cells":"0,1;2,3"},"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
  // The file itself is scrambled, not readable JSON.
  EXPECT_TRUE(
      ordered_json::parse(*Engine::Files::ReadAll(dir.File("save.txt")), nullptr, false).is_discarded());

  // Nothing loaded before the file existed, so this reads the new file.
  EXPECT_EQ(manager->LoadSave(sound), sound.m_value);
  Engine::App::SetPaused(false);  // resuming does not save
  Engine::App::SetPaused(true);
  EXPECT_EQ(FileJson(), first);

  // The manager saves once more when Restart() destroys it. Unregistering first keeps each
  // section's last state in that save without the manager touching the stack objects again.
  manager->Unregister(&game);
  manager->Unregister(&sound);
  Restart();
  EXPECT_EQ(manager->LoadSave("game"), game.m_value);
  // A section absent from a valid file reads as none, just like a missing file.
  EXPECT_EQ(manager->LoadSave("currency_manager"), std::nullopt);
}

TEST_F(SaveManagerTest, DuplicateSaveIdsFailTheSaveAndKeepTheOldFile) {
  Section a("game", {{"level", 1}});
  manager->Register(&a);
  ASSERT_TRUE(manager->Save());
  const std::string before = FileJson();

  // The live value now differs from the file, so a write that should have been refused would show:
  // the file must still say 1, neither 2 nor 99.
  a.m_value = {{"level", 2}};
  Section b("game", {{"level", 99}});
  manager->Register(&b);
  EXPECT_FALSE(manager->Save());
  EXPECT_TRUE(Logged("E: [SaveManager] Save failed: two saveables use the save id \"game\""));
  EXPECT_EQ(FileJson(), before);
  manager->Unregister(&b);
}

TEST_F(SaveManagerTest, FileThatDoesNotParseReadsAsNoneAndIsReplacedByTheNextSave) {
  // The text is scrambled properly but cut off after "level", so reading and unscrambling succeed
  // and only the JSON parse fails.
  ASSERT_TRUE(
      Engine::Files::WriteAtomic(dir.File("save.txt"), SaveManager::Scramble("{\"game\": {\"level\"")));
  EXPECT_EQ(manager->LoadSave("game"), std::nullopt);
  EXPECT_TRUE(Logged("is not a save file"));

  Section game("game", {{"level", 4}});
  manager->Register(&game);
  ASSERT_TRUE(manager->Save());
  EXPECT_EQ(manager->LoadSave("game"), game.m_value);  // the broken read kept nothing, so it reads again
  manager->Unregister(&game);
}

TEST_F(SaveManagerTest, StampWithQuotesAndBackslashesSurvivesSaveAndLoad) {
  // The quotes and backslashes would end or alter the string if written unescaped, both as a plain
  // member and inside an array.
  Section game("game", {{"stamp", "5/1 \"noon\" C:\\levels\\3"}, {"done", ordered_json::array({"a\"b"})}});
  Section sound("sound_manager", {{"is_music_on", true}});
  manager->Register(&game);
  manager->Register(&sound);
  ASSERT_TRUE(manager->Save());
  manager->Unregister(&game);
  manager->Unregister(&sound);
  Restart();
  EXPECT_EQ(manager->LoadSave("game"), game.m_value);
  EXPECT_EQ(manager->LoadSave("sound_manager"), sound.m_value);  // the rest of the file is intact too
}

TEST_F(SaveManagerTest, SaveableDestroyedFirstStillHasItsLastStateWrittenAtShutdown) {
  auto* owner = Engine::SceneObject::Create("Counter");
  owner->AddComponent<SavedCounter>()->count = 7;
  // This destruction takes effect during the next frame, which runs OnDestroy and unregisters the
  // counter. The manager keeps its section, so the pause below still writes 7 with no live owner.
  Engine::SceneObject::Destroy(owner);
  Frames(1);
  Engine::App::SetPaused(true);
  EXPECT_EQ(FileJson(), R"({"counter":{"count":7}})");

  // A new owner of the section takes over from the kept state instead of clashing with it.
  auto* again = Engine::SceneObject::Create("Counter")->AddComponent<SavedCounter>();
  again->count = 8;
  Engine::App::SetPaused(false);
  Engine::App::SetPaused(true);
  EXPECT_EQ(FileJson(), R"({"counter":{"count":8}})");
  // Only the new counter is counted; the state kept from the destroyed one does not add a second
  // entry.
  EXPECT_EQ(manager->SaveableCount(), 1u);

  // The manager's own destruction saves too.
  again->count = 9;
  // The count became 9 after the last pause, so only the save made during destruction can put it
  // in the file. The manager pointer must not be used after this.
  Engine::SceneObject::DestroyImmediate(manager->Owner());
  EXPECT_EQ(FileJson(), R"({"counter":{"count":9}})");
}

// The stray manager has no sections, so any save of its own would drop level 5 from the file. Both
// occasions for saving are tried, a pause and its destruction.
TEST_F(SaveManagerTest, SecondManagerNeverOverwritesTheSave) {
  Section game("game", {{"level", 5}});
  manager->Register(&game);
  SaveManager* stray = NewManager();
  Engine::App::SetPaused(true);
  Engine::SceneObject::DestroyImmediate(stray->Owner());
  EXPECT_EQ(FileJson(), R"({"game":{"level":5}})");
  manager->Unregister(&game);
}

}  // namespace
}  // namespace Tessera
