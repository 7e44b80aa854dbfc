#pragma once
// BackupLoadPopup: the title scene's offer to start from the backup save
// ("Prefab/Popup/BackupLoadPopup"). OK marks the backup copy for the battle's load and
// loads "Main"; close changes nothing.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class BackupLoadPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(BackupLoadPopup)
 public:
  engine::Handle<engine::ui::Label> TextLabel;
  engine::Handle<engine::ui::Label> OkButtonLabel;
  engine::Handle<engine::ui::Label> CloseButtonLabel;

  void InitializePopup() override;

  void ClickBackupData();

  void RemapReferences(const engine::CloneMap& map) override;
};
