#pragma once
// What the equipment rules ask of the equipment manager that dresses the hero's skeleton.
#include <cstdint>
#include <string_view>

#include "data/define_enum.h"

namespace engine {
class SkeletonAnimation;
}

namespace data {

class IEquipmentPictures {
 public:
  virtual ~IEquipmentPictures() = default;

  // The hero hands over its skeleton when it is created, before any picture is put on.
  virtual void HeroEquipmentInitailize(engine::SkeletonAnimation* heroAnimation) = 0;

  // Puts the picture of an item on the hero's slot for that equipment type. The look group
  // decides slot details (the helmet hides the eyes for some groups); the colour is passed
  // for the loader's signature and not used.
  virtual void EquipmentChangeEx(DefineEnum::EquipmentType type, std::string_view pictureName, int32_t lookGroup,
                                 float scale, float r, float g, float b, float a) = 0;
};

}  // namespace data
