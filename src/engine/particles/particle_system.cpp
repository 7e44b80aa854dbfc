#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"

namespace engine {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vec3 Normalized(Vec3 v, Vec3 fallback) {
  const float l = Length(v);
  return l > 1e-6f ? v * (1.f / l) : fallback;
}
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

Color Blend(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

std::shared_ptr<Component> ParticleSystem::CloneComponent() const {
  auto copy = std::make_shared<ParticleSystem>(*this);
  // A copy starts idle with an empty buffer of its own.
  copy->m_particles.clear();
  copy->m_alive = copy->m_emitted = 0;
  copy->m_playing = copy->m_emitting = false;
  return copy;
}

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  const size_t capacity = static_cast<size_t>(std::max(maxParticles, 0));
  if (m_particles.size() != capacity) m_particles.assign(capacity, Particle{});
  if (!m_playing) m_random = seed ? seed : 1u;
  m_playing = m_emitting = true;
  m_emitClock = 0;
  m_emitCarry = 0;
  m_emitted = 0;
  Emit(burst);
}

void ParticleSystem::Stop() {
  m_playing = m_emitting = false;
  for (Particle& p : m_particles) p.alive = false;
  m_alive = 0;
}

float ParticleSystem::Random01() {
  // xorshift32: the game's own random sequence is left alone, so effects never change a run.
  m_random ^= m_random << 13;
  m_random ^= m_random >> 17;
  m_random ^= m_random << 5;
  return static_cast<float>(m_random >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  // The spread turns the axis towards a side axis: across the screen plane where it can.
  const Vec3 axis = Normalized(direction, {0, 1, 0});
  const Vec3 across = Cross(axis, {0, 0, 1});
  const Vec3 side = Length(across) > 1e-4f ? Normalized(across, {1, 0, 0}) : Vec3{0, 1, 0};
  for (Particle& p : m_particles) {
    if (count <= 0) break;
    if (p.alive) continue;
    const float angle = (Random01() - 0.5f) * spread * kDegrees;
    const float v = speed * (1.f + (Random01() * 2.f - 1.f) * speedSpread);
    p.position = {(Random01() - 0.5f) * emitBox.x, (Random01() - 0.5f) * emitBox.y, (Random01() - 0.5f) * emitBox.z};
    p.velocity = (axis * std::cos(angle) + side * std::sin(angle)) * v;
    p.age = 0;
    p.life = lifetime > 0 ? lifetime : 0.0001f;
    p.alive = true;
    ++m_alive;
    ++m_emitted;
    --count;
  }
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  for (Particle& p : m_particles) {
    if (!p.alive) continue;
    p.age += dt;
    if (p.age >= p.life) {
      p.alive = false;
      --m_alive;
      continue;
    }
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  if (!m_emitting) {
    if (m_alive == 0) m_playing = false;
    return;
  }
  m_emitClock += dt;
  m_emitCarry += rate * dt;
  const int due = static_cast<int>(m_emitCarry);
  m_emitCarry -= static_cast<float>(due);
  Emit(due);
  if (m_emitClock >= emitTime) {
    if (loop) {
      m_emitClock = 0;
      Emit(burst);
    } else {
      m_emitting = false;
    }
  }
}

void ParticleSystem::Update() {
  if (m_playing) Step(Time::deltaTime());
}

void ParticleSystem::CollectDraw(DrawList& list) {
  if (m_alive == 0) return;
  const GameObject* go = gameObject();
  const Vec3 origin = go->TransformPoint({0, 0, 0});
  // Billboards: the size follows the object's scale in its own plane.
  const float scale =
      (Length(go->TransformPoint({1, 0, 0}) - origin) + Length(go->TransformPoint({0, 1, 0}) - origin)) / 2;
  for (const Particle& p : m_particles) {
    if (!p.alive) continue;
    const float t = std::clamp(p.age / p.life, 0.f, 1.f);
    const float half = (startSize + (endSize - startSize) * t) * scale / 2;
    const Vec3 c = go->TransformPoint(p.position);
    const Vec2 centre{c.x, c.y};
    DrawCommand cmd;
    cmd.corners[0] = (centre + Vec2{-half, -half}) * kViewUnitsPerWorldUnit;
    cmd.corners[1] = (centre + Vec2{-half, half}) * kViewUnitsPerWorldUnit;
    cmd.corners[2] = (centre + Vec2{half, half}) * kViewUnitsPerWorldUnit;
    cmd.corners[3] = (centre + Vec2{half, -half}) * kViewUnitsPerWorldUnit;
    cmd.color = Blend(startColor, endColor, t);
    if (shape == ParticleShape::Sprite) {
      cmd.kind = DrawCommand::Kind::Sprite;
      cmd.atlas = atlas;
      cmd.sprite = sprite;
    } else {
      cmd.kind = DrawCommand::Kind::Shape;
      cmd.shape = shape == ParticleShape::Ellipse ? 1 : 0;
    }
    cmd.renderQueue = renderQueue;
    // Nearer (smaller z) draws over farther, as the characters do.
    cmd.panelDepth = SaturateCast<int>(-c.z * 1000.0f);
    list.Add(std::move(cmd));
  }
}

}  // namespace engine
