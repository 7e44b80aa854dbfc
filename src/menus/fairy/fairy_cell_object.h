#pragma once
// FairyCellObject: one fairy of a kind in the fairy change popup (template
// "Prefab/Cell/FairyCellObject"): its picture fitted to its frame, name and ability part,
// and the buttons of its state: the buy button with its price (not owned), the use button
// (owned), the in-use caption (in use), and the upgrade button while a level is left.
#include <cstdint>
#include <memory>

#include "data/define_enum.h"
#include "data/define_struct.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "framework/lists/cell_base.h"

class FairyChangePopup;

class FairyCellObject : public engine::Component, public IFairyCell {
  QB_COMPONENT(FairyCellObject)
 public:
  // Row creation: z at 0, the fixed captions and the language's font.
  void Awake() override;

  void DataSetting(DefineEnum::FairyType type, int32_t index, FairyChangePopup* parent);
  // The buy button and the use button: the row's state decides.
  void ButtonClick();
  void ClickUpgradeFairy();
  // The picture and the ability part again (level, caption, comment).
  void InformationUpdate();
  // The buttons from the purchase state (the list refresh).
  void CellUpdate() override;

  engine::Handle<engine::ui::Sprite> FairySprite;
  engine::Handle<engine::ui::Widget> FairyBackgroundRect;
  engine::Handle<engine::ui::Label> FairyTextLabel, FairyButtonLabel, FairyUseButtonLabel;
  int32_t m_nIndex = 0;
  engine::Handle<engine::ui::Label> FairyNameLabel;
  engine::Handle<engine::ui::Sprite> FairySkillSprite;
  engine::Handle<engine::ui::Label> FairySkillLabel, FairySkillCommentLabel;
  engine::Handle<engine::ui::Sprite> ButtonSprite, MGSprite;
  engine::Handle<engine::ui::Label> MGLabel;
  engine::Handle<engine::GameObject> FirstFairyTextLabelObject;
  engine::Handle<engine::ui::Label> FairyNormalLabel;
  engine::Handle<engine::GameObject> FairyBackgroundEffect;
  engine::Handle<engine::ui::Label> FairyUseLabel, FairyUpgradeLabel;
  engine::Handle<engine::GameObject> FairyUpgradeButton, FairyUseButton, BuyButton;
  engine::Handle<engine::ui::Label> LevelLabel;
  DefineEnum::FairyType eType = DefineEnum::FairyType::Healer;
  std::shared_ptr<DefineStruct::FairyInfo> m_FairyInfo;
  engine::Handle<FairyChangePopup> m_Parent;

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void AbilityPart(bool upgradable);
  // The buttons of an owned fairy: upgrade while a level is left, use while not in use.
  void OwnedButtons(bool inUse);
};
