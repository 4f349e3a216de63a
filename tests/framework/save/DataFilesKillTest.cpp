// A child process keeps rewriting the preference store and the save file and is killed
// at random moments. Each file left behind must read back whole: every value of one
// generation, never a mix, a torn file or a file the game would set aside. The child
// writes the store first, so the save file is of the same generation or one behind.
// The files live in memory (/dev/shm where there is one): a kill leaves the same files on
// any file system, and waiting for the disk on a busy machine only made the test slow.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/save/SaveManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Tessera {
namespace {

using nlohmann::ordered_json;
using Engine::PlayerPrefs;

constexpr int KEYS = 12;
constexpr int ROUNDS = 300;
// A slow machine (sanitizers, a loaded CI box) runs fewer rounds instead of timing out.
constexpr auto TIME_BUDGET = std::chrono::seconds(40);
constexpr int MIN_ROUNDS = 30;

// Values of different lengths per generation, so a torn or mixed file cannot pass.
std::string ValueFor(int generation, int key) {
  return std::string(20 + (generation * 13 + key * 7) % 200, static_cast<char>('a' + (generation + key) % 26)) +
         "#" + std::to_string(generation);
}

class Progress : public ISaveable {
 public:
  int generation = 0;
  std::string SaveId() const override { return "progress"; }
  ordered_json Save() override {
    ordered_json values = ordered_json::array();
    for (int k = 0; k < KEYS; ++k) values.push_back(ValueFor(generation, k));
    return {{"generation", generation}, {"values", std::move(values)}};
  }
};

[[noreturn]] void WriteForever(const std::string& dir, int firstGeneration, int readyFd) {
  PlayerPrefs::Open(dir);
  Progress progress;
  progress.generation = firstGeneration;
  SaveManager* saves = Engine::SceneObject::Create("SaveManager")->AddComponent<SaveManager>();
  saves->Register(&progress);
  bool told = false;
  const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(30);  // never outlive the test
  while (std::chrono::steady_clock::now() < stop) {
    ++progress.generation;
    for (int k = 0; k < KEYS; ++k) PlayerPrefs::SetString("k" + std::to_string(k), ValueFor(progress.generation, k));
    PlayerPrefs::SetString("generation", std::to_string(progress.generation));
    if (!PlayerPrefs::Save() || !saves->Save()) _exit(3);
    if (!told) {
      const char c = 1;
      if (write(readyFd, &c, 1) != 1) _exit(4);
      told = true;
    }
  }
  _exit(0);
}

class DataFilesKillTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Resources::SetPersistentDataPath(dir.Path());
  }

  // Generation held by the store, or -1 (with a failure) when it is not one whole generation.
  int StoreGeneration() {
    PlayerPrefs::Open(dir.Path());
    const int generation = std::stoi(PlayerPrefs::GetString("generation", "-1"));
    for (int k = 0; k < KEYS; ++k) {
      if (PlayerPrefs::GetString("k" + std::to_string(k)) != ValueFor(generation, k)) {
        ADD_FAILURE() << "store key " << k << " is not from generation " << generation;
        return -1;
      }
    }
    EXPECT_EQ(PlayerPrefs::Keys().size(), static_cast<std::size_t>(KEYS + 1));
    PlayerPrefs::Close();
    return generation;
  }

  // Generation held by the save file, read as the game reads it.
  int SaveGeneration() {
    std::string error;
    auto text = Engine::Files::ReadAll(dir.File("save.txt"), &error);
    if (!text) {
      ADD_FAILURE() << error;
      return -1;
    }
    auto save = SaveManager::ParseSaveText(SaveManager::Scramble(*text), &error);
    if (!save || !save->contains("progress")) {
      ADD_FAILURE() << "the save file does not read back: " << error;
      return -1;
    }
    Progress expected;
    expected.generation = (*save)["progress"].value("generation", -1);
    EXPECT_EQ((*save)["progress"], expected.Save());
    return expected.generation;
  }

  TempDir dir{"/dev/shm"};
};

TEST_F(DataFilesKillTest, EveryFileLeftBehindHoldsTheOldOrTheNewContent) {
  std::random_device device;
  const unsigned seed = device();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Mostly inside the first few writes, where a kill is as likely mid-write as between.
  std::uniform_int_distribution<int> delayUs(0, 3000);

  int lastGeneration = 0;
  const auto started = std::chrono::steady_clock::now();
  int round = 0;
  for (; round < ROUNDS; ++round) {
    if (round >= MIN_ROUNDS && std::chrono::steady_clock::now() - started > TIME_BUDGET) break;
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      WriteForever(dir.Path(), lastGeneration, pipeFds[1]);
    }
    close(pipeFds[1]);
    char c = 0;
    const bool ready = read(pipeFds[0], &c, 1) == 1;
    close(pipeFds[0]);
    if (ready) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(ready) << "the writer failed before its first save, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with status " << status;

    const int store = StoreGeneration();
    const int save = SaveGeneration();
    ASSERT_GT(store, lastGeneration) << "a completed write was lost";
    ASSERT_TRUE(save == store || save == store - 1) << "store " << store << ", save " << save;
    lastGeneration = store;
  }
  std::printf("%d rounds of kills\n", round);
}

}  // namespace
}  // namespace Tessera
