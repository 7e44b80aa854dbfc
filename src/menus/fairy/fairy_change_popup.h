#pragma once
// FairyChangePopup: the six fairies of one kind ("Prefab/Popup/FairyChangePopup"), opened by
// a companion row of the character tab: a FairyCellObject row per fairy, and over them the
// five ability icons of fairies 1-5, grey while not owned. The rows stay registered with the
// row lists (FairyAttacker or FairyHealer) until the popup closes.
#include <memory>
#include <string>
#include <vector>

#include "data/define_enum.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/popup/popup_base.h"
#include "menus/menu_row_layout.h"

namespace menus {
inline constexpr const char* kFairyRowTemplate = "Prefab/Cell/FairyCellObject";
inline constexpr float kFairyRowGap = 8;
// Where the popup stands: over the tab panels.
inline constexpr float kFairyChangePopupY = -287;
}  // namespace menus

class FairyChangePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(FairyChangePopup)
 public:
  engine::Handle<engine::ui::Label> TitleLabel, TextLabel, AbilityLabel;
  engine::Handle<engine::GameObject> CellPanel;
  std::string CellObject = menus::kFairyRowTemplate;
  std::shared_ptr<menus::RowList> CellObjectList;
  DefineEnum::FairyType eFairyType = DefineEnum::FairyType::Healer;
  std::vector<engine::Handle<engine::ui::Sprite>> SkillSprite;
  std::vector<engine::Handle<engine::ui::Label>> SkillLabel;
  engine::Handle<engine::ui::Label> AbilityCommentLabel, AbilityOnLabel;

  void DataSetting(DefineEnum::FairyType type);
  // The five ability icons again, coloured for the fairies owned.
  void DataUpdate();
  void CellRePosition();

  void InitializePopup() override;
  void CreateInit() override;
  void DisablePopup() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Icon i - 1 for fairy i (1 to 5) with a skill; with the caption when `caption`.
  void SetAbilityIcon(size_t i, bool caption);
};
