#pragma once
// TextPopup: the modal message window with an OK button ("Prefab/Popup/TextPopup"). The
// creator writes the message into TextLabel; OK (and a second button, where the template
// has one) is bound to ClosePopup in the template; the back key closes it too.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class TextPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(TextPopup)
 public:
  engine::Handle<engine::ui::Label> TextLabel;
  engine::Handle<engine::ui::Label> OKLabel;
  engine::Handle<engine::ui::Label> CancelLabel;  // the language font only; its text is the template's

  void InitializePopup() override;
  void RemapReferences(const engine::CloneMap& map) override;
  bool SetMessage(const std::string& text) override;
};
