// The components a fighter's template names: the engine's skeleton and 2D physics parts,
// and the hero itself. The monster registers beside its own code.
#include "battle/hero_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/component_registry.h"

namespace engine::templates {
// Lets bodyType be written as a name in a template. The specialisation stands before the
// Rigidbody2D registration because it must be declared before the first use that would otherwise
// instantiate the general EnumNames.
template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, RigidbodyType2D>>& Table() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::pair<const char*, RigidbodyType2D>> t = {
        {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic},
        {"Static", RigidbodyType2D::Static}};
    return t;
  }
};
}  // namespace engine::templates

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::Rigidbody2D;
using engine::SkeletonAnimation;

QB_REGISTER_COMPONENT(SkeletonAnimation) {
  // Setter entries go through a member function, so the component can react to the new value;
  // Field entries point straight at a data member.
  r.Setter("skeletonData", &SkeletonAnimation::SetSkeletonData);
  r.Field("initialSkinName", &SkeletonAnimation::initialSkinName);
  r.Field("loop", &SkeletonAnimation::loop);
  r.Field("timeScale", &SkeletonAnimation::timeScale);
}

QB_REGISTER_COMPONENT(Rigidbody2D) {
  r.Setter("bodyType", &Rigidbody2D::SetBodyType);
  r.Setter("gravityScale", &Rigidbody2D::SetGravityScale);
  r.Setter("freezeRotation", &Rigidbody2D::SetFreezeRotation);
}

QB_REGISTER_COMPONENT(BoxCollider2D) {
  // isTrigger and offset are set through the base class Collider2D, size through BoxCollider2D
  // itself.
  r.Setter("isTrigger", &Collider2D::SetIsTrigger);
  r.Setter("offset", &Collider2D::SetOffset);
  r.Setter("size", &BoxCollider2D::SetSize);
}

using battle::HeroObject;

QB_REGISTER_COMPONENT(HeroObject) {
  r.Field("AnimationObject", &HeroObject::AnimationObject);
  r.Field("SwordEffect1", &HeroObject::SwordEffect1);
  r.Field("SwordEffect2", &HeroObject::SwordEffect2);
  r.Field("HeadEffect", &HeroObject::HeadEffect);
  r.Field("BodyEffect", &HeroObject::BodyEffect);
  r.Field("ShieldEffect", &HeroObject::ShieldEffect);
}
