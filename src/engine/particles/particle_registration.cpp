#include "engine/particles/particle_registration.h"

#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"

namespace engine::templates {
template <>
struct EnumNames<ParticleShape> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, ParticleShape>>& Table() {
    static const std::vector<std::pair<const char*, ParticleShape>> t = {
        {"Ellipse", ParticleShape::Ellipse}, {"Rect", ParticleShape::Rect}, {"Sprite", ParticleShape::Sprite}};
    return t;
  }
};
}  // namespace engine::templates

namespace engine {

void RegisterParticleComponents() {
  templates::ComponentRegistry::Register<ParticleSystem>("ParticleSystem",
                                                         [](templates::TypeBuilder<ParticleSystem>& r) {
                                                           r.Field("maxParticles", &ParticleSystem::maxParticles);
                                                           r.Field("burst", &ParticleSystem::burst);
                                                           r.Field("rate", &ParticleSystem::rate);
                                                           r.Field("emitTime", &ParticleSystem::emitTime);
                                                           r.Field("loop", &ParticleSystem::loop);
                                                           r.Field("playOnAwake", &ParticleSystem::playOnAwake);
                                                           r.Field("lifetime", &ParticleSystem::lifetime);
                                                           r.Field("speed", &ParticleSystem::speed);
                                                           r.Field("speedSpread", &ParticleSystem::speedSpread);
                                                           r.Field("direction", &ParticleSystem::direction);
                                                           r.Field("spread", &ParticleSystem::spread);
                                                           r.Field("startSize", &ParticleSystem::startSize);
                                                           r.Field("endSize", &ParticleSystem::endSize);
                                                           r.Field("gravity", &ParticleSystem::gravity);
                                                           r.Field("emitBox", &ParticleSystem::emitBox);
                                                           r.Field("startColor", &ParticleSystem::startColor);
                                                           r.Field("endColor", &ParticleSystem::endColor);
                                                           r.Field("shape", &ParticleSystem::shape);
                                                           r.Field("atlas", &ParticleSystem::atlas);
                                                           r.Field("sprite", &ParticleSystem::sprite);
                                                           r.Field("seed", &ParticleSystem::seed);
                                                           r.Field("renderQueue", &ParticleSystem::renderQueue);
                                                         });
}

}  // namespace engine
