#pragma once
// Dresses the hero's skeleton with the pictures of the four worn items: each item is a region
// attachment cut from an atlas of its own ("Skeleton/weapon/<picture>_atlas") and put on the
// skeleton slot of its equipment type. One per process; the game state reaches it through its
// equipment-pictures port, and the hero binds its skeleton when it is created.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/define_enum.h"
#include "data/ports/equipment_pictures.h"
#include "engine/core/handle.h"

namespace engine {
class Slot;
class SkeletonAnimation;
}  // namespace engine

namespace menus {

class EquipmentManager final : public data::IEquipmentPictures {
 public:
  static constexpr int kSlotCount = static_cast<int>(DefineEnum::EquipmentType::MAX);

  // Made on the first call, kept until the program ends.
  static EquipmentManager* GetInstance();
  // The same object, for the port's weak handle.
  static std::shared_ptr<EquipmentManager> Shared();

  void Initialize() {}
  void HeroEquipmentInitailize(engine::SkeletonAnimation* heroAnimation) override;
  void SetSekeletonRenderer(engine::SkeletonAnimation* heroAnimation);
  // Puts the item's picture on its slot: the item's atlas, else the slot's fallback picture,
  // sized by the region's untrimmed size x the skeleton's scale x fScale. When neither can be
  // loaded the slot keeps what it shows and the miss is logged. The colour is not used.
  void EquipmentChangeEx(DefineEnum::EquipmentType eType, std::string_view EquipmentName, int32_t index, float fScale,
                         float color_r, float color_g, float color_b, float color_a) override;
  // Tints the slot of that type.
  void ColorChange(DefineEnum::EquipmentType eType, float r, float g, float b, float a);

  // The skeleton slot and the fallback picture of an equipment type.
  static std::string_view SlotName(DefineEnum::EquipmentType eType);
  static std::string_view FallbackPicture(DefineEnum::EquipmentType eType);
  // The atlas resource of a picture: "Skeleton/weapon/" + name + "_atlas".
  static std::string AtlasPath(std::string_view pictureName);
  // Helmets of these look grades cover the eyes.
  static bool HidesEyes(int32_t lookGroup);

 private:
  engine::Handle<engine::SkeletonAnimation> HeroSR;
  std::array<std::weak_ptr<engine::Slot>, kSlotCount> EquipmentSlot;
  std::weak_ptr<engine::Slot> EyeSlot;
};

}  // namespace menus
