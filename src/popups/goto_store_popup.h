#pragma once
// GotoStorePopup: shown when the player cannot pay a price in magic stones
// ("Prefab/Popup/GotoStorePopup"). Its button switches the bottom menu to the store tab at
// the top of its list, showing the menu when it is hidden, and closes every popup; the close
// button only closes. Nothing is paid either way.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class GotoStorePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(GotoStorePopup)
 public:
  engine::Handle<engine::ui::Label> CloseLabel;
  engine::Handle<engine::ui::Label> GotoButtonLabel;
  engine::Handle<engine::ui::Label> TextLabel;

  void InitializePopup() override;
  void GotoStoreButtonClick();

  void RemapReferences(const engine::CloneMap& map) override;
};
