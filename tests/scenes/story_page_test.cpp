// The story and ending pages: each label's text by the page table (keys, words of their own,
// joins), a key the text table lacks, and the shared font outside English and Korean.
#include "scenes/story/story_page.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/label.h"
#include "framework/text/text_manager.h"
#include "tutorial_story_fixture.h"

namespace scenetest {
namespace {

using DefineEnum::OrvCountryCode;

class StoryPageTest : public TutorialStoryTest {
 protected:
  // The page made from its template in the interface, after its first frame.
  engine::GameObject* MakePage(const std::string& name) {
    engine::GameObject* page =
        engine::templates::Instantiate("Prefab/Story/" + name, engine::GameObject::Find("UIRoot"));
    EXPECT_NE(page, nullptr) << name;
    Frames(1);
    return page;
  }
  static engine::ui::Label* LabelOf(engine::GameObject* page, const std::string& name) {
    for (engine::ui::Label* label : page->GetComponentsInChildren<engine::ui::Label>(true))
      if (label->gameObject()->name() == name) return label;
    return nullptr;
  }
  static std::string Text(engine::GameObject* page, const std::string& name) {
    const engine::ui::Label* label = LabelOf(page, name);
    return label ? label->text() : "<no label " + name + ">";
  }
  static std::string Key(const std::string& key) { return OrvTextLanguage::TextManager::instance()->GetText(key); }
};

TEST_F(StoryPageTest, LabelsTakeTheirTextsKeysWordsAndJoinsByThePageTable) {
  StartScene();
  engine::GameObject* story3_2 = MakePage("Story3_2");
  ASSERT_NE(story3_2, nullptr);
  EXPECT_EQ(Text(story3_2, "Label2"), Key("StoryPopup_Story3_2_2") + "\n" + Key("StoryPopup_Story3_2_3"));
  EXPECT_EQ(Text(story3_2, "Label2_1"), Key("StoryPopup_Story3_2_3"));
  EXPECT_EQ(Text(story3_2, "Label8"), Key("StoryPopup_Story3_2_8"));
  engine::GameObject* story8_2 = MakePage("Story8_2");
  EXPECT_EQ(Text(story8_2, "Label5"), Key("StoryPopup_Prologue10") + "\n(" + Key("StoryPopup_Story8_2_3") + ")");
  EXPECT_EQ(Text(story8_2, "Label6"), "What?");
  EXPECT_EQ(Text(MakePage("Story5_1"), "Label7"), Key("StoryPopup_Prologue10") + "?");
  EXPECT_EQ(Text(MakePage("Story1"), "Label4"), "!!!");
  engine::GameObject* ending2 = MakePage("ending_2");
  EXPECT_EQ(LabelOf(ending2, "Label5"), nullptr) << "ending_2 has no fifth label";
  EXPECT_EQ(scenes::StoryPageLabels("ending_2").size(), 8u);
  EXPECT_EQ(Text(ending2, "Label9"), Key("StoryPopup_Ending2_6"));
  // Story5 shows texts of its own on its six labels.
  engine::GameObject* story5 = MakePage("Story5");
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(Text(story5, "Label" + std::to_string(i)), Key("StoryPopup_Story5_" + std::to_string(i)));
    EXPECT_FALSE(Key("StoryPopup_Story5_" + std::to_string(i)).empty());
  }
  EXPECT_EQ(scenes::StoryPageNames().size(), 29u);
}

TEST(StoryPageTextTest, AKeyTheTextTableLacksGivesAnEmptyTextAndJoinsKeepTheirWords) {
  // The text table's answer for a key it lacks: the empty text.
  const auto lacking = [](const std::string&) { return std::string(); };
  const auto& labels = scenes::StoryPageLabels("Story8_2");
  ASSERT_EQ(labels.size(), 9u);
  EXPECT_EQ(scenes::StoryLabelText(labels[0], lacking), "");
  EXPECT_EQ(scenes::StoryLabelText(labels[4], lacking), "\n()");
  EXPECT_EQ(scenes::StoryLabelText(labels[5], lacking), "What?");
  EXPECT_EQ(scenes::StoryLabelText(scenes::StoryPageLabels("Story5_1")[6], lacking), "?");
  EXPECT_TRUE(scenes::StoryPageLabels("NoSuchPage").empty());
}

TEST_F(StoryPageTest, EveryLabelGetsTheSharedFontOutsideEnglishAndKorean) {
  StartScene();
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  const std::string own = "Font/NanumGothic";  // the page templates' font
  ASSERT_NE(own, texts->newFont);
  const struct {
    OrvCountryCode language;
    bool shared;
  } cases[] = {{OrvCountryCode::ES, true}, {OrvCountryCode::JP, true}, {OrvCountryCode::FR, true},
               {OrvCountryCode::CN, true}, {OrvCountryCode::TW, true}, {OrvCountryCode::US, false},
               {OrvCountryCode::KR, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    dm->m_eCountryCode = c.language;
    texts->TextInitialize();
    engine::GameObject* page = MakePage("Story8_2");
    for (const scenes::StoryPageLabel& entry : scenes::StoryPageLabels("Story8_2"))
      EXPECT_EQ(LabelOf(page, std::string(entry.label))->font(), c.shared ? texts->newFont : own) << entry.label;
  }
}

}  // namespace
}  // namespace scenetest
