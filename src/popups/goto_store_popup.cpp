/*
 * Fills three labels and, on the store button, hands the move to the store over to the battle
 * screen through the data manager's hud port. The popup keeps no state of its own beyond the
 * handle to its object.
 */
#include "popups/goto_store_popup.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/popup/popup_manager.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"

void GotoStorePopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(TextLabel, "Popup_GotoStoreText");
  popups::SetLabelText(GotoButtonLabel, "Popup_GotoStoreButtonText");
  popups::SetLabelText(CloseLabel, "Common_Close");
}

void GotoStorePopup::GotoStoreButtonClick() {
  // The battle screen switches the tab, shows the hidden menu and puts the store at its top.
  if (const DataManager* dm = framework::ExistingDataManager())
    if (const auto hud = dm->ProgressPorts.hud.lock()) hud->GotoStore();
  // Runs even when the hud could not be reached, so the button still closes the popups. It comes
  // last because this popup is among those closed, and nothing here touches the object afterwards.
  if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CloseAllPopup();
}

void GotoStorePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&CloseLabel, &GotoButtonLabel, &TextLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(GotoStorePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("CloseLabel", &GotoStorePopup::CloseLabel);
  r.Field("GotoButtonLabel", &GotoStorePopup::GotoButtonLabel);
  r.Field("TextLabel", &GotoStorePopup::TextLabel);
  r.Method("GotoStoreButtonClick", &GotoStorePopup::GotoStoreButtonClick);
}
