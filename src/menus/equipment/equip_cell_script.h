#pragma once
// EquipCellScript: the equipment tab's row of one slot ("Prefab/Cell/EquipCellObject", shown
// as "EquipCellObject(Clone)"): the held item with its ability, the next item with its
// ability and name, the material held and needed, and three ways up: the slot's material,
// 30 magic stones, or the advertisement popup that grants material. At the slot's last item
// the row shows the stamp and no buttons. UpdateData(0) redraws it all, 1 the count only.
#include <cstdint>

#include "data/define_enum.h"
#include "data/tables/table_records.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "framework/lists/cell_base.h"

class EquipCellScript : public CellBase {
  QB_COMPONENT(EquipCellScript)
 public:
  // Grey of a button the material does not cover (81/255).
  static constexpr float kShortGrey = 0.3176f;
  // Items from this number on have no next picture.
  static constexpr int32_t kNextPictureLimit = 270;

  // The fixed captions and the fonts.
  void Awake() override;
  // The advertisement button's blinking (frame time) and the back light (fixed steps).
  void Update() override;
  void UpdateData(int32_t refreshType) override;

  void SetEquip(DefineEnum::EquipmentType slot);
  void AllRefresh();
  void CountRefresh();
  void NormalUpgrade();
  void MagicStoneUpgrade();
  void AdUpgrade();
  void EquipSpriteSetting();
  void EquipNextSpriteSetting();
  void NextEquipSpriteSizeRefresh();
  // The held item is the last of its slot.
  bool IsAtLastItem() const;

  engine::Handle<engine::ui::Label> EquipNameLabel, EquipMaterialLabel, MakeButtonLabel, ItemCountLabel;
  engine::Handle<engine::ui::Sprite> MakeEquipSprite, AdSprite;
  engine::Handle<engine::ui::Label> AdLabel;
  engine::Handle<engine::ui::Sprite> AdShadowSprite;
  engine::Handle<engine::GameObject> ExclamationMark;
  engine::Handle<engine::ui::Label> EquipStepLabel, NowAbilityLabel, UpgradeAbilityLabel, UpgradeEquipLabel;
  engine::Handle<engine::ui::Sprite> MakeButtonSprite;
  engine::Handle<engine::ui::Button> MakeButton;
  engine::Handle<engine::GameObject> QuestionMark;
  engine::Handle<engine::ui::Sprite> Equip2DSprite;
  engine::Handle<engine::ui::Widget> RectBasic;
  engine::Handle<engine::ui::Sprite> MaterialSprite;
  engine::Handle<engine::GameObject> MaterialBackground, MagicStoneMakeButton, BackLight, CompleteStampSprite;

  DefineEnum::EquipmentType eType = DefineEnum::EquipmentType::Weapon;
  float completeTime = 0;
  DefineStruct::EquipmentData data;
  bool CompleteFlag = false;
  float alpha = 0, updateTime = 0;
  int32_t nStep = 0;
  bool CreateEquipmentBackgroudLightFlag = false;
  float CreateEquipmentBackgroundLightTime = 0;
  engine::Handle<engine::ui::Label> EquipUseLabel, EquipAdAfterGetMaterialLabel, MaterialLabel, UseMagicStoneLabel;

 private:
  // The row's change to its complete look (stamp, no buttons).
  void ShowComplete();
  // What both paid upgrades do after the item moved up; the stones' price is taken among them.
  void AfterUpgrade(int32_t stones);
  void Blink();
  void SetAdAlpha();
};
