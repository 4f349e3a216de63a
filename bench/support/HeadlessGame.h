// A headless game for a benchmark: the engine up with SDL's dummy sound (a phone's audio
// device is not what is measured), the log off stderr, the content found as the program
// finds it, a fresh player in a scratch data folder, the game's types registered and one
// scene loaded. Shut down and removed again when it goes.
#pragma once
#include <string>

namespace Bench {

class HeadlessGame {
 public:
  // tag names the scratch folder, so benchmarks of one program do not share it.
  HeadlessGame(const char* scene, int width, int height, const std::string& tag);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  const std::string& DataDir() const { return m_dataDir; }

 private:
  std::string m_dataDir;
};

}  // namespace Bench
