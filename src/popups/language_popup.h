#pragma once
// LanguagePopup: the language choice of the settings window ("Prefab/Popup/LanguagePopup").
// One row per language, each written in its own script, the current one marked. The rows
// are made once the popup manager has given the window its final depth and render queue,
// so the clipped row panel can sit just above it.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"
#include "menus/menu_row_layout.h"

class LanguagePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(LanguagePopup)
 public:
  static constexpr int kRowWidth = 576;
  static constexpr float kRowGap = 8.f;

  engine::Handle<engine::ui::Label> TitleLabel;
  engine::Handle<engine::GameObject> CellPanel;   // the clipped scroll panel of the rows
  engine::Handle<engine::GameObject> CellObject;  // the row template (inactive)
  menus::RowList CellObjectList;                  // in row order

  void InitializePopup() override;
  void CreateInit() override;
  void CellRePosition();

  void RemapReferences(const engine::CloneMap& map) override;
};
