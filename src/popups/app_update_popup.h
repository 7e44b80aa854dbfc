#pragma once
// AppUpdatePopup: the notice that a newer version is required, opened by the sign-in reply
// ("Prefab/Popup/AppUpdatePopup"). OK opens the store address the reply brought (when it
// passed the check) and quits; close goes on with this version. Both let the title scene
// offer its touch to start.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class AppUpdatePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(AppUpdatePopup)
 public:
  engine::Handle<engine::ui::Label> MainText;
  engine::Handle<engine::ui::Label> OkLabel;
  engine::Handle<engine::ui::Label> CancelLabel;

  void InitializePopup() override;

  void UpdateGoGo();
  void Cancel();

  void RemapReferences(const engine::CloneMap& map) override;
};
