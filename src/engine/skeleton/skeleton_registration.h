#pragma once
// Registers SkeletonAnimation for templates. Called on the registry's first use, like the
// interface toolkit's widgets and the physics components.
namespace engine {

void RegisterSkeletonComponents();

}  // namespace engine
