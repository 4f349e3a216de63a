/*
 * Simulates and draws a pool of short-lived particles. Bursts and the continuous rate both end in
 * EmitOne, which fills one pool slot; Update ages and moves the live slots, and Draw turns each
 * into one rotated quad. Particle positions stay in the emitter's local space and go through its
 * world matrix only when drawn, so moving the emitter moves particles already in flight.
 */
#include "engine/gui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/gui/JsonFields.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

ParticleEmitter::ParticleEmitter() {
  SetReceivesUpdates(true);
  SetRaycastTarget(false);
}

// The ends may come in either order. Equal ends return the value directly without advancing the
// random generator.
float ParticleEmitter::Range(Vector2 r) {
  std::uniform_real_distribution<float> d(std::min(r.x, r.y), std::max(r.x, r.y));
  return r.x == r.y ? r.x : d(m_random);
}

void ParticleEmitter::EmitOne() {
  if (maxParticles <= 0) return;
  // A changed maxParticles rebuilds the pool, which drops the live particles; m_next restarts
  // because it might lie outside the new size.
  if (m_particles.size() != static_cast<std::size_t>(maxParticles)) {
    m_particles.assign(static_cast<std::size_t>(maxParticles), Particle{});
    m_next = 0;
  }
  // A free slot if there is one, else the oldest (round robin).
  std::size_t slot = m_next;
  // The search starts at m_next. With 4 slots and m_next 3 it tries 3, 0, 1, 2; if all are alive,
  // slot 3 is overwritten and m_next becomes 0.
  for (std::size_t k = 0; k < m_particles.size(); ++k) {
    std::size_t i = (m_next + k) % m_particles.size();
    if (!m_particles[i].alive) {
      slot = i;
      break;
    }
  }
  m_next = (slot + 1) % m_particles.size();
  Particle& p = m_particles[slot];
  p = Particle{};
  p.alive = true;
  if (fromRect) {
    const RectF r = Rect().GetRect();
    p.position = Vector2(Range({r.XMin(), r.XMax()}), Range({r.YMin(), r.YMax()}));
  }
  float a = (angle + Range({-spread, spread})) * kDeg2Rad;
  float s = Range(speed);
  p.velocity = Vector2(std::cos(a) * s, std::sin(a) * s);
  // The lower bound keeps the division by life in Draw away from zero.
  p.life = std::max(0.01f, Range(lifetime));
  p.size = Range(size);
  p.rotation = Range({0.f, 360.f});
  p.spin = Range(spin);
  if (colors.empty()) {
    // White is neutral here: Draw multiplies by the graphic's colour, which therefore shows
    // unchanged.
    p.color = Color::White();
  } else {
    std::uniform_int_distribution<std::size_t> pick(0, colors.size() - 1);
    p.color = colors[pick(m_random)];
  }
}

void ParticleEmitter::Burst(int count) {
  int n = count < 0 ? burstCount : count;
  for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleEmitter::Play() {
  m_playing = true;
  m_playTime = 0.f;
  m_emitDebt = 0.f;
  if (burstCount > 0) Burst();
}

// Particles already in flight live on, since Update moves them whether or not emission is playing.
void ParticleEmitter::Stop() {
  m_playing = false;
}

int ParticleEmitter::AliveCount() const {
  int n = 0;
  for (const Particle& p : m_particles) n += p.alive ? 1 : 0;
  return n;
}

void ParticleEmitter::Start() {
  if (playOnStart) Play();
}

void ParticleEmitter::Update() {
  const float dt = Time::DeltaTime();
  if (m_playing && rate > 0.f) {
    m_playTime += dt;
    // The fraction carries over between frames. At rate 30 and dt 0.05 the debt is 1.5, so one
    // particle is emitted and 0.5 stays; the next frame reaches 2.0 and emits two.
    m_emitDebt += rate * dt;
    while (m_emitDebt >= 1.f) {
      EmitOne();
      m_emitDebt -= 1.f;
    }
    if (duration > 0.f && m_playTime >= duration) m_playing = false;
  }
  for (Particle& p : m_particles) {
    if (!p.alive) continue;
    p.age += dt;
    if (p.age >= p.life) {
      p.alive = false;
      continue;
    }
    // Velocity changes before position, so this frame's gravity already counts in this frame's
    // movement.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
}

void ParticleEmitter::Draw(DrawContext& ctx) {
  if (m_particles.empty()) return;
  const Color base = VertexColor(ctx);
  const Matrix2D& world = Rect().WorldMatrix();
  const float k = ctx.PixelScale(Rect());
  for (const Particle& p : m_particles) {
    if (!p.alive) continue;
    // Update retires a particle once age reaches life, so t stays below 1 for those drawn.
    float t = p.age / p.life;
    // Half the side length, scaled linearly from 1 to endScale. Size 40 with endScale 0.6 at t 0.5
    // gives 40 * 0.8 * 0.5 = 16.
    float half = p.size * (1.f + (endScale - 1.f) * t) * 0.5f;
    Color c = p.color * base;
    // At t 0.5 the alpha factor is still 0.75.
    c.a *= 1.f - t * t;  // fade late
    if (c.a <= 0.f || half <= 0.f) continue;
    float cs = std::cos(p.rotation * kDeg2Rad), sn = std::sin(p.rotation * kDeg2Rad);
    const Vector2 offsets[4] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
    const Vector2 uvs[4] = {{0.f, 1.f}, {0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}};
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i) {
      Vector2 local(p.position.x + offsets[i].x * cs - offsets[i].y * sn,
                    p.position.y + offsets[i].x * sn + offsets[i].y * cs);
      Vector2 px = ctx.ToPixels(world.MultiplyPoint(local));
      v[i].x = px.x;
      v[i].y = px.y;
      v[i].u = uvs[i].x;
      v[i].v = uvs[i].y;
      ToBytes(c, v[i]);
    }
    // Without a sprite the default key is used. With one, the bucket follows the drawn width in
    // pixels per unit of sprite width, so it can change as the particle shrinks.
    TextureKey key;
    if (sprite)
      key = TextureKey{TextureKind::Sprite, IsGrey(),
                       Sprites::BucketFor(*sprite, half * 2.f * k / sprite->size.x), sprite};
    ctx.list->AddQuad(key, v);
  }
}

void ParticleEmitter::Configure(const nlohmann::json& fields) {
  Graphic::Configure(fields);
  std::string ref;
  if (Json::Read(fields, "sprite", ref)) sprite = Sprites::Find(ref);
  Json::Read(fields, "maxParticles", maxParticles);
  Json::Read(fields, "burstCount", burstCount);
  Json::Read(fields, "rate", rate);
  Json::Read(fields, "duration", duration);
  Json::Read(fields, "lifetime", lifetime);
  Json::Read(fields, "speed", speed);
  Json::Read(fields, "size", size);
  Json::Read(fields, "spin", spin);
  Json::Read(fields, "angle", angle);
  Json::Read(fields, "spread", spread);
  Json::Read(fields, "gravity", gravity);
  Json::Read(fields, "endScale", endScale);
  Json::Read(fields, "fromRect", fromRect);
  Json::Read(fields, "playOnStart", playOnStart);
  int seed = 0;
  if (Json::Read(fields, "seed", seed)) Seed(static_cast<unsigned>(seed));
  // A given array replaces the whole list; entries that do not parse as a colour are left out.
  if (auto it = fields.find("colors"); it != fields.end() && it->is_array()) {
    colors.clear();
    for (const auto& c : *it) {
      Color col;
      if (Json::ParseColor(c, col)) colors.push_back(col);
    }
  }
  maxParticles = std::max(0, maxParticles);
}

}  // namespace Engine
