#pragma once
// What the currency, stat and tier rules ask of the screens: writing a counter label, the
// potion button's no-stone mark, the hero's equipment glow and poison flag, and the
// skeleton preload of the cached monster templates.
#include <cstddef>
#include <string_view>

#include "data/define_enum.h"

namespace engine {
class GameObject;
}

namespace data {

// The interface toolkit's labels.
class ILabelWriter {
 public:
  virtual ~ILabelWriter() = default;

  // Sets the text of the label on this object; an object without a label is left alone.
  virtual void SetLabelText(engine::GameObject& label, std::string_view text) = 0;
};

// The battle screen's heads-up display.
class IBattleHud {
 public:
  virtual ~IBattleHud() = default;

  // Shows or hides the potion button's no-stone mark.
  virtual void ShowPosionButtonX(bool shown) = 0;
};

// What the hero's stat refresh touches besides its stat record; the hero component
// implements it next to IHero.
class IHeroGear {
 public:
  virtual ~IHeroGear() = default;

  // Shows or hides the glow of one equipment slot.
  virtual void EquipmentEffect(DefineEnum::EquipmentType type, bool on) = 0;
  virtual void ClearPoisonFlag() = 0;
};

// The monster templates the template cache holds for the current wave.
class IMonsterTemplates {
 public:
  virtual ~IMonsterTemplates() = default;

  virtual size_t MonsterTemplateCount() const = 0;
  // Asks the skeletal animation of template i for its skeleton data, so that it is
  // loaded before the first monster of that kind enters.
  virtual void LoadSkeletonData(size_t i) = 0;
};

}  // namespace data
