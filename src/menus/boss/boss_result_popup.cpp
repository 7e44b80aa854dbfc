/*
 * Shows the outcome of a boss fight and pays it out when the window closes. InitializePopup has
 * DecideBossResult work out rewards and records from the data manager's fight state, then keeps
 * them in the popup's own fields without changing the game state. DeleteMethod later applies those
 * fields, saves and opens the stage list. Two flags join the halves: m_bDecided says there is a
 * result to apply, and m_bGranted stops a second payment.
 */
#include "menus/boss/boss_result_popup.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/format.h"
#include "framework/popup/popup_manager.h"
#include "framework/util/existing_data_manager.h"
#include "menus/boss/boss_texts.h"

using namespace DefineEnum;

namespace {

// A function-local static is made on first use, so a test can set the roll at any time without
// depending on initialization order.
menus::BossRoll& Roll() {
  static menus::BossRoll roll;
  return roll;
}

// An empty function tests false, and the engine's random range is used then. Both ways leave out
// maxExclusive.
int32_t Draw(int32_t min, int32_t maxExclusive) {
  if (const menus::BossRoll& r = Roll()) return r(min, maxExclusive);
  return engine::Random::Range(min, maxExclusive);
}

}  // namespace

// Passing an empty roll brings the engine's range back. The roll is shared by every popup, so a
// test's roll stays until it is replaced.
void BossResultPopup::SetRollForTests(menus::BossRoll roll) { Roll() = std::move(roll); }

// The order has to match SetRewards and the reward indexes of BossRewardList, with gold at 9 and
// magic stones at 10. The reward labels follow it too.
menus::BossRewardList BossResultPopup::Rewards() const {
  return {WMaterial, AMaterial, SMaterial, HMaterial, SRune, CRune, ERune, ARune, HRune, Gold, MagicStone};
}

void BossResultPopup::SetRewards(const menus::BossRewardList& r) {
  WMaterial = r[0], AMaterial = r[1], SMaterial = r[2], HMaterial = r[3];
  SRune = r[4], CRune = r[5], ERune = r[6], ARune = r[7], HRune = r[8];
  Gold = r[9], MagicStone = r[10];
}

void BossResultPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(PopupAnimationType::Scale2);
  // Lets a close that does not go through OK reach the same payment.
  DeleteDelegate = [h = engine::MakeHandle(this)] {
    if (BossResultPopup* p = h.get()) p->DeleteMethod();
  };
  for (const auto* label : {&PopupTitleLabel, &PrevScoreTitleLabel, &NowScoreTitleLabel, &PrevScoreLabel,
                            &NowScoreLabel, &ButtonLabel, &NewRecordLabel})
    menus::SetBossFont(*label);
  for (const auto& label : RewardLabels) menus::SetBossFont(label);

  const DataManager* dm = framework::ExistingDataManager();
  menus::SetBossLabel(ButtonLabel, menus::BossText("Common_Okay"));
  menus::SetBossLabel(PrevScoreTitleLabel, menus::BossText("BossResultPopup_PrevScoreTitleText"));
  menus::SetBossLabel(NowScoreTitleLabel, menus::BossText("BossResultPopup_NowScoreTitleText"));
  menus::SetBossLabel(NewRecordLabel, menus::BossText("BossResultPopup_NewRecordText"));
  menus::SetBossLabel(PopupTitleLabel, menus::BossText(dm && dm->BossClearFlag ? "BossResultPopup_ClearText"
                                                                               : "BossResultPopup_FailedText"));
  // The captions are already written at this point, so a popup without data still reads properly;
  // m_bDecided stays false and closing it pays nothing.
  if (!dm) return;
  // BossStageIndex counts from 1 while the records are keyed from 0: stage 3 is found under key 2.
  const auto stage = dm->vWorldBossStageData.find(dm->BossStageIndex - 1);
  const bool hasRow = dm->BossStageIndex >= 1 && dm->BossStageIndex <= static_cast<int32_t>(dm->vWorldBossMonsterInfo.size());
  if (stage == dm->vWorldBossStageData.end() || !stage->second || !hasRow) {
    engine::log::Warning("boss result: stage " + std::to_string(dm->BossStageIndex) + " has no row");
    return;
  }
  // The stage record is only read here. The changed copy comes back in the result, so the live
  // record keeps its old best until DeleteMethod.
  const menus::BossResult result = menus::DecideBossResult(dm->GetBossMonsterStat(), *stage->second, dm->BossStageScore,
                                                           dm->BossStageStep, dm->GetBossStageUpStepReward(), Draw);
  SetRewards(result.rewards);
  m_Records = result.records;
  // The stage number is kept so that closing writes to the record this result was decided for,
  // whatever BossStageIndex holds by then.
  m_nStage = dm->BossStageIndex;
  m_bDecided = true;

  if (engine::ui::Label* l = PrevScoreLabel.get()) l->SetText(engine::ui::Format(GoldFormat, result.prevBestScore));
  if (engine::ui::Label* l = NowScoreLabel.get()) l->SetText(engine::ui::Format(GoldFormat, dm->BossStageScore));
  const menus::BossRewardList rewards = Rewards();
  // Stops at the shorter of the two lists, so a template with fewer labels shows only the first
  // rewards.
  for (size_t i = 0; i < RewardLabels.size() && i < rewards.size(); ++i)
    if (engine::ui::Label* l = RewardLabels[i].get()) l->SetText(engine::ui::Format(GoldFormat, rewards[i]));
  if (engine::GameObject* mark = NewRecordSprite.get()) mark->SetActive(result.newRecord);
}

// The payment has to come before ClosePopup, because DeleteMethod does nothing once isClosing() is
// true.
void BossResultPopup::ClickOkButton() {
  DeleteMethod();
  ClosePopup();
}

void BossResultPopup::DeleteMethod() {
  // Once, whether OK, a second OK while closing or the back key after OK.
  if (m_bGranted || isClosing()) return;
  // Set before anything is paid, so a call that comes back here during the payment returns at
  // once.
  m_bGranted = true;
  DataManager* dm = framework::ExistingDataManager();
  if (dm && m_bDecided) {
    // The records and the rewards take effect together, and are saved together.
    if (const auto stage = dm->vWorldBossStageData.find(m_nStage - 1);
        stage != dm->vWorldBossStageData.end() && stage->second)
      *stage->second = m_Records;
    const std::array<int32_t, 4> materials{WMaterial, AMaterial, SMaterial, HMaterial};
    // The array position is the item number given to AddDropItem: weapon 0, armor 1, shield 2,
    // helmet 3. Zero amounts are skipped here and below.
    for (size_t i = 0; i < materials.size(); ++i)
      if (materials[i] != 0) dm->AddDropItem(static_cast<int32_t>(i), materials[i]);
    const std::array<std::pair<RuneType, int32_t>, 5> runes{{{RuneType::Speed, SRune},
                                                             {RuneType::Critical, CRune},
                                                             {RuneType::Escape, ERune},
                                                             {RuneType::Attack, ARune},
                                                             {RuneType::Heal, HRune}}};
    for (const auto& [type, count] : runes)
      if (count != 0) dm->AddRune(type, count);
    if (Gold != 0) dm->StoreAndAchievAddGold(Gold);
    if (MagicStone != 0) dm->AddMagicStone(MagicStone, 0);
    // Comes after the last grant, so that the written state holds the records and all the rewards.
    dm->SaveDataFile();
  }
  // Outside the block above, so the stage list opens even when there was no result to pay.
  if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance())
    pm->CreatePopup(PopupType::BossStagePopup, PopupAddType::Overlap);
}

// Points a cloned popup's handles at the clone's own parts. A new handle field needs a line here
// as well as in the registration below.
void BossResultPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&PopupTitleLabel, &PrevScoreTitleLabel, &NowScoreTitleLabel, &PrevScoreLabel, &NowScoreLabel,
                      &ButtonLabel, &NewRecordLabel})
    engine::templates::Remap(*label, map);
  for (auto& label : RewardLabels) engine::templates::Remap(label, map);
  engine::templates::Remap(NewRecordSprite, map);
}

QB_REGISTER_COMPONENT(BossResultPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("PopupTitleLabel", &BossResultPopup::PopupTitleLabel);
  r.Field("PrevScoreTitleLabel", &BossResultPopup::PrevScoreTitleLabel);
  r.Field("NowScoreTitleLabel", &BossResultPopup::NowScoreTitleLabel);
  r.Field("PrevScoreLabel", &BossResultPopup::PrevScoreLabel);
  r.Field("NowScoreLabel", &BossResultPopup::NowScoreLabel);
  r.Field("ButtonLabel", &BossResultPopup::ButtonLabel);
  r.Field("NewRecordLabel", &BossResultPopup::NewRecordLabel);
  r.Field("RewardLabels", &BossResultPopup::RewardLabels);
  r.Field("NewRecordSprite", &BossResultPopup::NewRecordSprite);
  r.Method("ClickOkButton", &BossResultPopup::ClickOkButton);
}
