#pragma once
// Registers the particle system for templates, on the registry's first use like the
// toolkit's widgets.
namespace engine {

void RegisterParticleComponents();

}  // namespace engine
