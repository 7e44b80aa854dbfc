#pragma once
// BossStageCellObject: one row of the boss stage list: the stage's title, best score, grade
// stars, boss picture and ticket cost, shown open or locked; its enter button spends the
// tickets and starts the boss fight. No row list of the registry holds these rows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "framework/lists/cell_base.h"

class BossStageCellObject : public CellBase {
  QB_COMPONENT(BossStageCellObject)
 public:
  engine::Handle<engine::ui::Label> CellTitle, ScoreTitle, PrevTitle, TicketCountLabel;
  int32_t mStageIndex = 0;
  int64_t mScore = 0;
  int32_t mStep = 0;  // best step + 1
  int32_t mTicketCount = 0;
  engine::Handle<engine::GameObject> LockParent, OpenParent;
  engine::Handle<engine::ui::Widget> BasicRect;
  engine::Handle<engine::ui::Sprite> MonsterSprite;
  engine::Handle<engine::GameObject> QuestionMark;
  engine::Handle<engine::ui::Label> LockLabel, JoinLabel;
  std::string numberFormat = "{0:#,##0}";
  // The three grade stars, left to right.
  std::vector<engine::Handle<engine::ui::Sprite>> StarObjects;

  // Fills the row for the stage; lockFlag 1: locked.
  void StageSetting(int32_t stage, int32_t lockFlag);
  // Fits the boss picture into BasicRect.
  void EquipSpriteSetting();
  void ClickEnterBossStage();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
