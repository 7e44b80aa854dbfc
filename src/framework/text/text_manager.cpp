#include "framework/text/text_manager.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/label.h"
#include "framework/util/persistent_singleton.h"

namespace OrvTextLanguage {

using DefineEnum::OrvCountryCode;

namespace {

OrvCountryCode CodeInForce() {
  const DataManager* dm = DataManager::instance();
  return dm ? dm->m_eCountryCode : OrvCountryCode::None;
}
}  // namespace

bool IsLanguage(OrvCountryCode code) { return code >= OrvCountryCode::US && code <= OrvCountryCode::TW; }

TextManager* TextManager::instance() { return framework::FindOrCreatePersistent<TextManager>("TextManager"); }

void TextManager::Awake() {
  m_LanguageTexts.Reset();
  newFont = kSharedFont;
}

void TextManager::MakeCurrent(OrvCountryCode code) {
  if (!IsLanguage(code)) code = OrvCountryCode::US;
  // Already current (the stored language is the device's): its dictionary has been taken,
  // and taking it again would leave nothing but a reread of the whole table.
  if (TextList && code == m_eCurrentLanguage) return;
  Dictionary* dict = m_LanguageTexts.Language(code);
  TextList = std::move(*dict);
  dict->clear();
  m_eCurrentLanguage = code;
}

std::string TextManager::GetText(const std::string& codeKey) {
  if ((!TextList || TextList->empty()) && !m_bReloadSpent) {
    m_bReloadSpent = true;
    ReadTextData();  // ends with the device language current
    // The language in force, when another was chosen (a lookup before the start-up order ran).
    if (const OrvCountryCode code = CodeInForce(); IsLanguage(code)) MakeCurrent(code);
  }
  if (!TextList) return {};
  const auto it = TextList->find(codeKey);
  return it == TextList->end() ? std::string() : it->second;
}

bool TextManager::AddText(OrvCountryCode CountryCode, const std::string& title, const std::string& text) {
  return m_LanguageTexts.AddText(CountryCode, title, text);
}

void TextManager::Reset() { m_LanguageTexts.Reset(); }

void TextManager::LoadText() {
  TextList.reset();
  MakeCurrent(DeviceLanguage());
}

void TextManager::TextInitialize() {
  DataManager* dm = DataManager::instance();
  if (dm && dm->m_eCountryCode != OrvCountryCode::None) {
    MakeCurrent(dm->m_eCountryCode);
  } else {
    const OrvCountryCode device = DeviceLanguage();
    MakeCurrent(device);
    if (dm) dm->m_eCountryCode = device;
  }
  SaveLanguageData();  // a failure is logged there; the game runs on in the chosen language
  m_bReloadSpent = false;
}

void TextManager::ReadTextData() {
  Reset();
  const data::TableLoadResult result = data::ReadTextData(
      [](const std::string& path) { return engine::Resources::LoadBytes(path); }, m_LanguageTexts, m_nRequiredEntries);
  m_LastRead = result;
  if (!result.ok()) {
    std::string report = result.ToString();
    if (!report.empty() && report.back() == '\n') report.pop_back();
    engine::log::Warning("TextManager: " + report);
  }
  LoadText();
}

data::TableLoadResult TextManager::CheckTexts(size_t requiredEntries) {
  // A stricter need than the last read knew: read again under it.
  if (!m_LastRead || requiredEntries > m_nRequiredEntries) {
    m_nRequiredEntries = std::max(m_nRequiredEntries, requiredEntries);
    const OrvCountryCode current = m_eCurrentLanguage;
    ReadTextData();
    if (IsLanguage(current)) MakeCurrent(current);
  }
  return *m_LastRead;
}

void TextManager::LanguageStartUp() {
  ReadTextData();
  LoadLanguageData();
  TextInitialize();
}

void TextManager::SetFont(engine::ui::Label* label) const {
  if (!label) return;
  const OrvCountryCode code = CodeInForce();
  if (code != OrvCountryCode::US && code != OrvCountryCode::KR) label->SetFont(newFont);
}

void TextManager::SetForceFont(engine::ui::Label* label) const {
  if (label) label->SetFont(newFont);
}

}  // namespace OrvTextLanguage
