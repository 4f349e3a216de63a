/*
 * Runs SoundManager from a scene node beside a SaveManager: kinds of sound are switched, sounds
 * are played and stopped, and the results are read from the playing and looping lists and from
 * child objects named "sound_" plus the id. StartRun and EndRun make and tear down one game run,
 * so a test can go through two runs and see what the second reads back from the save file. Frames
 * lets time pass, which ends one-shot sounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Program.h"
#include "engine/app/App.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/save/SaveManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "engine/gui/Button.h"
#include "ui/sound/ButtonSound.h"
#include "ui/sound/SoundManager.h"

namespace Tessera {
namespace {

using Type = SoundManager::SoundType;

// The sound list as the Main scene declares it.
const char* kSoundNode = R"({
  "name": "SoundManager",
  "components": [{"type": "SoundManager", "soundInfos": [
    {"id": "shape-selected", "audioClip": "Audio/shape-selected", "type": "SoundEffect"},
    {"id": "shape-placed", "audioClip": "Audio/shape-placed", "type": 0, "clipVolume": 0.8},
    {"id": "level-completed", "audioClip": "Audio/level-completed", "type": "SoundEffect"},
    {"id": "music", "audioClip": "Audio/background-tune", "type": "Music", "playAndLoopOnStart": true},
    {"id": "jingle", "audioClip": "Audio/level-completed", "type": "Music"}
  ]}]
})";

class SoundManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Desktop::RegisterAllTypes();  // the scene names the type
    Engine::Resources::SetContentRoot(QUILLET_SOURCE_DIR "/content");
    Engine::Resources::SetPersistentDataPath(dir.Path());
    // The save directory has to be set before this call creates the managers, so that the run
    // reads and writes save.txt in the test's own directory.
    StartRun();
  }
  // A game run: the save manager first, then the sound manager from its scene node.
  void StartRun() {
    Engine::SceneObject::Create("SaveManager")->AddComponent<SaveManager>();
    auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(kSoundNode));
    object = Engine::NodeTree::Build(doc, *doc, nullptr, "test");
    sounds = object->GetComponent<SoundManager>();
    // ASSERT macros return from the function they stand in, so this helper has to stay void.
    ASSERT_NE(sounds, nullptr);
    Frames(1);  // Start plays the start-looping music
  }
  void EndRun() {
    // The reverse of StartRun: the sound manager ends while the save manager still exists to take
    // its settings. Both go immediately, so a StartRun that follows does not meet the old pair.
    Engine::SceneObject::DestroyImmediate(object);
    Engine::SceneObject::DestroyImmediate(Engine::World::FindObject("SaveManager"));
  }
  int Children(const std::string& name) const {
    int n = 0;
    // Objects already marked for destruction are left out, so the count is right even before the
    // frame that removes them.
    for (auto* c : object->Children()) n += c->Name() == name && !c->IsDestroying();
    return n;
  }

  // Belongs to the fixture, so save.txt outlasts EndRun and is there for the next StartRun, while
  // another test gets a directory of its own.
  TempDir dir;
  Engine::SceneObject* object = nullptr;
  SoundManager* sounds = nullptr;
};

// Numbers that do not fit are refused as a whole instead of being cut to a type or volume.
TEST_F(SoundManagerTest, OutOfRangeTypeAndVolumeAreLoggedAndDefaulted) {
  // Stands alone, outside the scene: Configure by itself reads the list.
  SoundManager bad;
  bad.Configure(nlohmann::json::parse(R"({"soundInfos": [
      {"id": "a", "audioClip": "Audio/shape-placed", "type": 4294967297, "clipVolume": 1e300},
      {"id": "b", "audioClip": "Audio/shape-placed", "type": 1, "clipVolume": 0.5}]})"));
  // A bad field does not cost the entry its place; only that field falls back to its default.
  ASSERT_EQ(bad.SoundInfos().size(), 2u);
  // 4294967297 is 2^32 + 1. Cut to 32 bits it would be 1, which means Music, so SoundEffect shows
  // that the number was refused. In the same way 1e300 is beyond the range of float, and the
  // volume becomes 1.
  EXPECT_EQ(bad.SoundInfos()[0].type, Type::SoundEffect);
  EXPECT_FLOAT_EQ(bad.SoundInfos()[0].clipVolume, 1.f);
  EXPECT_TRUE(Logged("soundInfos[0] (a): \"type\" must be SoundEffect or Music"));
  EXPECT_TRUE(Logged("soundInfos[0] (a): \"clipVolume\" must be a number"));
  EXPECT_EQ(bad.SoundInfos()[1].type, Type::Music);
  EXPECT_FLOAT_EQ(bad.SoundInfos()[1].clipVolume, 0.5f);
}

TEST_F(SoundManagerTest, MusicSwitchedOffAndOnRestartsStartLoopingMusicOnce) {
  EXPECT_TRUE(sounds->IsMusicOn());  // no saved object: both on
  EXPECT_TRUE(sounds->IsSoundEffectsOn());
  ASSERT_EQ(sounds->LoopingAudioSources().size(), 1u);
  EXPECT_EQ(Children("sound_music"), 1);

  sounds->SetSoundTypeOnOff(Type::Music, false);
  // The list is empty right after the switch; the child object is checked a frame later.
  EXPECT_TRUE(sounds->LoopingAudioSources().empty());
  Frames(1);
  EXPECT_EQ(Children("sound_music"), 0);

  sounds->SetSoundTypeOnOff(Type::Music, true);
  sounds->SetSoundTypeOnOff(Type::Music, true);  // already on: no second copy
  Frames(1);
  // Restarting on each call, and not only on a change from off to on, would leave two sources
  // here.
  ASSERT_EQ(sounds->LoopingAudioSources().size(), 1u);
  EXPECT_EQ(sounds->LoopingAudioSources()[0].soundInfo->id, "music");
  EXPECT_EQ(Children("sound_music"), 1);
  EXPECT_EQ(Children("sound_jingle"), 0);  // music, but not a start-looping one
}

TEST_F(SoundManagerTest, WithEffectsOffNothingIsCreatedAndMusicPlaysOn) {
  sounds->SetSoundTypeOnOff(Type::SoundEffect, false);
  sounds->Play("shape-placed");
  EXPECT_TRUE(sounds->PlayingAudioSources().empty());
  EXPECT_EQ(Children("sound_shape-placed"), 0);
  EXPECT_EQ(sounds->LoopingAudioSources().size(), 1u);

  sounds->Play("no-such-sound");
  // The id is looked up before its kind can be held against the switches, so an unknown one is
  // reported even while effects are off.
  EXPECT_TRUE(Logged("E: [SoundManager] There is no Sound Info with the given id: no-such-sound"));
}

TEST_F(SoundManagerTest, TwoOneShotsRunSideBySideAndStopTogether) {
  sounds->Play("shape-placed");
  sounds->Play("shape-placed");
  sounds->Play("shape-selected");
  EXPECT_EQ(Children("sound_shape-placed"), 2);
  ASSERT_EQ(sounds->PlayingAudioSources().size(), 3u);
  // 0.8 is the clipVolume that the scene's list gives to "shape-placed".
  EXPECT_FLOAT_EQ(sounds->PlayingAudioSources()[0].audioSource->volume, 0.8f);

  sounds->Stop("shape-placed");
  ASSERT_EQ(sounds->PlayingAudioSources().size(), 1u);
  Frames(1);
  EXPECT_EQ(Children("sound_shape-placed"), 0);
  EXPECT_EQ(Children("sound_shape-selected"), 1);

  // Played out (0.12 s): removed and its object destroyed; the music never is.
  Frames(20);
  EXPECT_TRUE(sounds->PlayingAudioSources().empty());
  EXPECT_EQ(Children("sound_shape-selected"), 0);
  EXPECT_EQ(sounds->LoopingAudioSources().size(), 1u);

  // Stop by kind reaches looping sounds too.
  sounds->Play("level-completed", true, 0.f);
  // The effect started above loops beside the music. Stopping its kind must take it from the
  // looping list and spare the music.
  sounds->Stop(Type::SoundEffect);
  EXPECT_EQ(sounds->LoopingAudioSources().size(), 1u);
  EXPECT_EQ(sounds->LoopingAudioSources()[0].soundInfo->id, "music");
}

TEST_F(SoundManagerTest, SwitchesAreSavedInTheirSectionAndReadByTheNextRun) {
  sounds->SetSoundTypeOnOff(Type::Music, false);
  // Pausing makes the save manager write its file, so the saved text can be read while the run
  // goes on.
  Engine::App::SetPaused(true);
  auto text = Engine::Files::ReadAll(dir.File("save.txt"));
  ASSERT_TRUE(text);
  // Applied to the stored text, Scramble gives back the plain JSON.
  EXPECT_EQ(SaveManager::Scramble(*text),
            R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
  Engine::App::SetPaused(false);

  sounds->SetSoundTypeOnOff(Type::SoundEffect, false);  // written when the manager ends
  EndRun();
  StartRun();
  // Both switches are on when nothing is saved, so reading false here can only come from the file:
  // music from the first change, effects from the write at the end of the run.
  EXPECT_FALSE(sounds->IsMusicOn());
  EXPECT_FALSE(sounds->IsSoundEffectsOn());
  EXPECT_TRUE(sounds->LoopingAudioSources().empty());  // music off: it does not start
}

TEST_F(SoundManagerTest, ButtonSoundPlaysItsSoundOnClicksOnlyWhenAManagerExists) {
  // This local hides the fixture's member of the same name. EndRun still destroys the member, so
  // the button is alive for the second press.
  Engine::SceneObject* object = Engine::SceneObject::Create("Button");
  auto* button = object->AddComponent<Engine::Button>();
  auto* sound = object->AddComponent<ButtonSound>();
  sound->soundId = "shape-selected";
  button->Press();
  EXPECT_EQ(Children("sound_shape-selected"), 1);

  EndRun();
  // Counted after EndRun, so that lines logged during the shutdown do not matter.
  const std::size_t lines = LogLines().size();
  button->Press();
  EXPECT_EQ(LogLines().size(), lines);  // nothing played, nothing logged
}

}  // namespace
}  // namespace Tessera
