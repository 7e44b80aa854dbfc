/*
 * Builds a scrolling list with one row for each country code, copied from a template object.
 * InitializePopup sets only the title; CreateInit makes the rows later, because it reads the
 * window's depth and render queue. Each row gets its language from
 * LanguageCellObject::DataSetting, and the list of rows is then handed to the shared layout
 * helper.
 */
#include "popups/language_popup.h"

#include "data/define_enum.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"
#include "framework/text/text_manager.h"
#include "menus/menu_row_layout.h"
#include "popups/language_cell_object.h"

using DefineEnum::OrvCountryCode;

void LanguagePopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  engine::ui::Label* title = TitleLabel.get();
  if (!texts || !title) return;
  texts->SetForceFont(title);
  title->SetText(texts->GetText("LanguagePopupTitleText"));
}

void LanguagePopup::CreateInit() {
  engine::GameObject* panelObject = CellPanel.get();
  engine::GameObject* templ = CellObject.get();
  if (!panelObject || !templ) return;
  // Just above the window's own panel, in the window's band of render queues.
  const engine::ui::Panel* window = m_Panel.get();
  // The popup's own panel component stands in when the bound handle is empty. If neither exists,
  // the row panel keeps the depth and queue it has.
  if (!window) window = gameObject()->GetComponent<engine::ui::Panel>();
  if (auto* panel = panelObject->GetComponent<engine::ui::Panel>(); panel && window) {
    panel->SetDepth(window->depth() + 1);
    panel->SetStartingRenderQueue(window->renderQueue() + 20);
  }
  // The loop walks the enum's integer values, so it relies on the languages lying between US and
  // TW; a code placed outside that range gets no row.
  for (int32_t code = DefineEnum::ToInt(OrvCountryCode::US); code <= DefineEnum::ToInt(OrvCountryCode::TW); ++code) {
    engine::GameObject* row = engine::GameObject::Instantiate(templ, panelObject);
    if (auto* cell = row->GetComponent<LanguageCellObject>()) cell->DataSetting(static_cast<OrvCountryCode>(code));
    row->SetActive(true);
    row->SetParent(panelObject);
    row->SetLocalScale({1, 1, 1});
    // Every row starts at the origin with unit scale; the stacking after the loop is what spreads
    // them out.
    row->SetLocalPosition({0, 0, 0});
    if (auto* widget = row->GetComponent<engine::ui::Widget>()) widget->SetWidth(kRowWidth);
    // Rows are appended and the list is not cleared here, so one call per popup gives one row per
    // language.
    CellObjectList.push_back(engine::MakeHandle(row));
  }
  menus::ResetScroll(panelObject);
  CellRePosition();
}

void LanguagePopup::CellRePosition() { menus::StackRows(CellObjectList, kRowGap); }

void LanguagePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(TitleLabel, map);
  engine::templates::Remap(CellPanel, map);
  engine::templates::Remap(CellObject, map);
}

QB_REGISTER_COMPONENT(LanguagePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TitleLabel", &LanguagePopup::TitleLabel);
  r.Field("CellPanel", &LanguagePopup::CellPanel);
  r.Field("CellObject", &LanguagePopup::CellObject);
}
