#pragma once
// SaveDataPopup: the confirmation before a cloud save ("Prefab/Popup/SaveDataPopup"). OK
// starts the save and leaves the window open: the outcome arrives later as a text popup on
// top of it. Close closes it.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class SaveDataPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(SaveDataPopup)
 public:
  engine::Handle<engine::ui::Label> TextLabel;
  engine::Handle<engine::ui::Label> OkLabel;
  engine::Handle<engine::ui::Label> CancelLabel;

  void InitializePopup() override;
  void SaveClick();

  void RemapReferences(const engine::CloneMap& map) override;
};
