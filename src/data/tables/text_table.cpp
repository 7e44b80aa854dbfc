#include "data/tables/text_table.h"

#include "data/tables/table_reading.h"

namespace data {

namespace {

const char kTextTable[] = "Text";

int LanguageSlot(DefineEnum::OrvCountryCode code) {
  for (size_t i = 0; i < TextTable::kLanguageCount; ++i)
    if (TextTable::kFileOrder[i] == code) return static_cast<int>(i);
  return -1;
}

TableLoadResult FillTextTable(const std::optional<RawTable>& raw, TableLoadResult result, TextTable& table,
                              size_t minimumEntries) {
  if (!raw) return result;
  const TableSchema& schema = TableSchemaNamed(kTextTable);
  if (raw->rows.size() < minimumEntries) {
    result.Add(schema.resource, std::to_string(raw->rows.size()) + " entries, at least " +
                                    std::to_string(minimumEntries) + " needed (the keys the game's code asks for)");
    return result;
  }
  TextTable fresh;
  for (size_t r = 0; r < raw->rows.size(); ++r) {
    RowCursor c(schema, raw->rows[r]);
    const TextRow row = ReadColumns<TextRow>(c);
    if (!c.Complete()) {
      result.Add(schema.resource, "entry " + std::to_string(r) + " does not match the reader's columns");
      return result;
    }
    bool repeated = false;
    for (size_t i = 0; i < TextTable::kLanguageCount; ++i)
      repeated = !fresh.AddText(TextTable::kFileOrder[i], row.Key, row.Texts[i]) || repeated;
    if (repeated) ReportRow(kTextTable, r, "key '" + row.Key + "' occurs more than once", result);
  }
  table = std::move(fresh);
  return result;
}

}  // namespace

void TextTable::Reset() {
  for (Dictionary& d : vLanguageText) d.clear();
}

TextTable::Dictionary* TextTable::Language(DefineEnum::OrvCountryCode code) {
  const int slot = LanguageSlot(code);
  return slot < 0 ? nullptr : &vLanguageText[static_cast<size_t>(slot)];
}

const TextTable::Dictionary* TextTable::Language(DefineEnum::OrvCountryCode code) const {
  return const_cast<TextTable*>(this)->Language(code);
}

bool TextTable::AddText(DefineEnum::OrvCountryCode code, const std::string& key, const std::string& text) {
  Dictionary* d = Language(code);
  return d && d->emplace(key, text).second;
}

const std::string& TextTable::GetText(DefineEnum::OrvCountryCode code, const std::string& key) const {
  static const std::string empty;
  const Dictionary* d = Language(code);
  if (!d) return empty;
  const auto it = d->find(key);
  return it == d->end() ? empty : it->second;
}

bool TextTable::Empty() const {
  for (const Dictionary& d : vLanguageText)
    if (!d.empty()) return false;
  return true;
}

TableLoadResult ReadTextData(const ResourceLoader& load, TextTable& table, size_t minimumEntries) {
  TableLoadResult result;
  const std::optional<RawTable> raw = LoadRawTable(load, TableSchemaNamed(kTextTable), result);
  return FillTextTable(raw, std::move(result), table, minimumEntries);
}

}  // namespace data
