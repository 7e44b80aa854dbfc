#pragma once
// ParticleSystem: a small emitter of sprite particles (a puff of dust, sparks, a heal glow).
// Particles move in the object's local 3D space, each with a lifetime, a speed along a
// direction inside a spread, a size that goes from start to end and a colour that fades
// from start to end. They are drawn facing the screen wherever the object's rotation
// sends them (a system turned about y emits sideways), sized by the object's scale. They
// step on the engine's scaled frame time, so a paused game freezes them, and they are
// stepped headless as in the window; the window draws them.
//
// The particle buffer is sized once (maxParticles) when the system first plays; playing,
// stepping and drawing allocate nothing afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

enum class ParticleShape : uint8_t { Ellipse, Rect, Sprite };

class ParticleSystem : public Renderable {
 public:
  const char* TypeName() const override { return "ParticleSystem"; }
  std::shared_ptr<Component> CloneComponent() const override;

  // Starts emitting from the beginning of the emission time; live particles stay.
  void Play();
  // Stops emitting and removes the live particles.
  void Stop();
  bool isPlaying() const { return m_playing; }
  // Particles alive now.
  int particleCount() const { return m_alive; }
  // Particles emitted since the last Play.
  int emittedCount() const { return m_emitted; }

  void Start() override;
  void Update() override;
  void CollectDraw(DrawList& list) override;

  // Settings (template fields). Sizes and speeds are in the object's local units.
  int maxParticles = 16;
  int burst = 0;          // particles emitted at once when playing starts
  float rate = 10;        // particles per second while emitting
  float emitTime = 0.5f;  // seconds of emission after Play (loop: the cycle)
  bool loop = false;
  bool playOnAwake = false;
  float lifetime = 0.6f;     // seconds each particle lives
  float speed = 0.2f;        // start speed
  float speedSpread = 0.5f;  // speed varies by up to this fraction
  Vec3 direction{0, 1, 0};   // local emission axis
  float spread = 360;        // degrees: particles leave within half of it either side
  float startSize = 0.05f;
  float endSize = 0.1f;
  Vec3 gravity;  // local units per second squared
  Vec3 emitBox;  // particles start inside this box around the origin
  Color startColor = Color::White();
  Color endColor = {1, 1, 1, 0};
  ParticleShape shape = ParticleShape::Ellipse;
  std::string atlas;
  std::string sprite;
  uint32_t seed = 1;  // each system draws from its own random sequence
  // Draw order: over the characters (2000) by default; effects on the interface draw over
  // it (3000 and up).
  int renderQueue = 2500;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age = 0, life = 1;
    bool alive = false;
  };
  void Emit(int count);
  float Random01();
  void Step(float dt);

  std::vector<Particle> m_particles;
  uint32_t m_random = 0;
  float m_emitClock = 0;  // seconds since Play
  float m_emitCarry = 0;  // fractional particles owed to the rate
  int m_alive = 0;
  int m_emitted = 0;
  bool m_playing = false;
  bool m_emitting = false;
};

}  // namespace engine
