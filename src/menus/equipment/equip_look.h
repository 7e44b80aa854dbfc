#pragma once
// What the equipment rows and the worn-equipment window share: the slots' materials and
// captions, the ability texts, and how an item's picture is put into a frame (its own atlas,
// fitted to the frame's width, then turned or shrunk by slot).
#include <cstdint>
#include <string>

#include "data/define_enum.h"
#include "engine/ui/sprite.h"

namespace menus {

inline constexpr int32_t kEquipSlotCount = 4;
// From this item on a slot's frame is the best one and glows.
inline constexpr int32_t kBestItemFrom = 170;
inline constexpr const char* kBestFrameSprite = "2";

struct EquipSlotLook {
  const char* materialIcon;     // the slot's material
  const char* materialCaption;  // the row's material caption
  const char* slotNameKey;      // the slot's name (window titles, the advertisement's material)
  const char* abilityKey;       // the caption before the ability value
  float shrink;                 // the picture's size factor after fitting (the weapon is turned instead)
};

// Null for a value outside Weapon..Helmet.
const EquipSlotLook* LookOfSlot(DefineEnum::EquipmentType type);

// The row's ability text: caption + value + "%"; the helmet's value is thousandths with two
// decimals ("{0:#,##0.00}"), the others' the whole number.
std::string RowAbilityText(DefineEnum::EquipmentType type, int32_t abilityValue);
// The window's form: the helmet's thousandths as a float in its default form.
std::string WindowAbilityText(DefineEnum::EquipmentType type, int32_t abilityValue);

// The sprite shows the item's picture from the item's own atlas.
void ShowItemPicture(engine::ui::Sprite* sprite, const std::string& picture);
// Pixel-perfect, then width and height times f = frameWidth / the picture's longer side -
// minus (then times `times`), each truncated.
void FitPicture(engine::ui::Sprite* sprite, float frameWidth, float minus);
// The weapon is turned to 45 degrees; the other slots' pictures are shrunk by their factor.
void TurnOrShrink(engine::ui::Sprite* sprite, DefineEnum::EquipmentType type);

}  // namespace menus
