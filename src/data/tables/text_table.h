#pragma once
// The texts of "Data/Text" in seven languages, one dictionary per language, for the text
// manager. Languages are named by their OrvCountryCode.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "data/define_enum.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_load_result.h"

namespace data {

struct TextTable {
  using Dictionary = std::unordered_map<std::string, std::string>;

  static constexpr size_t kLanguageCount = 7;
  // The languages in the order their texts follow each key in the file.
  static constexpr std::array<DefineEnum::OrvCountryCode, kLanguageCount> kFileOrder = {
      DefineEnum::OrvCountryCode::KR, DefineEnum::OrvCountryCode::US, DefineEnum::OrvCountryCode::ES,
      DefineEnum::OrvCountryCode::JP, DefineEnum::OrvCountryCode::FR, DefineEnum::OrvCountryCode::CN,
      DefineEnum::OrvCountryCode::TW};

  // In file order (Korean first).
  std::array<Dictionary, kLanguageCount> vLanguageText;

  // Empties the seven dictionaries.
  void Reset();
  // The dictionary of a language; nullptr for None, MAX or any other value.
  Dictionary* Language(DefineEnum::OrvCountryCode code);
  const Dictionary* Language(DefineEnum::OrvCountryCode code) const;
  // Adds one text unless the language already has the key; false when it was refused.
  bool AddText(DefineEnum::OrvCountryCode code, const std::string& key, const std::string& text);
  // The text of a key, the empty string when the language or the key is missing.
  const std::string& GetText(DefineEnum::OrvCountryCode code, const std::string& key) const;
  bool Empty() const;
};

// One entry of "Data/Text": a number without meaning, the key, and its texts in the
// languages' file order.
struct TextRow {
  UnusedColumn Unused;
  std::string Key;
  std::array<std::string, TextTable::kLanguageCount> Texts;
};

template <class V>
void VisitColumns(TextRow& r, V&& v) {
  static constexpr std::array<const char*, TextTable::kLanguageCount> kLanguageColumns = {
      "Korean", "English", "Spanish", "Japanese", "French", "SimplifiedChinese", "TraditionalChinese"};
  v("Unused", r.Unused);
  v("Key", r.Key);
  for (size_t i = 0; i < TextTable::kLanguageCount; ++i) v(kLanguageColumns[i], r.Texts[i]);
}

// Reads "Data/Text" into the table: on success the old texts are replaced by the file's;
// a damaged file, or one with fewer than minimumEntries entries (a game needs at least the
// keys its code asks for), leaves the table as it was and is reported. A key that occurs
// twice keeps its first texts and is reported.
TableLoadResult ReadTextData(const ResourceLoader& load, TextTable& table, size_t minimumEntries = 0);

}  // namespace data
