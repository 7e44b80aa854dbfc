/*
 * Names one language row, marks it when it is the current language, and carries out the switch
 * when it is clicked. DataSetting has to run before a click, since ClickButton applies the code
 * stored there. The switch goes through the data manager's country code, which is set first,
 * written out by the text manager, and put back if that fails.
 */
#include "popups/language_cell_object.h"

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/existing_data_manager.h"
#include "popups/language_names.h"

using DefineEnum::OrvCountryCode;

void LanguageCellObject::Awake() {
  // Every row shows its own script, whatever the language in force.
  if (auto* texts = OrvTextLanguage::TextManager::instance()) texts->SetForceFont(LanguageLabel.get());
}

void LanguageCellObject::DataSetting(OrvCountryCode code) {
  CountryCode = code;
  // A code without a name leaves the label's text as it was.
  if (const char* name = popups::LanguageOwnName(code))
    if (engine::ui::Label* label = LanguageLabel.get()) label->SetText(name);
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm || code != dm->m_eCountryCode) return;
  // The background and the button's normal state get the same sprite, so both name the marked
  // look.
  if (engine::ui::Sprite* background = BackgroundSprite.get()) background->SetSpriteName(kCurrentSprite);
  if (engine::ui::Button* button = Button.get()) button->SetNormalSprite(kCurrentSprite);
}

bool LanguageCellObject::SaveLanguageData() const {
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  return texts && texts->SaveLanguageData();
}

void LanguageCellObject::ClickButton() {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  const OrvCountryCode previous = dm->m_eCountryCode;
  // Set before the write because the language file is made from the player state; in the other
  // order the old language would be written.
  dm->m_eCountryCode = CountryCode;
  if (!SaveLanguageData()) {
    // The texts in memory are still those of the previous language: keep its code with
    // them, so the rules that look at the language agree with what the player reads.
    dm->m_eCountryCode = previous;
    OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
    OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
    if (pm && texts) pm->CreateTextPopup(texts->GetText("LanguageSaveFailText"), DefineEnum::PopupAddType::Overlap);
    return;
  }
  // Reached only with the language file written. The save comes before the scene load, so the
  // restart finds the new code already stored.
  dm->SaveDataFile();
  engine::SceneManager::LoadScene(kRestartScene);
}

void LanguageCellObject::RemapReferences(const engine::CloneMap& map) {
  engine::templates::Remap(LanguageLabel, map);
  engine::templates::Remap(BackgroundSprite, map);
  engine::templates::Remap(Button, map);
}

QB_REGISTER_COMPONENT(LanguageCellObject) {
  r.Field("LanguageLabel", &LanguageCellObject::LanguageLabel);
  r.Field("BackgroundSprite", &LanguageCellObject::BackgroundSprite);
  r.Field("Button", &LanguageCellObject::Button);
  r.Method("ClickButton", &LanguageCellObject::ClickButton);
}
