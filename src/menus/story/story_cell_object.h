#pragma once
// The story tab's rows: StoryCellData, the grid's record of one opened chapter, and
// StoryCellObject ("Prefab/Cell/StoryCellObject"), the cell that shows a chapter: its
// portrait (a button that replays the chapter's story), title, text, gold bonus, first wave
// with the button that moves the battle there, and the hunt's progress, which finishes the
// chapter when it reaches its target.
#include <cstdint>
#include <memory>
#include <string>

#include "data/define_struct.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/reuse_grid.h"
#include "engine/ui/sprite.h"

class DataManager;

class StoryCellData : public engine::ui::GridRecord {
 public:
  int32_t m_nStoryIndex = 0;
  // The chapter as the game state holds it; the row reads its live counts.
  std::shared_ptr<DefineStruct::StoryInfo> m_StoryInfo;
  bool LastCellFlag = false;
};

class StoryCellObject : public engine::ui::GridCell {
  QB_COMPONENT(StoryCellObject)
 public:
  // The creation step: the captions and the fonts.
  void Awake() override;
  void LateUpdate() override;
  void UpdateData(const std::shared_ptr<engine::ui::GridRecord>& record) override;

  // The move button: the battle goes on at the chapter's first wave.
  void GoWave();
  // The portrait: replays the chapter's story, pausing the game while it plays.
  void ShowStory();

  std::shared_ptr<StoryCellData> m_nCellData;
  engine::Handle<engine::ui::Label> NameLabel, TextLabel, MoveButtonLabel, ConditionCountLabel, ConditionPerLabel,
      RewardCommentLabel, ExplainLabel, ProgressLabel, RuneLabel;
  engine::Handle<engine::ui::Button> MoveButton, StorySpirteButton;
  engine::Handle<engine::ui::Sprite> StorySprite, StoryBackgroundSprite, ConditionBar;
  engine::Handle<engine::GameObject> CompleteSprite, NowRuneStageSprite;
  std::string TextStr;
  int32_t MonsterKillCount = 0;
  std::string CompleteText;
  bool Initflag = false;

 private:
  void DrawPortrait(const DefineStruct::StoryInfo& chapter);
  // The count, bar and marks by the chapter's state; withText also writes the chapter text
  // of a chapter in progress.
  void DrawCount(DefineStruct::StoryInfo& chapter, bool withText);
  void DrawFinished(DefineStruct::StoryInfo& chapter);

  engine::Handle<DataManager> DM;
};
