// The shipped text table (the one the build compiles from assets/Tables/Text.csv) against
// the keys the code and the screens ask for, and the shape of its texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "data/define_enum.h"
#include "data/tables/data_tables.h"
#include "data/tables/text_table.h"
#include "text_keys/text_key_scan.h"

namespace {

using data::TextTable;
using DefineEnum::OrvCountryCode;
namespace fs = std::filesystem;

const fs::path kSourceRoot = QB_SOURCE_ROOT;
const fs::path kAssetRoot = fs::path(QB_BINARY_ROOT) / "assets";

std::optional<std::vector<uint8_t>> LoadBuilt(const std::string& path) {
  std::ifstream in(kAssetRoot / path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

const TextTable& ShippedTexts() {
  static const TextTable texts = [] {
    TextTable t;
    const data::TableLoadResult r = data::ReadTextData(LoadBuilt, t);
    EXPECT_TRUE(r.ok()) << r.ToString();
    return t;
  }();
  return texts;
}

bool HasKey(const std::string& key) {
  const TextTable::Dictionary* english = ShippedTexts().Language(OrvCountryCode::US);
  return english && english->count(key) > 0;
}

// Keys that the code builds from a prefix and the name of an enumeration value; every name
// the enumeration has must have its text.
struct KeyFamily {
  std::string strPrefix;
  std::vector<std::string> vNames;
};

std::vector<KeyFamily> KeyFamilies() {
  using DefineEnum::MonsterType;
  KeyFamily monsterSkills{"MonsterSkillText_", {}};
  for (int32_t v = DefineEnum::ToInt(MonsterType::SmallDevils); v < DefineEnum::ToInt(MonsterType::MAX); ++v)
    monsterSkills.vNames.push_back(DefineEnum::MonsterTypeName(static_cast<MonsterType>(v)));
  return {monsterSkills};
}

std::string Lines(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& s : items) out += "  " + s + "\n";
  return out;
}

TEST(TextKeys, EveryKeyTheCodeAsksForIsInTheTable) {
  ASSERT_FALSE(ShippedTexts().Empty());
  const std::vector<KeyFamily> families = KeyFamilies();
  std::vector<std::string> missing;
  for (const texttest::TextKeyUse& use : texttest::ScanSourceTree(kSourceRoot / "src")) {
    if (!use.bPrefix) {
      if (!HasKey(use.strKey)) missing.push_back(use.strKey + " (" + use.strWhere + ")");
      continue;
    }
    const bool known =
        std::any_of(families.begin(), families.end(), [&](const KeyFamily& f) { return f.strPrefix == use.strKey; });
    if (!known)
      missing.push_back(use.strKey + "... (" + use.strWhere +
                        "): keys built from this prefix; add its names to KeyFamilies()");
  }
  for (const KeyFamily& f : families)
    for (const std::string& name : f.vNames)
      if (!HasKey(f.strPrefix + name)) missing.push_back(f.strPrefix + name + " (built from the enumeration)");
  EXPECT_TRUE(missing.empty()) << "keys the code asks for that assets/Tables/Text.csv lacks:\n" << Lines(missing);
}

TEST(TextKeys, EveryKeyTheScreensUseIsInTheTable) {
  const fs::path lists[] = {kSourceRoot / "tools/content/known_text_keys.txt",
                            kSourceRoot / "assets/Tables/text_keys_from_tables.txt"};
  ASSERT_TRUE(fs::exists(lists[0]));
  std::vector<std::string> missing;
  for (const fs::path& list : lists) {
    if (!fs::exists(list)) continue;
    for (const std::string& key : texttest::ReadKeyList(list))
      if (!HasKey(key)) missing.push_back(key + " (" + list.filename().string() + ")");
  }
  EXPECT_TRUE(missing.empty()) << "listed keys that assets/Tables/Text.csv lacks:\n" << Lines(missing);
}

// The text keys the data tables name, and the ones the screens build from them.
std::vector<std::pair<std::string, std::string>> KeysOfTheDataTables(const data::DataTables& t) {
  std::vector<std::pair<std::string, std::string>> keys;  // key, where it comes from
  const auto add = [&](const std::string& key, const char* table) {
    if (!key.empty()) keys.emplace_back(key, table);
  };
  for (const auto& m : t.vMonsterStat)
    for (const std::string* k : {&m.strMonsterName, &m.strMonsterMent, &m.strHeroMent}) add(*k, "Monster");
  for (const auto& m : t.vWorldBossMonsterInfo)
    for (const std::string* k : {&m.strMonsterName, &m.strMonsterMent, &m.strHeroMent}) add(*k, "WorldBossMonster");
  for (const auto& tip : t.vFairyTipInfo) add(tip.strTextCode, "Tip");
  for (const auto& e : t.vEquipmentData) add(e.strName, "Equipment");
  for (const auto& a : t.vAchievementInfo) {
    add(a->strName, "Achievement");
    add(a->strText, "Achievement");
  }
  for (const auto& title : t.vAchievementTitleInfo) add(title.strText, "Title");
  for (const auto& s : t.vStoryInfo)
    for (const std::string* k : {&s->strTitleText, &s->strText, &s->strQuestText}) add(*k, "Map_Change");
  for (const auto& s : t.vHeroSkillInfo)
    for (const std::string* k : {&s.strSkillName, &s.strSkillText, &s.strSkillNextText, &s.strSkillUnlockText})
      add(*k, "Skill_Des");
  for (const auto& i : t.vDropItemInfo) {
    add(i->strItemName, "Item");
    add(i->strItemText, "Item");
  }
  for (const auto& b : t.vStoreBuffInfo) {
    add(b.strBuffName, "Store_Buff");
    add(b.strBuffText, "Store_Buff");
  }
  for (const auto* list : {&t.vHealerFairyInfo, &t.vAttackerFairyInfo})
    for (const auto& f : *list) {
      add(f->strName, "Fairy");
      add(f->strSkillComment, "Fairy");
      // A fairy with levels has an upgrade popup, which shows the comment's "_1" form.
      const bool levelled = std::any_of(t.vFairyLevelData.begin(), t.vFairyLevelData.end(), [&](const auto& l) {
        return l.nFairyType == f->nFairyType && l.nFairySkillType == f->nFairyIndex;
      });
      if (levelled) add(f->strSkillComment + "_1", "Fairy (upgrade popup)");
    }
  return keys;
}

TEST(TextKeys, EveryKeyTheDataTablesNameIsInTheTable) {
  data::DataTables tables;
  const data::TableLoadResult r = tables.LocalDataRead(LoadBuilt);
  ASSERT_TRUE(r.ok()) << r.ToString();
  const auto keys = KeysOfTheDataTables(tables);
  ASSERT_FALSE(keys.empty());
  std::set<std::string> missing;
  for (const auto& [key, table] : keys)
    if (!HasKey(key)) missing.insert(key + " (" + table + ")");
  EXPECT_TRUE(missing.empty()) << "keys of the data tables that assets/Tables/Text.csv lacks:\n"
                               << Lines({missing.begin(), missing.end()});
}

TEST(TextKeys, EveryKeyHasAllSevenTexts) {
  std::set<std::string> keys;
  for (const TextTable::Dictionary& d : ShippedTexts().vLanguageText)
    for (const auto& [key, text] : d) keys.insert(key);
  std::vector<std::string> gaps;
  for (const std::string& key : keys)
    for (OrvCountryCode code : TextTable::kFileOrder)
      if (ShippedTexts().GetText(code, key).empty())
        gaps.push_back(key + " has no text for language " + std::to_string(DefineEnum::ToInt(code)));
  EXPECT_TRUE(gaps.empty()) << Lines(gaps);
}

// The argument numbers of a composite format ("{0}", "{1:#,##0}", "{{" for a brace);
// false with a reason when a brace is not part of a well-formed item.
bool FormatItems(const std::string& text, std::set<int>* items, std::string* why) {
  static const std::regex item(R"(\{(\d+)(,-?\d+)?(:[^{}]*)?\})");
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      ++i;  // "{{" or "}}"
    } else if (c == '}') {
      *why = "a '}' without its '{' at byte " + std::to_string(i);
      return false;
    } else if (c == '{') {
      std::smatch m;
      const std::string rest = text.substr(i);
      if (!std::regex_search(rest, m, item, std::regex_constants::match_continuous)) {
        *why = "a malformed format item at byte " + std::to_string(i);
        return false;
      }
      items->insert(std::stoi(m[1].str()));
      i += m.length(0) - 1;
    }
  }
  return true;
}

TEST(TextKeys, FormatItemsAndColourCodesAreWellFormedAndAgreeAcrossLanguages) {
  static const std::regex colourOpen(R"(\[[0-9A-Fa-f]{6}\])");
  const TextTable& texts = ShippedTexts();
  const TextTable::Dictionary* english = texts.Language(OrvCountryCode::US);
  ASSERT_NE(english, nullptr);
  std::vector<std::string> faults;
  for (const auto& [key, englishText] : *english) {
    std::map<std::set<int>, std::vector<int>> itemSets;  // argument numbers -> languages using them
    for (OrvCountryCode code : TextTable::kFileOrder) {
      const std::string& text = texts.GetText(code, key);
      const std::string where = key + " (language " + std::to_string(DefineEnum::ToInt(code)) + "): ";
      std::set<int> items;
      std::string why;
      if (!FormatItems(text, &items, &why)) faults.push_back(where + why);
      itemSets[items].push_back(DefineEnum::ToInt(code));
      const auto opens = std::distance(std::sregex_iterator(text.begin(), text.end(), colourOpen), {});
      size_t closes = 0;
      for (size_t p = text.find("[-]"); p != std::string::npos; p = text.find("[-]", p + 3)) ++closes;
      if (static_cast<size_t>(opens) != closes)
        faults.push_back(where + std::to_string(opens) + " colour codes but " + std::to_string(closes) + " \"[-]\"");
    }
    if (itemSets.size() > 1) faults.push_back(key + ": the languages do not use the same format items");
  }
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The scanner itself, on a source that holds each form it must find or pass over.
TEST(TextKeyScan, FindsLookedUpAndMarkedKeysAndPassesOverTheRest) {
  const char* source =
      "#include \"data/foo.h\"\n"
      "void F() {\n"
      "  Show(TextManager::GetText(\"Common_Okay\"));\n"
      "  Show(GetText(\n"
      "      \"Common_Close\"));\n"
      "  // GetText(\"InAComment\")\n"
      "  /* GetText(\"InABlock\") */\n"
      "  Log(\"GetText(\\\"InALiteral\\\")\");\n"
      "  Show(GetText(\"MonsterSkillText_\" + name));\n"
      "  const char* k = /*text-key*/ \"BossLockText\";\n"
      "  const char* n = /* a note */ \"NotAKey\";\n"
      "  int big = 1'000; char q = '\"';\n"
      "  Show(GetText(key));\n"
      "  Show(ForgetText(\"NotAKeyEither\"));\n"
      "  Log(R\"(GetText(\"InARawLiteral\"))\");\n"
      "  Show(GetText(u8\"Gold\"));\n"
      "}\n";
  const std::vector<texttest::TextKeyUse> uses = texttest::ScanTextKeyUses(source, "f.cpp");
  std::vector<std::string> found;
  for (const texttest::TextKeyUse& u : uses) found.push_back(u.strKey + (u.bPrefix ? "+" : "") + "@" + u.strWhere);
  const std::vector<std::string> expected = {"Common_Okay@f.cpp:3", "Common_Close@f.cpp:5",
                                             "MonsterSkillText_+@f.cpp:9", "BossLockText@f.cpp:10", "Gold@f.cpp:16"};
  EXPECT_EQ(found, expected);
}

}  // namespace
