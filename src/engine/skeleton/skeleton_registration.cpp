#include "engine/skeleton/skeleton_registration.h"

#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/component_registry.h"

namespace engine {

void RegisterSkeletonComponents() {
  templates::ComponentRegistry::Register<SkeletonAnimation>(
      "SkeletonAnimation", [](templates::TypeBuilder<SkeletonAnimation>& r) {
        r.Setter("skeletonData", &SkeletonAnimation::SetSkeletonData);
        r.Field("initialSkinName", &SkeletonAnimation::initialSkinName);
        r.Field("loop", &SkeletonAnimation::loop);
        r.Field("timeScale", &SkeletonAnimation::timeScale);
      });
}

}  // namespace engine
