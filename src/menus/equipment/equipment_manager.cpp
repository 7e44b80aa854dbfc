/*
 * Keeps weak handles to the hero's equipment slots and swaps the attachments on them when an item
 * changes. HeroEquipmentInitailize must bind a skeleton first; until then, or once that skeleton
 * is gone, EquipmentChangeEx and ColorChange do nothing. The kLooks table ties each equipment type
 * to its slot name, fallback picture and rotation.
 */
#include "menus/equipment/equipment_manager.h"

#include "engine/core/log.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_animation.h"

using DefineEnum::EquipmentType;

namespace menus {

namespace {

// One row of kLooks, found by the numeric value of the equipment type, so the rows must follow the
// enum's order. A type added before MAX needs a row too, since an absent one would hold null
// names.
struct SlotLook {
  const char* slot;
  const char* fallback;
  float rotation;  // the pictures are drawn turned so that this turn shows them upright
};

// By equipment type: Weapon, Armor, Shield, Helmet.
constexpr std::array<SlotLook, EquipmentManager::kSlotCount> kLooks = {{
    {"weapon", "weapon170", 0.f},
    {"body", "armor17", 90.f},
    {"shield", "shield170", -90.f},
    {"head1", "helmet17", -90.f},
}};

constexpr const char* kEyeSlot = "eye";

// Null for MAX and for values outside the table; callers test this before they index EquipmentSlot
// with the same type.
const SlotLook* LookOf(EquipmentType eType) {
  const int i = static_cast<int>(eType);
  return i >= 0 && i < EquipmentManager::kSlotCount ? &kLooks[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

std::shared_ptr<EquipmentManager> EquipmentManager::Shared() {
  static const std::shared_ptr<EquipmentManager> pInstance = std::make_shared<EquipmentManager>();
  return pInstance;
}

EquipmentManager* EquipmentManager::GetInstance() { return Shared().get(); }

std::string_view EquipmentManager::SlotName(EquipmentType eType) {
  const SlotLook* look = LookOf(eType);
  return look ? look->slot : "";
}

std::string_view EquipmentManager::FallbackPicture(EquipmentType eType) {
  const SlotLook* look = LookOf(eType);
  return look ? look->fallback : "";
}

std::string EquipmentManager::AtlasPath(std::string_view pictureName) {
  return "Skeleton/weapon/" + std::string(pictureName) + "_atlas";
}

bool EquipmentManager::HidesEyes(int32_t lookGroup) {
  for (const int32_t g : {2, 5, 13, 17, 23, 27})
    if (lookGroup == g) return true;
  return false;
}

// Rebinds everything at once. A null hero, or one without a skeleton, clears the slot handles, so
// nothing from an earlier skeleton stays bound.
void EquipmentManager::HeroEquipmentInitailize(engine::SkeletonAnimation* heroAnimation) {
  SetSekeletonRenderer(heroAnimation);
  engine::Skeleton* skeleton = heroAnimation ? heroAnimation->skeleton() : nullptr;
  for (int i = 0; i < kSlotCount; ++i)
    EquipmentSlot[static_cast<size_t>(i)] = skeleton ? skeleton->SlotHandle(kLooks[static_cast<size_t>(i)].slot)
                                                     : std::weak_ptr<engine::Slot>();
  EyeSlot = skeleton ? skeleton->SlotHandle(kEyeSlot) : std::weak_ptr<engine::Slot>();
}

// Changes the hero handle alone; the slot handles stay as HeroEquipmentInitailize left them.
void EquipmentManager::SetSekeletonRenderer(engine::SkeletonAnimation* heroAnimation) {
  HeroSR = engine::MakeHandle(heroAnimation);
}

void EquipmentManager::EquipmentChangeEx(EquipmentType eType, std::string_view EquipmentName, int32_t index,
                                         float fScale, float, float, float, float) {
  const SlotLook* look = LookOf(eType);
  engine::SkeletonAnimation* hero = HeroSR.get();
  engine::Skeleton* skeleton = hero ? hero->skeleton() : nullptr;
  if (!look || !skeleton) return;
  const auto slot = EquipmentSlot[static_cast<size_t>(eType)].lock();
  if (!slot) return;

  std::string name(EquipmentName);
  auto atlas = engine::Atlas::Load(AtlasPath(name));
  if (!atlas) {
    // The name has to change along with the atlas, because it also picks the region in it.
    name = look->fallback;
    atlas = engine::Atlas::Load(AtlasPath(name));
  }
  auto attachment = atlas ? engine::NewRegionAttachment(*atlas, name, skeleton->data().scale * fScale) : nullptr;
  if (!attachment) {
    // Nothing to attach: the hero keeps the picture it wears rather than losing the part.
    engine::log::Warning("equipment picture \"" + std::string(EquipmentName) + "\" and its fallback \"" +
                         look->fallback + "\" are missing; slot \"" + look->slot + "\" unchanged");
    return;
  }
  attachment->rotation = look->rotation;
  // Alpha is set both ways, so changing from a helmet of grade 13 (0) to one of grade 14 (1)
  // brings the eyes back. This comes after the early return, so a failed load leaves them as they
  // were.
  if (eType == EquipmentType::Helmet)
    if (const auto eye = EyeSlot.lock()) eye->SetAlpha(HidesEyes(index) ? 0.f : 1.f);
  attachment->color = engine::Color::White();
  // Placed where the slot's own part sits, so an item is worn where the body part was.
  if (const auto part = skeleton->GetAttachment(slot->index(), slot->setupAttachment())) {
    attachment->x = part->x;
    attachment->y = part->y;
  }
  slot->SetAttachment(std::move(attachment));
}

// The tint goes on the slot itself, whereas EquipmentChangeEx colours the attachment.
void EquipmentManager::ColorChange(EquipmentType eType, float r, float g, float b, float a) {
  if (!LookOf(eType)) return;
  if (const auto slot = EquipmentSlot[static_cast<size_t>(eType)].lock()) slot->SetColor(engine::Color{r, g, b, a});
}

}  // namespace menus
