#include "tools/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/io/Files.h"

namespace Tools {
namespace {

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

// Equal temperament from A4 = 440 Hz; note 0 is C4.
double Note(int semitonesFromC4) {
  return 261.6255653 * std::pow(2.0, semitonesFromC4 / 12.0);
}

struct Voice {
  double freq;            // Hz at the start
  double glide = 0.0;     // Hz per second
  double attack = 0.005;  // seconds
  double decay = 0.2;     // time constant of the exponential fall, seconds
  double length = 0.3;    // seconds, with a short fade at the end
  double gain = 0.5;
  std::vector<double> harmonics{1.0};  // relative amplitudes of 1f, 2f, 3f ...
};

// Adds a voice at start (seconds). With wrap, the tail continues at the buffer's start,
// so a looping buffer has no seam.
void Add(std::vector<float>& out, double start, const Voice& v, bool wrap = false) {
  const auto first = static_cast<std::size_t>(start * RATE);
  const auto count = static_cast<std::size_t>(v.length * RATE);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double f = v.freq + v.glide * t;
    phase += 2.0 * PI * f / RATE;
    double env = t < v.attack ? t / v.attack : std::exp(-(t - v.attack) / v.decay);
    const double fade = v.length - t;
    if (fade < 0.01) env *= fade / 0.01;
    double s = 0.0;
    for (std::size_t h = 0; h < v.harmonics.size(); ++h)
      s += v.harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
    std::size_t at = first + i;
    if (at >= out.size()) {
      if (!wrap) break;
      at %= out.size();
    }
    out[at] += static_cast<float>(v.gain * env * s);
  }
}

// A short burst of decaying noise (the body of a click). Fixed seed: the same files every run.
void AddClick(std::vector<float>& out, double start, double length, double gain) {
  std::uint32_t state = 0x1234567u;
  const auto first = static_cast<std::size_t>(start * RATE);
  const auto count = static_cast<std::size_t>(length * RATE);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const double noise = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    const double env = std::exp(-static_cast<double>(i) / (count / 5.0 + 1.0));
    out[first + i] += static_cast<float>(gain * env * noise);
  }
}

void Normalize(std::vector<float>& samples, float peak) {
  float max = 0.f;
  for (float s : samples) max = std::max(max, std::fabs(s));
  if (max <= 0.f) return;
  for (float& s : samples) s *= peak / max;
}

std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * RATE), 0.f);
}

std::vector<float> ShapeSelected() {
  auto out = Silence(0.12);
  Add(out, 0.0, Voice{Note(7 + 12), 900.0, 0.004, 0.035, 0.12, 0.6, {1.0, 0.3}});
  Normalize(out, 0.7f);
  return out;
}

std::vector<float> ShapePlaced() {
  auto out = Silence(0.2);
  Add(out, 0.0, Voice{Note(-5), -120.0, 0.002, 0.05, 0.2, 0.7, {1.0, 0.5, 0.2}});
  Add(out, 0.0, Voice{Note(7), 0.0, 0.002, 0.03, 0.12, 0.25, {1.0}});
  AddClick(out, 0.0, 0.012, 0.25);
  Normalize(out, 0.8f);
  return out;
}

std::vector<float> ButtonClick() {
  auto out = Silence(0.06);
  Add(out, 0.0, Voice{1320.0, -2000.0, 0.001, 0.012, 0.06, 0.6, {1.0, 0.2}});
  AddClick(out, 0.0, 0.006, 0.3);
  Normalize(out, 0.6f);
  return out;
}

// C major arpeggio up, then the chord rings.
std::vector<float> LevelCompleted() {
  auto out = Silence(1.4);
  const int notes[] = {0, 4, 7, 12, 16};
  for (int i = 0; i < 5; ++i) {
    Add(out, 0.09 * i, Voice{Note(12 + notes[i]), 0.0, 0.004, 0.18, 0.45, 0.45, {1.0, 0.35, 0.12}});
  }
  for (int n : {12, 16, 19, 24}) Add(out, 0.5, Voice{Note(n), 0.0, 0.01, 0.35, 0.9, 0.3, {1.0, 0.25, 0.08}});
  Normalize(out, 0.8f);
  return out;
}

// Eight seconds, 120 beats a minute: C, Am, F, G, one bar each; a bell arpeggio in
// eighths over a soft bass on beats one and three. Loops without a seam.
std::vector<float> BackgroundTune() {
  const double beat = 0.5;
  auto out = Silence(16 * beat);
  const int chords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};
  const int pattern[8] = {0, 1, 2, 4, 3, 2, 1, 2};  // indexes into the chord spread over two octaves
  for (int bar = 0; bar < 4; ++bar) {
    const auto& c = chords[bar];
    const int spread[6] = {c[0], c[1], c[2], c[0] + 12, c[1] + 12, c[2] + 12};
    for (int step = 0; step < 8; ++step) {
      const double at = (bar * 8 + step) * beat / 2;
      Add(out, at, Voice{Note(12 + spread[pattern[step]]), 0.0, 0.006, 0.22, 0.7, 0.22, {1.0, 0.18, 0.06}},
          true);
    }
    for (int half = 0; half < 2; ++half) {
      Add(out, (bar * 4 + half * 2) * beat, Voice{Note(c[0] - 12), 0.0, 0.02, 0.5, 0.95, 0.3, {1.0, 0.4}},
          true);
    }
    Add(out, bar * 4 * beat, Voice{Note(c[1]), 0.0, 0.15, 1.2, 1.95, 0.08, {1.0}}, true);  // a quiet pad
  }
  Normalize(out, 0.55f);
  return out;
}

void PutLE(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  PutLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, 1, 2);  // mono
  PutLE(out, static_cast<std::uint32_t>(sampleRate), 4);
  PutLE(out, static_cast<std::uint32_t>(sampleRate * 2), 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  out += "data";
  PutLE(out, dataBytes, 4);
  for (float s : samples) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
    PutLE(out, static_cast<std::uint16_t>(v), 2);
  }
  return out;
}

int AudioSynth(const Args& args) {
  const Args dirs = Positionals(args, {});
  if (dirs.size() != 1) {
    std::fprintf(stderr, "usage: tessera-tool audio synth OUTDIR\n");
    return 2;
  }
  std::string error;
  if (!Engine::Files::CreateDirectories(dirs[0], &error)) {
    std::fprintf(stderr, "audio synth: %s\n", error.c_str());
    return 1;
  }
  const std::pair<const char*, std::function<std::vector<float>()>> sounds[] = {
      {"shape-selected", ShapeSelected},   {"shape-placed", ShapePlaced},
      {"level-completed", LevelCompleted}, {"button-click", ButtonClick},
      {"background-tune", BackgroundTune},
  };
  for (const auto& [name, make] : sounds) {
    const std::string path = Engine::Files::Join(dirs[0], std::string(name) + ".wav");
    const auto samples = make();
    if (!Engine::Files::WriteAtomic(path, EncodeWav(samples, RATE), &error)) {
      std::fprintf(stderr, "audio synth: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s  %.2f s\n", path.c_str(), static_cast<double>(samples.size()) / RATE);
  }
  return 0;
}

}  // namespace Tools
