// ParticleEmitter: bursts of small sprites (confetti, stars) drawn by this graphic
// in its own local space. Each particle starts at the emitter's pivot (or at a
// random point of its rectangle with `fromRect`), flies in a random direction
// within the cone `angle` +/- `spread` (degrees, 90 = up) at a speed in the speed
// range, falls with `gravity`, spins, shrinks to `endScale` and fades out over its
// lifetime. Particles live in a fixed pool of maxParticles (no allocation after
// the first burst); a burst beyond the pool reuses the oldest particles.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "engine/gui/Graphic.h"

namespace Engine {

struct Sprite;

class ParticleEmitter : public Graphic {
 public:
  ParticleEmitter();

  const Sprite* sprite = nullptr;  // null: small squares
  int maxParticles = 200;
  int burstCount = 40;
  float rate = 0.f;      // particles per second while playing (0: bursts only)
  float duration = 0.f;  // seconds of continuous emission (0: until Stop)
  Vector2 lifetime{1.f, 1.6f};
  Vector2 speed{500.f, 900.f};
  Vector2 size{24.f, 40.f};
  float angle = 90.f;
  float spread = 60.f;
  Vector2 gravity{0.f, -1200.f};
  Vector2 spin{-360.f, 360.f};  // degrees per second
  float endScale = 0.6f;
  bool fromRect = false;
  bool playOnStart = false;
  std::vector<Color> colors;  // picked at random (the graphic colour when empty)

  // Emits count particles now (burstCount when count < 0).
  void Burst(int count = -1);
  // Continuous emission at `rate`, with a burst first when burstCount > 0.
  void Play();
  void Stop();
  int AliveCount() const;
  void Seed(unsigned seed) { m_random.seed(seed); }

  void Draw(DrawContext& ctx) override;

  // "sprite", "maxParticles", "burstCount", "rate", "duration", "lifetime",
  // "speed", "size", "spin": [min, max], "angle", "spread", "gravity": [x, y],
  // "endScale", "fromRect", "playOnStart", "colors": [colour, ...], "seed"
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Particle {
    Vector2 position, velocity;
    float age = 0.f, life = 0.f, size = 0.f, rotation = 0.f, spin = 0.f;
    Color color;
    bool alive = false;
  };
  float Range(Vector2 r);
  void EmitOne();

  std::vector<Particle> m_particles;
  std::size_t m_next = 0;
  bool m_playing = false;
  float m_playTime = 0.f;
  float m_emitDebt = 0.f;
  std::mt19937 m_random{12345u};
};

}  // namespace Engine
