#pragma once
// RuneCellObject: one row of the rune popup ("Prefab/Cell/RuneCellObject"): the rune's icon,
// name, boost now and after the next level, the level's cost in stones of its kind, the
// level, and the level-up button, or the completed mark once the last level is reached. The
// button's picture follows affordability every frame; the texts change only at a level-up.
#include <cstdint>

#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class RunePopup;

class RuneCellObject : public engine::Component {
  QB_COMPONENT(RuneCellObject)
 public:
  static constexpr const char* format = "{0:0.00}";
  static constexpr const char* formatPer = "{0:0.00}%";
  static constexpr const char* kAffordableSprite = "ui_skinbt_01";
  static constexpr const char* kUnaffordableSprite = "ui_skill_19";

  // The creation step: placeholder texts and the fonts.
  void Awake() override;
  // The button's picture by affordability, unless the rune is complete.
  void Update() override;

  void DataSetting(DefineEnum::RuneType type, RunePopup* parent);
  // The rune's base value the boost adds to: the hero's own attack speed, critical chance
  // or evasion; 0 for the fairies' boosts.
  float GetDefaultValue() const;
  void ButtonClick();
  void CellUpdate() {}

  DefineEnum::RuneType eType = DefineEnum::RuneType::Speed;
  engine::Handle<RunePopup> m_Parent;
  engine::Handle<engine::ui::Sprite> RuneSprite;
  engine::Handle<engine::ui::Label> RuneTitleLabel, RuneTextLabel, RuneBuyLabel, RuneLevelLabel;
  engine::Handle<engine::GameObject> UpgradeButtonObject;
  engine::Handle<engine::ui::Button> UpgradeButton;
  engine::Handle<engine::ui::Sprite> UpgradeButtonSprite;
  engine::Handle<engine::GameObject> CompleteObject;

 private:
  // The values, the cost or the completed mark; the fill also resets the button's picture.
  void DrawValues(bool resetPicture);
  void DrawLevel();
  void SetButtonPicture(const char* picture);
};
