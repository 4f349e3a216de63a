/*
 * Checks a component type that keeps one instance: the first one added takes the place, a later
 * one only logs a warning, and reading with none set warns and gives null. Once the holder is
 * destroyed the place is free again.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "framework/models/SingletonComponent.h"
#include "support/EngineFixture.h"

namespace Tessera {
namespace {

class AudioBoss : public SingletonComponent<AudioBoss> {};

class SingletonComponentTest : public EngineFixture {};

TEST_F(SingletonComponentTest, SecondObjectWarnsAndTheFirstStaysTheInstance) {
  auto* first = Engine::SceneObject::Create("First")->AddComponent<AudioBoss>();
  EXPECT_TRUE(AudioBoss::Exists());
  auto* second = Engine::SceneObject::Create("Second")->AddComponent<AudioBoss>();
  EXPECT_TRUE(Logged("W: [SingletonComponent] Instance already set for type AudioBoss"));
  EXPECT_EQ(AudioBoss::Instance(), first);
  EXPECT_TRUE(first->IsInitialized());
  // The second component never took the instance's place, so it was not initialized either.
  EXPECT_FALSE(second->IsInitialized());
  EXPECT_NE(second->Owner(), nullptr);  // the newcomer stays alive
}

TEST_F(SingletonComponentTest, MissingInstanceWarnsWithTheTypeNameAndDestroyedOneReadsUnset) {
  // Nothing has been added in this test yet, so an instance left over from another test would show
  // here.
  EXPECT_EQ(AudioBoss::Instance(), nullptr);
  EXPECT_TRUE(Logged("W: [SingletonComponent] Returning null instance for component of type AudioBoss."));

  auto* object = Engine::SceneObject::Create("Boss");
  object->AddComponent<AudioBoss>();
  Engine::SceneObject::Destroy(object);
  Frames(1);
  EXPECT_FALSE(AudioBoss::Exists());  // a weak record, never a dangling one
  auto* replacement = Engine::SceneObject::Create("Boss2")->AddComponent<AudioBoss>();
  EXPECT_EQ(AudioBoss::Instance(), replacement);
}

}  // namespace
}  // namespace Tessera
