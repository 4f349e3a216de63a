// tessera-tool audio synth: makes the game's own sounds (content/Audio) from plain
// tones: shape pick-up and drop, level completed, button click, background tune.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/ToolCommand.h"

namespace Tools {

// audio synth OUTDIR: writes every sound as a 16-bit mono WAV file into OUTDIR.
int AudioSynth(const Args& args);

// The bytes of a 16-bit mono PCM WAV file of samples in -1..1 (clipped).
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace Tools
