#pragma once
// An upgrade button of a menu row: the shared animation plus press-and-hold repeat of the
// row's upgrade operation Upgrade. parentObject is the row (set in the row's template, or
// by the row).
#include "engine/core/component.h"
#include "engine/templates/remap.h"
#include "engine/ui/pointer_handler.h"
#include "framework/buttons/hold_to_repeat.h"
#include "framework/buttons/upgrade_rows.h"

template <class Row, void (Row::*Upgrade)()>
class HoldUpgradeButton : public engine::Component, public engine::ui::PointerHandler, public HoldToRepeat {
 public:
  void SetParentObject(engine::Component* row) { parentObject = RowLink<Row>(row); }

  void Start() override { CacheButtonTransform(); }
  void OnDisable() override { ResetAnimation(); }
  void RemapReferences(const engine::CloneMap& map) override { engine::templates::Remap(parentObject.handle(), map); }

  void OnPress(bool isPressed) override { HoldPress(isPressed); }
  void OnClick() override { AnimateClick(); }
  void OnDragOut() override { AnimateDragOut(); }
  void OnDragOver() override { AnimateDragOver(); }

  RowLink<Row> parentObject;

 protected:
  explicit HoldUpgradeButton(HoldRules rules) : HoldToRepeat(rules) {}

 private:
  void RunUpgrade() override {
    if (Row* row = parentObject.get()) (row->*Upgrade)();
  }
};
