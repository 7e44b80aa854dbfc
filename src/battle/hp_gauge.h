#pragma once
// A fighter's HP bar on the gauge panel: its slider shows HP / maximum HP, and the bar
// follows the fighter's world position, lowered a little, in gauge-panel units.
#include "data/orv_status.h"
#include "engine/core/object.h"
#include "engine/ui/widget.h"  // before the slider, which needs it whole
#include "engine/ui/slider.h"
#include "framework/util/util.h"

namespace battle {

inline void UpdateHpGauge(engine::ui::Slider* slider, engine::GameObject* bar, const engine::GameObject& owner,
                          const OrvStatus& stat, float lowerBy) {
  if (slider) {
    const float max = static_cast<float>(stat.HPMax());
    slider->SetValue(max > 0.f ? static_cast<float>(stat.HP()) / max : 0.f);
  }
  if (bar) {
    const engine::Vec3 p = owner.position();
    bar->SetLocalPosition(Util::UbpToUsp({p.x, p.y - lowerBy, bar->localPosition().z}));
  }
}

}  // namespace battle
