#pragma once
// GotoStorePopup: shown when the player cannot pay a price in magic stones
// ("Prefab/Popup/GotoStorePopup"). Until the store tab exists it only says so and closes; each
// opening is logged, so runs and tests can see that the shortfall reached the player.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class GotoStorePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(GotoStorePopup)
 public:
  engine::Handle<engine::ui::Label> CloseLabel;
  engine::Handle<engine::ui::Label> TextLabel;

  void InitializePopup() override;

  void RemapReferences(const engine::CloneMap& map) override;
};
