// Texts by key, the language chosen at start-up, the language file and the shared font.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "data/tables/table_csv.h"
#include "data/tables/table_schema.h"
#include "engine/core/object.h"
#include "engine/temp_assets.h"
#include "engine/ui/label.h"
#include "framework/framework_fixture.h"
#include "framework/text/text_manager.h"

namespace {

using DefineEnum::OrvCountryCode;
using OrvTextLanguage::TextManager;

// Korean, English, Spanish, Japanese, French, Simplified and Traditional Chinese.
const char kTexts[] =
    "0,Greeting,안녕,Hello,Hola,こんにちは,Bonjour,你好,您好\n"
    "7,Common_Okay,확인,OK,Aceptar,了解,D'accord,确定,確定\n";
constexpr const char* kTemplateFont = "Font/Template";

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class TextManagerTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    FrameworkTest::SetUp();
    assets = std::make_unique<qbtest::TempAssets>();
    dm = DataManager::instance();
    tm = TextManager::instance();
    label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Label>();
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    assets.reset();
  }

  void WriteTable(const std::string& rows) {
    const auto r = data::CompileTableCsv(data::TableSchemaNamed("Text"),
                                         "Unused,Key,Korean,English,Spanish,Japanese,French,SimplifiedChinese,"
                                         "TraditionalChinese\n" +
                                             rows,
                                         "Text.csv");
    ASSERT_TRUE(r.ok) << r.error;
    assets->Write("Data/Text", r.bytes);
  }
  void WriteLanguageFile(const std::vector<uint8_t>& bytes) const {
    assets->Write("unused", "");  // keep the asset folder distinct from the data folder
    std::filesystem::create_directories(std::filesystem::path(TextManager::LanguageFilePath()).parent_path());
    engine::Files::WriteAll(TextManager::LanguageFilePath(), bytes);
  }
  std::optional<int32_t> StoredCode() const {
    const auto bytes = engine::Files::ReadAll(TextManager::LanguageFilePath());
    if (!bytes || bytes->size() != 4) return std::nullopt;
    return static_cast<int32_t>((*bytes)[0] | ((*bytes)[1] << 8) | ((*bytes)[2] << 16) | ((*bytes)[3] << 24));
  }
  bool SharedFontGiven() {
    label->SetFont(kTemplateFont);
    tm->SetFont(label);
    return label->font() == TextManager::kSharedFont;
  }

  std::unique_ptr<qbtest::TempAssets> assets;
  DataManager* dm = nullptr;
  TextManager* tm = nullptr;
  engine::ui::Label* label = nullptr;
};

TEST_F(TextManagerTest, StartUpTakesTheStoredLanguageElseTheDevicesElseEnglish) {
  WriteTable(kTexts);
  struct Case {
    const char* what;
    const char* locale;
    std::optional<std::vector<uint8_t>> file;
    const char* greeting;
    int32_t stored;
    bool sharedFont;
  };
  const std::vector<Case> cases = {
      {"German device, nothing stored", "de_DE.UTF-8", std::nullopt, "Hello", 1, false},
      {"French device, Japanese stored", "fr_FR.UTF-8", std::vector<uint8_t>{5, 0, 0, 0}, "こんにちは", 5, true},
      {"Korean device, nothing stored", "ko_KR.UTF-8", std::nullopt, "안녕", 4, false},
      {"a file shorter than four bytes", "es_ES.UTF-8", std::vector<uint8_t>{5, 0}, "Hola", 3, true},
      {"a code of no language", "zh_TW.UTF-8", std::vector<uint8_t>{9, 0, 0, 0}, "您好", 7, true},
      {"None stored", "zh_CN.UTF-8", std::vector<uint8_t>{0, 0, 0, 0}, "你好", 6, true},
      {"English stored on a Korean device, longer file", "ko_KR", std::vector<uint8_t>{1, 0, 0, 0, 9}, "Hello", 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fwtest::ScopedEnv locale("LANG", c.locale);
    dm->m_eCountryCode = OrvCountryCode::None;
    std::filesystem::remove(TextManager::LanguageFilePath());
    if (c.file) WriteLanguageFile(*c.file);
    tm->LanguageStartUp();
    EXPECT_EQ(tm->GetText("Greeting"), c.greeting);
    EXPECT_EQ(DefineEnum::ToInt(dm->m_eCountryCode), c.stored);
    EXPECT_EQ(StoredCode(), c.stored);
    EXPECT_EQ(SharedFontGiven(), c.sharedFont);
  }
}

TEST_F(TextManagerTest, TheChosenLanguageGivesItsTextsByKey) {
  WriteTable(kTexts);
  const std::vector<std::pair<OrvCountryCode, const char*>> languages = {
      {OrvCountryCode::US, "Hello"}, {OrvCountryCode::FR, "Bonjour"},    {OrvCountryCode::ES, "Hola"},
      {OrvCountryCode::KR, "안녕"},  {OrvCountryCode::JP, "こんにちは"}, {OrvCountryCode::CN, "你好"},
      {OrvCountryCode::TW, "您好"}};
  for (const auto& [code, greeting] : languages) {
    SCOPED_TRACE(DefineEnum::ToInt(code));
    WriteLanguageFile({static_cast<uint8_t>(code), 0, 0, 0});
    dm->m_eCountryCode = OrvCountryCode::None;
    tm->LanguageStartUp();
    EXPECT_EQ(tm->GetText("Greeting"), greeting);
    EXPECT_EQ(tm->GetText("Missing_Key"), "");
  }
  // The language chooser's labels get the shared font in every language.
  dm->m_eCountryCode = OrvCountryCode::US;
  label->SetFont(kTemplateFont);
  tm->SetForceFont(label);
  EXPECT_EQ(label->font(), TextManager::kSharedFont);
  tm->SetFont(nullptr);  // ignored
}

TEST_F(TextManagerTest, DeviceLocalesMapToTheSevenLanguages) {
  const std::vector<std::pair<const char*, OrvCountryCode>> locales = {{"fr_CA.UTF-8", OrvCountryCode::FR},
                                                                       {"ja_JP", OrvCountryCode::JP},
                                                                       {"ko", OrvCountryCode::KR},
                                                                       {"es_MX.utf8", OrvCountryCode::ES},
                                                                       {"zh_CN.GB2312", OrvCountryCode::CN},
                                                                       {"zh_TW.UTF-8", OrvCountryCode::TW},
                                                                       {"zh_HK", OrvCountryCode::TW},
                                                                       {"zh-Hant", OrvCountryCode::TW},
                                                                       {"zh", OrvCountryCode::CN},
                                                                       {"de_DE.UTF-8", OrvCountryCode::US},
                                                                       {"C", OrvCountryCode::US},
                                                                       {"", OrvCountryCode::US},
                                                                       {"EN_gb", OrvCountryCode::US}};
  for (const auto& [locale, code] : locales) EXPECT_EQ(TextManager::LanguageOfLocale(locale), code) << locale;
  // LC_ALL decides over LANG.
  fwtest::ScopedEnv all("LC_ALL", "ja_JP.UTF-8");
  EXPECT_EQ(TextManager::DeviceLanguage(), OrvCountryCode::JP);
}

TEST_F(TextManagerTest, AnEmptyOrBrokenTableIsReadAtMostOncePerLanguageChange) {
  for (const char* table : {"", "\x05\x00"}) {
    SCOPED_TRACE(std::string("table of ") + std::to_string(std::string(table).size()) + " bytes");
    if (*table) assets->Write("Data/Text", std::vector<uint8_t>{5, 0});
    logged.clear();
    tm->LanguageStartUp();
    const size_t afterStart = Count(logged, "TextManager: Data/Text");
    EXPECT_EQ(afterStart, 1u) << logged;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tm->GetText("Greeting"), "");
    EXPECT_EQ(Count(logged, "TextManager: Data/Text"), afterStart + 1) << "one reread for the lookups";
    tm->TextInitialize();  // a language change allows one more
    for (int i = 0; i < 5; ++i) tm->GetText("Greeting");
    EXPECT_EQ(Count(logged, "TextManager: Data/Text"), afterStart + 2);
  }
}

// The battle asks whether the texts can carry a game before it starts: a damaged table, or
// one with fewer entries than the keys the code asks for, cannot; the need then holds for
// every later read, so a lookup's reread brings no short table back.
TEST_F(TextManagerTest, TextsThatCannotCarryAGameAreReportedAndStayRefused) {
  WriteTable(kTexts);
  tm->LanguageStartUp();
  EXPECT_TRUE(tm->CheckTexts(2).ok());
  EXPECT_EQ(tm->GetText("Greeting"), "Hello");

  EXPECT_EQ(tm->CheckTexts(3).ToString(),
            "Data/Text: 2 entries, at least 3 needed (the keys the game's code asks for)\n");
  EXPECT_EQ(tm->GetText("Greeting"), "");
  tm->ReadTextData();
  EXPECT_EQ(tm->GetText("Greeting"), "");

  assets->Write("Data/Text", std::vector<uint8_t>{5, 0});
  tm->ReadTextData();
  const data::TableLoadResult damaged = tm->CheckTexts(0);
  ASSERT_EQ(damaged.errors.size(), 1u);
  EXPECT_EQ(damaged.errors[0].strTable, "Data/Text");
}

TEST_F(TextManagerTest, ARepeatedKeyKeepsItsFirstTextAndIsLoggedOnce) {
  WriteTable(std::string(kTexts) + "9,Greeting,둘,Twice,Dos,二,Deux,二,二\n");
  tm->LanguageStartUp();
  EXPECT_EQ(tm->GetText("Greeting"), "Hello");
  EXPECT_EQ(tm->GetText("Common_Okay"), "OK");
  EXPECT_EQ(Count(logged, "occurs more than once"), 1u) << logged;
}

TEST_F(TextManagerTest, AFailureToStoreTheLanguageIsLoggedAndStartUpGoesOn) {
  WriteTable(kTexts);
  fwtest::ScopedEnv locale("LANG", "fr_FR.UTF-8");
  engine::Files::SetFaultInjector([](engine::Files::Step s) { return s == engine::Files::Step::WriteTemp; });
  tm->LanguageStartUp();
  EXPECT_EQ(tm->GetText("Greeting"), "Bonjour");
  EXPECT_EQ(dm->m_eCountryCode, OrvCountryCode::FR);
  EXPECT_NE(logged.find("cannot store the language"), std::string::npos) << logged;
  EXPECT_FALSE(StoredCode());
}

}  // namespace
