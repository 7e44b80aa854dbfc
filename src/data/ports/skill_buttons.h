#pragma once
// What the skill rules ask of the battle screen's skill buttons (one per skill number).
#include <cstdint>

namespace data {

class ISkillButtons {
 public:
  virtual ~ISkillButtons() = default;

  // The button of that skill number exists, its object is active and it is enabled.
  virtual bool isSkillButtonActiveAndEnabled(int32_t skill) const = 0;
};

}  // namespace data
