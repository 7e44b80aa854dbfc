/*
 * Holds the per-slot table of icons, text keys and shrink factors, and the helpers that turn it
 * into texts and picture sizes. LookOfSlot is the gate: the text helpers return an empty string
 * and TurnOrShrink does nothing when it yields null. A picture passes through ShowItemPicture,
 * FitPicture and TurnOrShrink in that order, as each works on what the one before left in the
 * sprite.
 */
#include "menus/equipment/equip_look.h"

#include <algorithm>
#include <array>

#include "engine/ui/format.h"
#include "menus/equipment/equipment_manager.h"
#include "menus/menu_texts.h"

using DefineEnum::EquipmentType;

namespace menus {

namespace {

// Indexed by the slot's number, so the entries must keep the enum's order. An entry left out would
// still compile, with null pointers in its place.
constexpr std::array<EquipSlotLook, kEquipSlotCount> kLooks = {{
    {"equipment_ui_11", "EquipMaterialText1", "MaterialText_Weapon", "Common_CharacterStat_Att", 1.f},
    {"equipment_ui_12", "EquipMaterialText2", "MaterialText_Armor", "Common_CharacterStat_Hp", 0.6f},
    {"equipment_ui_13", "EquipMaterialText3", "MaterialText_Shield", "Common_CharacterStat_Def", 0.7f},
    {"equipment_ui_14", "EquipMaterialText4", "MaterialText_Helmet", "Common_CharacterStat_Critical", 0.8f},
}};

constexpr float kWeaponTurn = 45.f;
constexpr float kThousandth = 0.001f;

}  // namespace

const EquipSlotLook* LookOfSlot(EquipmentType type) {
  const int i = DefineEnum::ToInt(type);
  // Points into a constant table: callers neither own it nor need to copy it.
  return i >= 0 && i < kEquipSlotCount ? &kLooks[static_cast<size_t>(i)] : nullptr;
}

std::string RowAbilityText(EquipmentType type, int32_t abilityValue) {
  const EquipSlotLook* look = LookOfSlot(type);
  if (!look) return "";
  // A helmet value of 1500 reads 1.50 here, while another slot's 1500 stays 1500.
  const std::string value = type == EquipmentType::Helmet
                                ? engine::ui::Format("{0:#,##0.00}", static_cast<float>(abilityValue) * kThousandth)
                                : std::to_string(abilityValue);
  return MenuText(look->abilityKey) + value + "%";
}

std::string WindowAbilityText(EquipmentType type, int32_t abilityValue) {
  const EquipSlotLook* look = LookOfSlot(type);
  if (!look) return "";
  const std::string value = type == EquipmentType::Helmet
                                ? engine::ui::Format("{0}", static_cast<float>(abilityValue) * kThousandth)
                                : std::to_string(abilityValue);
  return MenuText(look->abilityKey) + value + "%";
}

void ShowItemPicture(engine::ui::Sprite* sprite, const std::string& picture) {
  if (!sprite) return;
  sprite->SetAtlas(EquipmentManager::AtlasPath(picture));
  sprite->SetSpriteName(picture);
}

void FitPicture(engine::ui::Sprite* sprite, float frameWidth, float minus) {
  if (!sprite) return;
  // Returns to the natural size first, so repeated fits do not build on each other.
  sprite->MakePixelPerfect();
  const float width = static_cast<float>(sprite->width());
  const float height = static_cast<float>(sprite->height());
  // By the longer side: the swords are tall, and fitted by their width they would overflow.
  const float side = std::max(width, height);
  if (side <= 0) return;
  // A 20 by 50 picture in a frame of 100 with minus 0.05 gets f = 100 / 50 - 0.05 = 1.95 and
  // becomes 39 by 97, the 97.5 being cut.
  const float f = frameWidth / side - minus;
  sprite->SetDimensions(static_cast<int>(f * width), static_cast<int>(f * height));
}

void TurnOrShrink(engine::ui::Sprite* sprite, EquipmentType type) {
  const EquipSlotLook* look = LookOfSlot(type);
  if (!sprite || !look) return;
  if (type == EquipmentType::Weapon) {
    // The angle is absolute, so repeating the call does not turn the sprite further.
    sprite->gameObject()->SetLocalEulerAngles({0, 0, kWeaponTurn});
    return;
  }
  // This scales the current size, so it needs a fresh fit before each call: a width of 100 at 0.6
  // gives 60, and a second call would give 36.
  sprite->SetDimensions(static_cast<int>(static_cast<float>(sprite->width()) * look->shrink),
                        static_cast<int>(static_cast<float>(sprite->height()) * look->shrink));
}

}  // namespace menus
