#pragma once
// ContinuePopup: a one-button notice whose button resumes the paused game
// ("Prefab/Popup/ContinuePopup"). No flow of the game opens it: the battle screen has a
// continue button of its own for the return to the foreground.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class ContinuePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(ContinuePopup)
 public:
  engine::Handle<engine::ui::Label> ContinueLabel;

  void InitializePopup() override;
  void ContinueButton();

  void RemapReferences(const engine::CloneMap& map) override;
};
