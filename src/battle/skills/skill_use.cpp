// Firing a skill (its action table), arming the super attack, and resuming a saved skill.
#include "battle/skills/skill_button.h"

#include "battle/game_main.h"
#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/combat/combat_terms.h"

using namespace DefineEnum;

namespace battle {

namespace {

bool AreaSkill(SkillType s) { return s == SkillType::AreaOfEffectAttack || s == SkillType::AreaOfEffectFreeze; }

}  // namespace

float SkillButton::ActiveSeconds() const {
  const DataManager* dm = DM();
  switch (static_cast<SkillType>(m_nSkillIndex)) {
    case SkillType::AttackUp: return CommonHeader::SkillAttackUpTime;
    case SkillType::SwordisAngry: return CommonHeader::IamJustAngryAlltheTime;
    case SkillType::GoldUp: return CommonHeader::IamJustHungryAlltheTime;
    default: return dm ? combat::SkillAbility(*dm, static_cast<SkillType>(m_nSkillIndex)) : 0.f;
  }
}

void SkillButton::UseSkill() {
  DataManager* dm = DM();
  if (!dm || !combat::NormalMode(*dm) || Fill() > 0.f) return;
  m_fNowCoolTime = 0.f;
  if (m_nSkillIndex < 0 || static_cast<size_t>(m_nSkillIndex) >= dm->m_vHeroSkillData.size()) return;
  const auto skill = dm->m_vHeroSkillData[static_cast<size_t>(m_nSkillIndex)];
  if (!skill || !skill->bSkillUnlockStateFlag) return;
  const auto type = static_cast<SkillType>(m_nSkillIndex);
  // The automatic use keeps the area skills for a crowd on screen.
  if (AreaSkill(type) && dm->AutoSkillCheckFlag && !dm->isPossibleAllMonsterAttackInScreen()) return;

  ResetFlag = false;
  dm->UpAddAchievementCount(AchievementConditionType::SkillUse);
  dm->FairyTipTimeReset(FairyTipType::SkillUse);

  const float coolDown = static_cast<float>(skill->nSkillCoolTime);
  const GameMain* g = gm.get();
  switch (type) {
    case SkillType::SuperAttack: ArmSuperAttack(); break;
    case SkillType::AreaOfEffectAttack:
      dm->AttackAllMonsterInScreen();
      StartCoroutine(AreaAttackEffect(), "AreaAttackEffect");
      StartCoroutine(dm->CameraShake(0.2f, 0.05f), "CameraShake");
      break;
    case SkillType::AreaOfEffectFreeze: dm->FreezeAllMonsterInScreen(); break;
    case SkillType::AttackUp:
      EffectOnHero(EffectType::SkillAttackUp);
      Sound(OrvSound::eSound::SFX_Boost_01);
      break;
    case SkillType::AttackSpeedUp:
      EffectOnHero(EffectType::SkillAttackSpeed);
      Sound(OrvSound::eSound::SFX_Boost_01);
      break;
    case SkillType::HeroDefUp:
      EffectOnHero(EffectType::SkillDefenceUp);
      Sound(OrvSound::eSound::SFX_Boost_01);
      break;
    case SkillType::CriticalUp:
      EffectOnHero(EffectType::SkillCriticalUp);
      Sound(OrvSound::eSound::SFX_Buff_02);
      break;
    case SkillType::CriticalPercentUp:
      EffectOnHero(EffectType::SkillCriticalPercentUp);
      Sound(OrvSound::eSound::SFX_Charge_02);
      break;
    case SkillType::SwordisAngry:
      EffectAbove(EffectType::SkillAngryFairy, g ? g->refs.AttackerFairy.get() : nullptr);
      Sound(OrvSound::eSound::SFX_Buff_03);
      break;
    case SkillType::GoldUp:
      EffectAbove(EffectType::SkillGoldGetUp, g && g->Hero.get() ? g->Hero->gameObject() : nullptr);
      break;
    default: return;
  }
  if (AreaSkill(type)) {
    StartCoroutine(ShootSkill(m_nSkillIndex, coolDown), "ShootSkill");
    m_fCoolTime = coolDown;
  } else if (type != SkillType::SuperAttack) {
    const float active = ActiveSeconds();
    StartCoroutine(ShootSkillAfterCoolTime(m_nSkillIndex, active, coolDown), "ShootSkillAfterCoolTime");
    m_fCoolTime = active;
  }

  if (dm->m_bHideFlag && g && g->services.effects)
    if (engine::ui::Sprite* sprite = SkillButtonSprite.get())
      g->services.effects->UIEffect(EffectType::SkillUseButtonEffect, sprite->gameObject());
}

void SkillButton::ArmSuperAttack() {
  DataManager* dm = DM();
  if (!dm) return;
  SetSkillFlag(true);
  SetFill(1.f);
  SetCoolTimeText(Text("SkillButtonUseText2"));
  if (engine::ui::Label* label = SkillCoolTimeLabel.get()) {
    label->SetText(CoolTimeText);
    label->gameObject()->SetActive(true);
  }
  dm->SuperAttackSkillCallback.Add([self = engine::MakeHandle(this)] {
    if (SkillButton* button = self.get()) button->SuperAttackSkillUse();
  });
  SetSaved(SkillUseDataSaveState::UseWait);
}

void SkillButton::SuperAttackSkillUse() {
  DataManager* dm = DM();
  if (!dm) return;
  StartCoroutine(dm->CameraShake(0.12f, 0.03f), "CameraShake");
  const auto& skill = dm->m_vHeroSkillData[static_cast<size_t>(m_nSkillIndex)];
  StartCoroutine(SuperSkillUseWaitTime(m_nSkillIndex, skill ? static_cast<float>(skill->nSkillCoolTime) : 0.f),
                 "SuperSkillUseWaitTime");
}

void SkillButton::InitUseSkill() {
  DataManager* dm = DM();
  if (!dm) return;
  dm->FairyTipTimeReset(FairyTipType::SkillUse);
  const auto saved = dm->vSkillUsedInfo.find(m_nSkillIndex);
  if (saved == dm->vSkillUsedInfo.end() || !saved->second) return;
  const SkillUseDataSaveState state = saved->second->eNowUsedState;
  const auto wait = static_cast<float>(saved->second->nWaitTime);
  if (state == SkillUseDataSaveState::NotUse) return;
  if (m_nSkillIndex < 0 || static_cast<size_t>(m_nSkillIndex) >= dm->m_vHeroSkillData.size()) return;
  const auto& skill = dm->m_vHeroSkillData[static_cast<size_t>(m_nSkillIndex)];
  if (!skill) return;
  const auto coolDown = static_cast<float>(skill->nSkillCoolTime);
  const auto type = static_cast<SkillType>(m_nSkillIndex);

  if (type == SkillType::SuperAttack) {
    if (state == SkillUseDataSaveState::CoolTimeWait)
      StartCoroutine(SuperSkillUseWaitTime(m_nSkillIndex, wait), "SuperSkillUseWaitTime");
    else if (state == SkillUseDataSaveState::UseWait) ArmSuperAttack();
    return;
  }
  if (AreaSkill(type)) {
    if (state == SkillUseDataSaveState::CoolTimeWait) {
      StartCoroutine(ShootSkillAfterCoolTime(m_nSkillIndex, 0.f, wait), "ShootSkillAfterCoolTime");
      m_fCoolTime = coolDown;
    }
    return;
  }
  // A timed skill: the rest of its active phase then the full cool-down, or an active phase
  // of one frame then the rest of the cool-down.
  switch (state) {
    case SkillUseDataSaveState::Using:
      StartCoroutine(ShootSkillAfterCoolTime(m_nSkillIndex, wait, coolDown), "ShootSkillAfterCoolTime");
      m_fCoolTime = wait;
      break;
    case SkillUseDataSaveState::CoolTimeWait:
      StartCoroutine(ShootSkillAfterCoolTime(m_nSkillIndex, 0.f, wait), "ShootSkillAfterCoolTime");
      m_fCoolTime = ActiveSeconds();
      break;
    default: m_fCoolTime = ActiveSeconds(); break;
  }
}

}  // namespace battle
