#pragma once
// CheetPopup: the developers' panel of shortcuts ("Prefab/Popup/CheetPopup"): reset, money,
// switches for automatic play and the monster gauges, and equipment materials. It works only
// with the installation setting "developer.enabled" = 1 (the battle then shows its button
// and hands in its tools); opened without it, it closes at once and does nothing.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class CheetPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(CheetPopup)
 public:
  // The count typed for the materials (the label of a text field in the game's template).
  engine::Handle<engine::ui::Label> EquipmentMaterialLabel;

  void InitializePopup() override;
  void StartPopup() override;

  void GameReset();
  void GoldPlus();
  void MagicStonePlus();
  void AutoSkill();
  void AutoAI();
  void AutoStatUpgrade();
  void GaugeOnOff();
  void EquipmentMaterial();

  // A decimal signed 32-bit integer, blanks around it and a leading sign allowed.
  static std::optional<int32_t> ParseCount(std::string_view text);

  void RemapReferences(const engine::CloneMap& map) override;
};
