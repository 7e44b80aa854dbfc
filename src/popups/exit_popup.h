#pragma once
// ExitPopup: the quit confirmation of the back key, in the title and the battle scenes
// ("Prefab/Popup/ExitPopup"). Exit ends the application through the engine, so the
// battle's quit handling (its save) runs; cancel resumes the game.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class ExitPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(ExitPopup)
 public:
  engine::Handle<engine::ui::Label> ExitTopLabel;
  engine::Handle<engine::ui::Label> ExitTextLabel;
  engine::Handle<engine::ui::Label> ExitBottomLabel;
  engine::Handle<engine::ui::Label> ExitButtonLabel;
  engine::Handle<engine::ui::Label> ExitCancelLabel;

  void InitializePopup() override;
  // The bottom banner shows while the confirmation is open (when advertising exists).
  void StartPopup() override;

  void OKButtonClick();
  void CancelButtonClick();

  void RemapReferences(const engine::CloneMap& map) override;
};
