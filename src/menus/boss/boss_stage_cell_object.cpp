/*
 * Draws one stage's row in the boss list and starts the fight from it. StageSetting loads the
 * stage's best score, step and ticket cost into the cell, then fills the labels, picture and stars
 * and switches between the open and locked looks. ClickEnterBossStage relies on the stage and cost
 * stored there, so StageSetting has to run before a click can count. Start writes only the
 * captions that are the same for each stage.
 */
#include "menus/boss/boss_stage_cell_object.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/format.h"
#include "framework/popup/popup_manager.h"
#include "framework/util/existing_data_manager.h"
#include "menus/boss/boss_stage_rules.h"
#include "menus/boss/boss_texts.h"

using namespace DefineEnum;

// Stages count from 1, while both tables are read at stage - 1. A lockFlag of 1 locks the row and
// any other value opens it.
void BossStageCellObject::StageSetting(int32_t stage, int32_t lockFlag) {
  const DataManager* dm = framework::ExistingDataManager();
  mStageIndex = stage;
  // Defaults for a stage without a record or table row; they also clear what an earlier call left
  // in the cell.
  mScore = 0;
  mStep = 1;
  mTicketCount = 0;
  if (dm) {
    if (const auto it = dm->vWorldBossStageData.find(stage - 1); it != dm->vWorldBossStageData.end() && it->second) {
      mScore = it->second->nBestScore;
      // One past the best step reached: a best of 3 gives step 4, and a best of 0 gives 1, the
      // same as the default.
      mStep = it->second->nBestStep + 1;
    }
    if (stage >= 1 && stage <= static_cast<int32_t>(dm->vWorldBossMonsterInfo.size()))
      mTicketCount = dm->vWorldBossMonsterInfo[static_cast<size_t>(stage - 1)].nNeedTicketValue;
  }
  if (engine::ui::Label* l = CellTitle.get()) l->SetText(engine::ui::Format(menus::BossText("BossStageCell_TitleText"), stage));
  if (engine::ui::Label* l = PrevTitle.get()) l->SetText(engine::ui::Format(numberFormat, mScore));
  // The cost is shown as a deduction, so 3 tickets read "-3". Widening to 64 bits first keeps the
  // negation from overflowing.
  if (engine::ui::Label* l = TicketCountLabel.get()) l->SetText(std::to_string(-int64_t{mTicketCount}));
  if (engine::ui::Sprite* s = MonsterSprite.get()) s->SetSpriteName(menus::BossPictureName(stage));
  const auto stars = menus::BossStageStars(mStep);
  // Stops at the shorter list, and an empty name leaves that star's sprite as it was.
  for (size_t i = 0; i < StarObjects.size() && i < stars.size(); ++i)
    if (engine::ui::Sprite* s = StarObjects[i].get(); s && !stars[i].empty()) s->SetSpriteName(stars[i]);
  // Has to follow SetSpriteName above, because the fit starts from the new picture's size.
  EquipSpriteSetting();

  const bool locked = lockFlag == 1;
  if (engine::GameObject* g = OpenParent.get()) g->SetActive(!locked);
  if (engine::GameObject* g = LockParent.get()) g->SetActive(locked);
  if (engine::GameObject* g = QuestionMark.get()) g->SetActive(locked);
  // Black hides the picture down to its outline. White is set in the open case too, so a cell that
  // was locked before gets its colors back.
  if (engine::ui::Sprite* s = MonsterSprite.get())
    s->SetColor(locked ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
  // The number in the lock text is the stage times 100, so stage 3 shows 300; it is multiplied in
  // 64 bits.
  if (locked)
    if (engine::ui::Label* l = LockLabel.get())
      l->SetText(engine::ui::Format(menus::BossText("BossStageCell_LockText"), int64_t{stage} * 100));
}

void BossStageCellObject::EquipSpriteSetting() {
  engine::ui::Sprite* s = MonsterSprite.get();
  const engine::ui::Widget* frame = BasicRect.get();
  if (!s || !frame) return;
  // Puts the sprite back to its picture's own size first, so that repeated calls do not scale an
  // already fitted size again.
  s->MakePixelPerfect();
  const menus::PictureSize fitted =
      menus::FitBossPicture({s->width(), s->height()}, {frame->width(), frame->height()});
  s->SetDimensions(fitted.width, fitted.height);
}

// Both managers are needed before anything is spent. Holding exactly the cost is enough: 3 tickets
// enter a stage that costs 3, while 2 only bring up the message.
void BossStageCellObject::ClickEnterBossStage() {
  DataManager* dm = framework::ExistingDataManager();
  OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
  if (!dm || !pm) return;
  if (dm->BossTicket < mTicketCount) {
    pm->CreateToast(menus::BossText("BossLessTicketText"));
    return;
  }
  dm->UseTicket(mTicketCount);
  // Set before GoBossWave, so the stage is already chosen when the wave change begins; the result
  // popup later reads the same index.
  dm->BossStageIndex = mStageIndex;
  dm->GoBossWave(0);
  pm->CloseAllPopup();
}

// CellTitle, PrevTitle, TicketCountLabel and LockLabel get only their font here, so this does not
// overwrite what StageSetting wrote, whichever runs first.
void BossStageCellObject::Start() {
  for (const auto* label : {&CellTitle, &ScoreTitle, &PrevTitle, &JoinLabel, &TicketCountLabel, &LockLabel})
    menus::SetBossFont(*label);
  menus::SetBossLabel(JoinLabel, menus::BossText("BossStageCell_EnterText"));
  menus::SetBossLabel(ScoreTitle, menus::BossText("BossStageCell_BestScoreText"));
}

// Moves the handles from the template's parts to the clone's, after the base class has done its
// own. Without it a copied row could draw into another row.
void BossStageCellObject::RemapReferences(const engine::CloneMap& map) {
  CellBase::RemapReferences(map);
  for (auto* label : {&CellTitle, &ScoreTitle, &PrevTitle, &TicketCountLabel, &LockLabel, &JoinLabel})
    engine::templates::Remap(*label, map);
  for (auto* obj : {&LockParent, &OpenParent, &QuestionMark}) engine::templates::Remap(*obj, map);
  engine::templates::Remap(BasicRect, map);
  engine::templates::Remap(MonsterSprite, map);
  for (auto& star : StarObjects) engine::templates::Remap(star, map);
}

QB_REGISTER_COMPONENT(BossStageCellObject) {
  r.Field("CellTitle", &BossStageCellObject::CellTitle);
  r.Field("ScoreTitle", &BossStageCellObject::ScoreTitle);
  r.Field("PrevTitle", &BossStageCellObject::PrevTitle);
  r.Field("TicketCountLabel", &BossStageCellObject::TicketCountLabel);
  r.Field("LockParent", &BossStageCellObject::LockParent);
  r.Field("OpenParent", &BossStageCellObject::OpenParent);
  r.Field("BasicRect", &BossStageCellObject::BasicRect);
  r.Field("MonsterSprite", &BossStageCellObject::MonsterSprite);
  r.Field("QuestionMark", &BossStageCellObject::QuestionMark);
  r.Field("LockLabel", &BossStageCellObject::LockLabel);
  r.Field("JoinLabel", &BossStageCellObject::JoinLabel);
  r.Field("StarObjects", &BossStageCellObject::StarObjects);
  // The enter button's click can find the handler under this name.
  r.Method("ClickEnterBossStage", &BossStageCellObject::ClickEnterBossStage);
}
