#pragma once
// TextManager: every text the game shows, by key, in one of seven languages, and the
// shared font for the labels of languages other than English and Korean. It decides at
// start-up which language is in force (DataManager.m_eCountryCode) and keeps the choice
// in the one-value language file "LanguageSave.Data".
//
// Start-up (the logo scene): LanguageStartUp(), that is ReadTextData(), then
// LoadLanguageData(), then TextInitialize().
#include <optional>
#include <string>
#include <string_view>

#include "data/define_enum.h"
#include "data/tables/text_table.h"
#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace OrvTextLanguage {

class TextManager : public engine::Component {
 public:
  using Dictionary = data::TextTable::Dictionary;

  static constexpr const char* kSharedFont = "Font/NanumGothicBold";
  static constexpr const char* kLanguageFileName = "LanguageSave.Data";

  const char* TypeName() const override { return "TextManager"; }
  // The cached manager; else the scene's; else a new persistent object "TextManager".
  static TextManager* instance();

  void Awake() override;

  // The text of the key in the current language; "" for a key that is not in the table.
  // A missing or empty current dictionary reads the table again, at most once until the
  // next TextInitialize (an empty or broken table is not reread at every lookup).
  std::string GetText(const std::string& codeKey);
  // One text of one language; false when the language already has the key (the first text
  // stays) or the code names no language.
  bool AddText(DefineEnum::OrvCountryCode CountryCode, const std::string& title, const std::string& text);
  // Empties the seven language dictionaries (not the current one).
  void Reset();
  // Makes the device language current (the stored choice is not consulted).
  void LoadText();
  // Makes the language in force current, or the device language when none is chosen (and
  // chooses it); then stores it. A failure to store is logged; start-up goes on.
  void TextInitialize();
  // Writes "LanguageSave.Data"; false (logged) when the file cannot be written.
  bool SaveLanguageData();
  // Reads "Data/Text": Reset, every text of every entry, then LoadText. A damaged table
  // is logged and leaves the dictionaries empty.
  void ReadTextData();
  // Whether the texts can carry a game: the last read of "Data/Text" (read now if none ran
  // yet) succeeded with at least requiredEntries entries. Fewer entries than that many keys
  // are refused from now on, the reading again included. Errors name "Data/Text".
  data::TableLoadResult CheckTexts(size_t requiredEntries);
  // Reads "LanguageSave.Data" into DataManager.m_eCountryCode. A missing file, one shorter
  // than four bytes or one whose code names none of the seven languages counts as absent
  // and leaves the code as it is; returns whether a code was taken.
  bool LoadLanguageData();
  void LanguageStartUp();

  // The shared font unless the language in force is English or Korean; null is ignored.
  void SetFont(engine::ui::Label* label) const;
  // The shared font whatever the language (the language chooser).
  void SetForceFont(engine::ui::Label* label) const;

  // The language the device is set to (LC_ALL, else LC_MESSAGES, else LANG); English when
  // none of the seven.
  static DefineEnum::OrvCountryCode DeviceLanguage();
  // "fr_FR.UTF-8" -> FR, "zh_TW" -> TW, "zh_CN" / "zh" -> CN, "C" -> US.
  static DefineEnum::OrvCountryCode LanguageOfLocale(std::string_view locale);
  static std::string LanguageFilePath();
  // The code a language file holds when it names one of the seven languages.
  static std::optional<DefineEnum::OrvCountryCode> ReadLanguageFile(const std::string& path);

  // The seven dictionaries, by language, and the current one (null when none is current).
  const data::TextTable& languageTexts() const { return m_LanguageTexts; }
  const Dictionary* currentTexts() const { return TextList ? &*TextList : nullptr; }

  std::string newFont;

 private:
  // TextList takes the language's dictionary, which is emptied; US and any value that
  // names no language give English. The language already current stays as it is.
  void MakeCurrent(DefineEnum::OrvCountryCode code);

  data::TextTable m_LanguageTexts;
  std::optional<Dictionary> TextList;
  DefineEnum::OrvCountryCode m_eCurrentLanguage = DefineEnum::OrvCountryCode::None;
  bool m_bReloadSpent = false;
  size_t m_nRequiredEntries = 0;
  std::optional<data::TableLoadResult> m_LastRead;
};

// A language code that names one of the seven languages (1 to 7).
bool IsLanguage(DefineEnum::OrvCountryCode code);

}  // namespace OrvTextLanguage
