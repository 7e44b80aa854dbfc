#include "engine/physics/physics_registration.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/templates/component_registry.h"

namespace engine::templates {
template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, RigidbodyType2D>>& Table() {
    using B = RigidbodyType2D;
    static const std::vector<std::pair<const char*, B>> t = {
        {"Dynamic", B::Dynamic}, {"Kinematic", B::Kinematic}, {"Static", B::Static}};
    return t;
  }
};
}  // namespace engine::templates

namespace engine {

namespace {
using templates::ComponentRegistry;
using templates::TypeBuilder;

template <class T>
void ColliderFields(TypeBuilder<T>& r) {
  r.Setter("isTrigger", &Collider2D::SetIsTrigger);
  r.Setter("offset", &Collider2D::SetOffset);
  r.Setter("friction", &Collider2D::SetFriction);
  r.Setter("bounciness", &Collider2D::SetBounciness);
}
}  // namespace

void RegisterPhysicsComponents() {
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D", [](TypeBuilder<Rigidbody2D>& r) {
    r.Setter("bodyType", &Rigidbody2D::SetBodyType);
    r.Setter("gravityScale", &Rigidbody2D::SetGravityScale);
    r.Setter("mass", &Rigidbody2D::SetMass);
    r.Setter("freezeRotation", &Rigidbody2D::SetFreezeRotation);
  });
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", [](TypeBuilder<BoxCollider2D>& r) {
    ColliderFields(r);
    r.Setter("size", &BoxCollider2D::SetSize);
  });
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D", [](TypeBuilder<CircleCollider2D>& r) {
    ColliderFields(r);
    r.Setter("radius", &CircleCollider2D::SetRadius);
  });
}

}  // namespace engine
