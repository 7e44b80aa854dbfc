#pragma once
// BossStagePopup: the boss stage list ("Prefab/Popup/BossStagePopup"): one row per stage the
// player can reach, the next locked stage on top, with the tickets held. Built once when the
// popup is made. Closing it (button or back key) while the battle is in boss mode returns the
// battle to the normal waves.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"
#include "menus/menu_row_layout.h"

class BossStagePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(BossStagePopup)
 public:
  static constexpr float kRowWidthFactor = 0.95f;
  static constexpr float kRowGap = 7.f;

  engine::Handle<engine::GameObject> CellPanel;   // the clipped scroll panel of the rows
  engine::Handle<engine::GameObject> CellObject;  // the row template (inactive)
  menus::RowList CellObjectList;                  // top row first
  engine::Handle<engine::ui::Label> BossTitleLabel, BossTicketLabel;

  void InitializePopup() override;
  void ScrollViewInitailize();
  void CellRePosition();
  void ClickClose();
  void DeleteMethod();

  void RemapReferences(const engine::CloneMap& map) override;
};
