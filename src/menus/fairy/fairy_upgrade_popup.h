#pragma once
// FairyUpgradePopup: one level more for an owned fairy ("Prefab/Popup/FairyUpgradePopup"),
// opened by the upgrade button of a fairy row: the fairy's name, the price of the next level
// and its ability now and after. The upgrade pays, levels up, redraws the row and closes;
// too few magic stones show a toast and the popup stays.
#include <cstdint>
#include <memory>

#include "data/define_struct.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class FairyCellObject;

class FairyUpgradePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(FairyUpgradePopup)
 public:
  engine::Handle<engine::ui::Label> TitleLabel, TextLabel, CancelLabel, PriceLabel;
  int32_t eType = 0, FairyIndex = 0;
  std::shared_ptr<DefineStruct::FairyInfo> m_FairyInfo;
  engine::Handle<FairyCellObject> mFco;

  void FairySetting(std::shared_ptr<DefineStruct::FairyInfo> fairyinfo, FairyCellObject* fco);
  void ClickUpgrade();

  void InitializePopup() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
