// The language choice from the game's own template: its rows, their layout and panel, and
// what choosing one does, also when the language file cannot be written.
#include <filesystem>
#include <string>
#include <vector>

#include "data/save/save_files.h"
#include "engine/core/files.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "popup_window_fixture.h"
#include "popups/language_cell_object.h"
#include "popups/language_popup.h"
#include "popups/text_popup.h"

namespace {

using DefineEnum::OrvCountryCode;
using DefineEnum::PopupType;

constexpr const char* kRowPath = "LanguagePopup(Clone)/Window/CellPanel/LanguageCellObject(Clone)";

class LanguageTest : public poptest::PopupWindowTest {
 public:
  void SetUp() override {
    PopupWindowTest::SetUp();
    dm->LoadDataFileCompleteFlag = true;  // in battle, after the start-up load
    dm->NotSaveFlag = false;
    // Saved() looks only at whether the file exists, so one left by an earlier test has to go
    // first.
    std::filesystem::remove(data::SavePath(data::kSuperSaveDataFile));
  }
  // A dead list entry becomes a null pointer and keeps its place, so that index i here is still
  // index i in CellObjectList.
  static std::vector<LanguageCellObject*> Rows(const LanguagePopup& p) {
    std::vector<LanguageCellObject*> rows;
    for (const auto& h : p.CellObjectList) rows.push_back(h.get() ? h->GetComponent<LanguageCellObject>() : nullptr);
    return rows;
  }
  // Clicks the row of a language, found by its place in the list.
  bool ClickRow(LanguagePopup& p, OrvCountryCode code) {
    // Country codes start at 1 and the rows are in code order, so FR with code 2 is at index 1.
    // The code must belong to a row in the list, as the index is not checked.
    engine::GameObject* row = p.CellObjectList[static_cast<size_t>(DefineEnum::ToInt(code) - 1)].get();
    // The rows are clones with one shared name, so a path would not tell them apart; the new name
    // makes this row's path unique.
    row->SetName("Chosen");
    return Click("LanguagePopup(Clone)/Window/CellPanel/Chosen");
  }
  // A missing or unreadable file comes back as an empty vector, which differs from any stored
  // code, so callers can compare bytes directly.
  static std::vector<uint8_t> LanguageFile() {
    const auto bytes = engine::Files::ReadAll(OrvTextLanguage::TextManager::LanguageFilePath());
    return bytes.value_or(std::vector<uint8_t>{});
  }
  static bool Saved() { return std::filesystem::exists(data::SavePath(data::kSuperSaveDataFile)); }
};

TEST_F(LanguageTest, SevenRowsInTheirOwnScriptsAndOnlyTheCurrentOneMarked) {
  // Listed in the order of the country codes 1 to 7; the loop below ties name i to code i + 1.
  const std::vector<std::string> names = {"English", "Français", "Español", "한국어", "日本語", "简体中文", "繁體中文"};
  // The first row, one in the middle and the last, so a marker stuck at either end would show.
  for (const OrvCountryCode current : {OrvCountryCode::US, OrvCountryCode::KR, OrvCountryCode::TW}) {
    // Set before the window opens, since the rows take their marking from the current language.
    dm->m_eCountryCode = current;
    auto* p = Open<LanguagePopup>(PopupType::LanguagePopup);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ePopupAniType, DefineEnum::PopupAnimationType::Scale2);
    EXPECT_EQ(p->TitleLabel->text(), "Language");
    EXPECT_EQ(p->TitleLabel->font(), OrvTextLanguage::TextManager::kSharedFont) << "the shared font in every language";
    const auto rows = Rows(*p);
    ASSERT_EQ(rows.size(), names.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      ASSERT_TRUE(rows[i]);
      const bool marked = rows[i]->CountryCode == current;
      EXPECT_EQ(DefineEnum::ToInt(rows[i]->CountryCode), static_cast<int32_t>(i + 1));
      EXPECT_EQ(rows[i]->LanguageLabel->text(), names[i]);
      EXPECT_EQ(rows[i]->LanguageLabel->font(), OrvTextLanguage::TextManager::kSharedFont);
      EXPECT_EQ(rows[i]->BackgroundSprite->spriteName(), marked ? "ui_6" : "language_row") << names[i];
      // The button holds a sprite name of its own, so it is checked along with the sprite on show.
      EXPECT_EQ(rows[i]->Button->normalSprite(), marked ? "ui_6" : "language_row") << names[i];
      EXPECT_TRUE(rows[i]->gameObject()->activeSelf());
      EXPECT_EQ(rows[i]->gameObject()->GetComponent<engine::ui::Widget>()->width(), LanguagePopup::kRowWidth);
      // Each row is 80 + 8 below the one before it: row 0 is at 0, row 1 at -88 and row 6 at -528.
      EXPECT_FLOAT_EQ(rows[i]->gameObject()->localPosition().y, -88.f * static_cast<float>(i)) << "80 high, 8 apart";
    }
    // The row panel sits just above the window, in the window's band of render queues.
    const auto* window = p->gameObject()->GetComponent<engine::ui::Panel>();
    const auto* cells = p->CellPanel->GetComponent<engine::ui::Panel>();
    EXPECT_EQ(cells->depth(), window->depth() + 1);
    EXPECT_EQ(cells->renderQueue(), window->renderQueue() + 20);
    // The window must be gone before the next round opens another under the same clone name with a
    // different language marked.
    pm->CloseAllPopup();
    Frames(30);
  }
}

TEST_F(LanguageTest, RowsOfDifferentHeightsStackEightApart) {
  auto* p = Open<LanguagePopup>(PopupType::LanguagePopup);
  ASSERT_TRUE(p);
  const int heights[] = {80, 80, 100};
  for (size_t i = 0; i < 3; ++i) p->CellObjectList[i]->GetComponent<engine::ui::Widget>()->SetHeight(heights[i]);
  // Cuts the list to the three resized rows, so that CellRePosition() lays out just those.
  p->CellObjectList.resize(3);
  p->CellRePosition();
  EXPECT_FLOAT_EQ(p->CellObjectList[0]->localPosition().y, 0.f);
  EXPECT_FLOAT_EQ(p->CellObjectList[1]->localPosition().y, -88.f);
  // Positions are row centres, so a step is half of each neighbour's height plus the gap. From row
  // 0 to row 1 that is 40 + 8 + 40 = 88; from row 1 to the taller row 2 it is 40 + 8 + 50 = 98,
  // which gives -186. Stepping by the height of the row above alone would give -176.
  EXPECT_FLOAT_EQ(p->CellObjectList[2]->localPosition().y, -186.f);
}

TEST_F(LanguageTest, ChoosingALanguageStoresItSavesAndRestartsAtTheLogo) {
  // Another language, then the current one: both write, save and restart.
  const struct {
    OrvCountryCode code;
    // The file is the country code as four bytes, lowest first: FR with code 2 is 2, 0, 0, 0.
    std::vector<uint8_t> bytes;
    const char* title;
  } cases[] = {{OrvCountryCode::FR, {2, 0, 0, 0}, "Langue"}, {OrvCountryCode::US, {1, 0, 0, 0}, "Language"}};
  dm->m_eCountryCode = OrvCountryCode::US;
  for (const auto& [code, bytes, title] : cases) {
    // Removed in each round, or the save of the first choice would pass for that of the second.
    std::filesystem::remove(data::SavePath(data::kSuperSaveDataFile));
    // The counter runs on across the rounds, so one restart is checked as a rise of 1.
    const int loads = logoLoads;
    auto* p = Open<LanguagePopup>(PopupType::LanguagePopup);
    ASSERT_TRUE(p);
    ASSERT_TRUE(ClickRow(*p, code));
    EXPECT_EQ(dm->m_eCountryCode, code);
    EXPECT_EQ(LanguageFile(), bytes);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(logoLoads, loads + 1);
    // What the logo scene's start reads: the texts come up in the stored language.
    dm->m_eCountryCode = OrvCountryCode::KR;
    // The code in memory was just set to KR, which neither case chooses, so the expected code can
    // come back only if the start-up reads it from the file.
    texts->LanguageStartUp();
    EXPECT_EQ(dm->m_eCountryCode, code);
    EXPECT_EQ(texts->GetText("LanguagePopupTitleText"), title);
    PopupScene();  // the restart took the stand-in scene's interface with it
  }
}

TEST_F(LanguageTest, AnUnwritableLanguageFileKeepsTheLanguageAndSaysSo) {
  dm->m_eCountryCode = OrvCountryCode::US;
  // Puts a known file with code 1 on disk, so that the failed write can be shown to leave it as it
  // was.
  ASSERT_TRUE(texts->SaveLanguageData());
  // Fails the step that writes the temporary file and lets the other steps through.
  engine::Files::SetFaultInjector([](engine::Files::Step step) { return step == engine::Files::Step::WriteTemp; });
  auto* p = Open<LanguagePopup>(PopupType::LanguagePopup);
  ASSERT_TRUE(p);
  ASSERT_TRUE(ClickRow(*p, OrvCountryCode::JP));
  // Taken out right after the press, before the file is read back and before anything else writes.
  engine::Files::SetFaultInjector(nullptr);
  EXPECT_EQ(dm->m_eCountryCode, OrvCountryCode::US) << "the code of the texts in memory";
  EXPECT_EQ(LanguageFile(), (std::vector<uint8_t>{1, 0, 0, 0}));
  // A failed language write stops the whole sequence: no game save and no restart follow, so
  // memory, file and running scene still agree on US.
  EXPECT_FALSE(Saved());
  EXPECT_EQ(logoLoads, 0);
  EXPECT_TRUE(TopIs<TextPopup>());
  EXPECT_NE(TopPopupText().find("The language could not be saved"), std::string::npos) << TopPopupText();
  EXPECT_TRUE(pm->IsActivePopup(PopupType::LanguagePopup)) << "the choice stays open for another try";
}

TEST_F(LanguageTest, CloseAndBackKeyLeaveTheLanguageAlone) {
  dm->m_eCountryCode = OrvCountryCode::ES;
  // The first round leaves by the close button and the second by the back key; both must end in
  // the same state, which is checked once at the bottom.
  ASSERT_TRUE(Open<LanguagePopup>(PopupType::LanguagePopup));
  ASSERT_TRUE(Click("LanguagePopup(Clone)/Window/CloseButton"));
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  ASSERT_TRUE(Open<LanguagePopup>(PopupType::LanguagePopup));
  EXPECT_TRUE(pm->AndroidBackKeyPopupCheck());
  // AndroidBackKeyPopupCheck() only starts the close, and unlike Click() it runs no frames, so
  // they are run here.
  Frames(30);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_EQ(dm->m_eCountryCode, OrvCountryCode::ES);
  EXPECT_EQ(logoLoads, 0);
  // ES has code 3 and was set in memory only, so these bytes would be on disk only if closing had
  // written the language.
  EXPECT_NE(LanguageFile(), (std::vector<uint8_t>{3, 0, 0, 0}));
}

}  // namespace
