/*
 * Shows one story chapter and finishes it when its hunt reaches the target. UpdateData binds a
 * record and draws everything; LateUpdate then compares the chapter's live kill count with the
 * copy in MonsterKillCount and redraws only the progress when they differ. Both ask the game state
 * to complete the chapter before they call DrawCount, which chooses between the finished and the
 * in-progress look by the completion flag. The chapter object is shared with the game state, so a
 * flag set on either side is seen by both.
 */
#include "menus/story/story_cell_object.h"

#include "battle/game_main.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

constexpr engine::Color kCountInProgress{0.9254f, 0.8705f, 0.7387f, 1.f};
constexpr engine::Color kCountFinished{1.f, 0.8118f, 0.2784f, 1.f};
// The portrait overfills its frame by this share of the frame's width.
constexpr float kPortraitOverfill = 0.03f;

void Show(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

void SetCount(const engine::Handle<engine::ui::Label>& label, const std::string& text, engine::Color colour) {
  if (engine::ui::Label* l = label.get()) {
    l->SetText(text);
    l->SetColor(colour);
  }
}

void SetFill(const engine::Handle<engine::ui::Sprite>& bar, float fill) {
  if (engine::ui::Sprite* s = bar.get()) s->SetFillAmount(fill);
}

}  // namespace

void StoryCellObject::Awake() {
  DM = engine::MakeHandle(DataManager::instance());
  CompleteText = menus::MenuText("StoryCompleteMent");
  menus::MenuSetText(MoveButtonLabel, menus::MenuText("StoryCell_MoveButtonText"));
  for (const auto* label : {&NameLabel, &TextLabel, &MoveButtonLabel, &ConditionCountLabel, &ConditionPerLabel,
                            &RewardCommentLabel, &ExplainLabel, &ProgressLabel, &RuneLabel})
    menus::MenuFont(*label);
  menus::MenuSetText(RuneLabel, menus::MenuText("RuneTagText"));
}

void StoryCellObject::UpdateData(const std::shared_ptr<engine::ui::GridRecord>& record) {
  auto data = std::dynamic_pointer_cast<StoryCellData>(record);
  // A record without a chapter is refused as a whole, so the cell keeps its earlier binding rather
  // than showing a half-filled row.
  if (!data || !data->m_StoryInfo) return;
  if (!DM) DM = engine::MakeHandle(DataManager::instance());
  m_nCellData = data;
  DefineStruct::StoryInfo& chapter = *data->m_StoryInfo;

  Show(NowRuneStageSprite, data->LastCellFlag);
  TextStr = menus::MenuText(chapter.strText);
  menus::MenuSetText(RewardCommentLabel,
                     menus::MenuText("StoryGoldBonusMent") + std::to_string(chapter.nBonusGold) + "%");
  menus::MenuSetText(NameLabel, menus::MenuText(chapter.strTitleText));
  // The chapter's first wave, index times gap plus 1: with a gap of 10, index 2 would show wave
  // 21. The index is widened first so that the product is formed in 64 bits.
  menus::MenuSetText(ExplainLabel, std::to_string(int64_t{data->m_nStoryIndex} * CommonHeader::StoryGap + 1) +
                                       menus::MenuText("StoryWaveMoveMent"));
  // The block's place in its world ("1-3"), shown as it is.
  menus::MenuSetText(ProgressLabel, chapter.strProgression);
  MonsterKillCount = chapter.nWantedNowCount;
  DrawPortrait(chapter);
  // Covers a hunt that reached its target while no cell was showing the chapter. It comes before
  // DrawCount so that the finished look is drawn in this same binding.
  if (!chapter.bCompleteFlag && MonsterKillCount >= chapter.nWantedMaxCount)
    if (DataManager* dm = DM.get()) dm->CompeleteStory(chapter.nIndex);
  DrawCount(chapter, true);
}

void StoryCellObject::LateUpdate() {
  if (!m_nCellData || !m_nCellData->m_StoryInfo) return;
  DefineStruct::StoryInfo& chapter = *m_nCellData->m_StoryInfo;
  // The portrait is fitted once more at the first late update with a bound chapter, using the
  // frame's width as it stands then. Initflag belongs to the cell, so later bindings do not repeat
  // this.
  if (!Initflag) {
    Initflag = true;
    DrawPortrait(chapter);
  }
  // A finished chapter needs no more watching, and an unchanged count needs no redraw. With a
  // target of 20, going from 19 to 20 passes this test once, completes the chapter and draws it as
  // finished.
  if (chapter.bCompleteFlag || chapter.nWantedNowCount == MonsterKillCount) return;
  MonsterKillCount = chapter.nWantedNowCount;
  DataManager* dm = DM.get();
  if (dm && MonsterKillCount >= chapter.nWantedMaxCount) dm->CompeleteStory(chapter.nIndex);
  DrawCount(chapter, false);
  // The story tab's new mark is recomputed only when this kill count change finished the chapter.
  if (dm && chapter.bCompleteFlag) dm->SetNewButtonActive(GameNewButtonUIType::STORY, dm->isStoryPossible());
}

void StoryCellObject::DrawPortrait(const DefineStruct::StoryInfo& chapter) {
  engine::ui::Sprite* portrait = StorySprite.get();
  if (!portrait) return;
  const std::string name = "ui_npc_" + std::to_string(chapter.nPortrait);
  portrait->SetSpriteName(name);
  // The button gets the same sprite name as its normal state, so that it does not put an earlier
  // chapter's portrait back.
  if (engine::ui::Button* button = StorySpirteButton.get()) button->SetNormalSprite(name);
  // The portrait returns to its own size before it is scaled. Otherwise each rebinding would start
  // from the last scaled size and the portrait would keep growing.
  portrait->MakePixelPerfect();
  const engine::ui::Sprite* frame = StoryBackgroundSprite.get();
  if (!frame || portrait->width() <= 0) return;
  // One factor scales both sides, so the proportions hold. A frame 200 wide and a portrait of 100
  // by 150 give 2.03, so about 203 by 304 after truncation. The width check above prevents a
  // division by zero.
  const float a = static_cast<float>(frame->width()) / static_cast<float>(portrait->width()) + kPortraitOverfill;
  portrait->SetDimensions(static_cast<int>(a * static_cast<float>(portrait->width())),
                          static_cast<int>(a * static_cast<float>(portrait->height())));
}

void StoryCellObject::DrawFinished(DefineStruct::StoryInfo& chapter) {
  SetCount(ConditionCountLabel, menus::MenuText("StoryCompleteMent2"), kCountFinished);
  // The copy is raised to the target, so a finished chapter counts as full even if its live count
  // is lower.
  MonsterKillCount = chapter.nWantedMaxCount;
  SetFill(ConditionBar, 1.f);
  Show(CompleteSprite, true);
  // Fetched again if the creation step left it empty.
  if (CompleteText.empty()) CompleteText = menus::MenuText("StoryCompleteMent");
  menus::MenuSetText(TextLabel, CompleteText);
}

// The flag is tested before the count, so a finished chapter stays finished whatever its count
// says. A full count without the flag sets the flag on the shared chapter and draws the finished
// look, so the row cannot stay in progress at its target.
void StoryCellObject::DrawCount(DefineStruct::StoryInfo& chapter, bool withText) {
  if (chapter.bCompleteFlag) {
    DrawFinished(chapter);
    return;
  }
  if (MonsterKillCount < chapter.nWantedMaxCount) {
    // The count is below the target here, so a target of 0 cannot be divided by unless the count
    // is negative. A count of 5 out of 20 fills the bar to 0.25.
    SetFill(ConditionBar, static_cast<float>(MonsterKillCount) / static_cast<float>(chapter.nWantedMaxCount));
    SetCount(ConditionCountLabel, std::to_string(MonsterKillCount) + "/" + std::to_string(chapter.nWantedMaxCount),
             kCountInProgress);
    Show(CompleteSprite, false);
    // Kills do not change the chapter text, so LateUpdate skips it and only a new binding writes
    // it.
    if (withText) {
      const DataManager* dm = DM.get();
      const bool korean = dm && dm->m_eCountryCode == OrvCountryCode::KR;
      menus::MenuSetText(TextLabel, korean ? TextStr : "[000000]" + TextStr + "[-]");
    }
    return;
  }
  // The hunt is done but the chapter could not be finished through the game state.
  chapter.bCompleteFlag = true;
  DrawFinished(chapter);
}

void StoryCellObject::GoWave() {
  DataManager* dm = DM.get();
  if (!m_nCellData || !dm) return;
  // The same formula as the wave shown in ExplainLabel; the two must agree, or the button leads to
  // another wave than the row names.
  dm->GoGameWave(m_nCellData->m_nStoryIndex * CommonHeader::StoryGap + 1);
}

void StoryCellObject::ShowStory() {
  DataManager* dm = DM.get();
  if (!m_nCellData || !m_nCellData->m_StoryInfo || !dm) return;
  const int32_t scenario = m_nCellData->m_StoryInfo->nScenarioIndex;
  // Scenario numbers start at 1 and 0 means that the chapter has no story. PlayStory counts from
  // 0, so scenario 3 is played as 2.
  if (scenario == 0) return;
  battle::GameMain* gm = battle::GameMain::Current();
  // Paused only when the story opened: the story popup is what resumes the game.
  if (gm && gm->services.story && gm->services.story->PlayStory(scenario - 1)) dm->GamePause(true);
}

QB_REGISTER_COMPONENT(StoryCellObject) {
  r.Field("NameLabel", &StoryCellObject::NameLabel);
  r.Field("TextLabel", &StoryCellObject::TextLabel);
  r.Field("MoveButtonLabel", &StoryCellObject::MoveButtonLabel);
  r.Field("ConditionCountLabel", &StoryCellObject::ConditionCountLabel);
  r.Field("ConditionPerLabel", &StoryCellObject::ConditionPerLabel);
  r.Field("RewardCommentLabel", &StoryCellObject::RewardCommentLabel);
  r.Field("ExplainLabel", &StoryCellObject::ExplainLabel);
  r.Field("ProgressLabel", &StoryCellObject::ProgressLabel);
  r.Field("RuneLabel", &StoryCellObject::RuneLabel);
  r.Field("MoveButton", &StoryCellObject::MoveButton);
  r.Field("StorySpirteButton", &StoryCellObject::StorySpirteButton);
  r.Field("StorySprite", &StoryCellObject::StorySprite);
  r.Field("StoryBackgroundSprite", &StoryCellObject::StoryBackgroundSprite);
  r.Field("ConditionBar", &StoryCellObject::ConditionBar);
  r.Field("CompleteSprite", &StoryCellObject::CompleteSprite);
  r.Field("NowRuneStageSprite", &StoryCellObject::NowRuneStageSprite);
  r.Method("GoWave", &StoryCellObject::GoWave);
  r.Method("ShowStory", &StoryCellObject::ShowStory);
}
