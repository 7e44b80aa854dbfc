#pragma once
// EquiplCharacterStat: the hero's stat summary at the top of the equipment tab
// ("Prefab/Cell/EquipCharacter", shown as "EquipCharacter(Clone)"): the same twelve values
// and story gold bonus as the character tab's header. UpdateData(0) redraws it.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/lists/cell_base.h"
#include "menus/characer_cell_up_object.h"

class DataManager;

class EquiplCharacterStat : public CellBase {
  QB_COMPONENT(EquiplCharacterStat)
 public:
  // Formats, a first redraw, the fixed captions and the fonts.
  void Start() override;
  void UpdateData(int32_t refreshType) override {
    if (refreshType == 0) CellUpdate();
  }
  void CellUpdate();

  std::vector<engine::Handle<engine::ui::Label>> StatLabelList;
  engine::Handle<DataManager> DM;
  engine::Handle<engine::ui::Label> StoryCompleteAccPercentLabel, NameLabel, StoryCompleteRewardTextLabel,
      AttackTextLabel, DefTextLabel;
  static constexpr const char* StoryCompleteString = "{0:#,##0}%";

 private:
  menus::SummaryFormats m_formats;
  bool m_started = false;
};
