/*
 * Runs the synth tool into a temporary folder and compares its WAV files, sample by sample, with
 * the ones in the content folder. A sound passes when it has the same length and no sample differs
 * by more than 2.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/TempDir.h"

namespace {

// Owns the buffer SDL allocates for a WAV file. A failed load leaves data null, which the test
// checks before reading samples and which SDL_FreeWAV accepts.
struct Wav {
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  explicit Wav(const std::string& path) {
    if (!SDL_LoadWAV(path.c_str(), &format, &data, &bytes)) data = nullptr;
  }
  ~Wav() { SDL_FreeWAV(data); }
  const Sint16* Samples() const { return reinterpret_cast<const Sint16*>(data); }
  // Samples are 16 bits wide, hence two bytes for each.
  std::size_t Count() const { return bytes / 2; }
};

// The committed sounds are what the tool makes (up to rounding of the maths library).
TEST(AudioSynthTest, CommittedSoundsAreTheToolsOutput) {
  TempDir dir;
  const std::string command =
      std::string(QUILLET_BIN_DIR) + "/tessera-tool audio synth " + dir.Path() + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* name :
       {"shape-selected", "shape-placed", "level-completed", "button-click", "background-tune"}) {
    SCOPED_TRACE(name);
    Wav fresh(dir.File(std::string(name) + ".wav"));
    Wav committed(std::string(QUILLET_SOURCE_DIR) + "/content/Audio/" + name + ".wav");
    ASSERT_NE(fresh.data, nullptr) << SDL_GetError();
    ASSERT_NE(committed.data, nullptr) << SDL_GetError();
    EXPECT_EQ(fresh.format.format, AUDIO_S16LSB);
    EXPECT_EQ(fresh.format.channels, 1);
    EXPECT_EQ(fresh.format.freq, 22050);
    // Equal lengths are required before the loop, which uses one index for both buffers.
    ASSERT_EQ(fresh.Count(), committed.Count());
    int worst = 0;
    for (std::size_t i = 0; i < fresh.Count(); ++i)
      worst = std::max(worst, std::abs(fresh.Samples()[i] - committed.Samples()[i]));
    EXPECT_LE(worst, 2);
  }
}

}  // namespace
