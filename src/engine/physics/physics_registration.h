#pragma once
// Registers the 2D physics components (Rigidbody2D, BoxCollider2D, CircleCollider2D) for
// templates. Called on the registry's first use, like the interface toolkit's widgets.
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
