// The skill button's timed phases and the area skill's blasts. Their clocks count game time
// in normal mode only: in boss mode they wait without counting.
#include <array>

#include "battle/game_main.h"
#include "battle/skills/skill_button.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/sprite.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

namespace {

// The area skill's blasts, in design space, one each time its clock passes 0.02 s.
constexpr std::array<engine::Vec3, 8> kBlasts{{{300, 980, 0},
                                               {500, 980, 0},
                                               {360, 980, 0},
                                               {300, 900, 0},
                                               {500, 900, 0},
                                               {250, 1050, 0},
                                               {500, 1050, 0},
                                               {360, 980, 0}}};
constexpr float kBlastGap = 0.02f;
constexpr float kBlastDepth = 90.f;

}  // namespace

void SkillButton::StartCoolDown(float length) {
  SetSaved(SkillUseDataSaveState::CoolTimeWait);
  SetSkillFlag(false);
  m_eSkillCollTimeState = SkillCollTimeType::SkillWaiting;
  CoolDownLook(length);
  m_fNowCoolTime = 0.f;
  m_fCoolTime = length;
  SetCoolTimeText(Text("SkillButtonUseText3"));
}

engine::Routine SkillButton::ShootSkillAfterCoolTime(int32_t /*index*/, float endTime, float AfterTime) {
  SetSaved(SkillUseDataSaveState::Using);
  m_eSkillCollTimeState = SkillCollTimeType::SkillUsing;
  SetCoolTimeText(Text("SkillButtonUseText1"));
  ShowTimeLabel(true);
  if (engine::ui::Sprite* overlay = SkillCoolTimeSprite.get()) {
    overlay->SetFillDirection(engine::FillDirection::Radial360);
    overlay->gameObject()->SetLocalEulerAngles({0.f, 0.f, 0.f});
  }
  SetSkillFlag(true);
  for (float clock = 0.f; clock <= endTime && !ResetFlag; clock += SkillTick()) co_await engine::NextFrame();

  StartCoolDown(AfterTime);
  for (float clock = 0.f; clock <= AfterTime && !ResetFlag; clock += SkillTick()) co_await engine::NextFrame();

  m_eSkillCollTimeState = SkillCollTimeType::End;
  SetSaved(SkillUseDataSaveState::NotUse);
}

engine::Routine SkillButton::ShootSkill(int32_t /*index*/, float endTime) {
  SetSaved(SkillUseDataSaveState::CoolTimeWait);
  SetCoolTimeText(Text("SkillButtonUseText3"));
  ShowTimeLabel(true);
  m_eSkillCollTimeState = SkillCollTimeType::SkillWaiting;
  CoolDownLook(endTime);
  SetSkillFlag(true);
  for (float clock = 0.f; clock <= endTime; clock += SkillTick()) co_await engine::NextFrame();

  SetSkillFlag(false);
  ShowTimeLabel(false);
  m_eSkillCollTimeState = SkillCollTimeType::End;
  SetSaved(SkillUseDataSaveState::NotUse);
}

engine::Routine SkillButton::SuperSkillUseWaitTime(int32_t /*index*/, float AfterTime) {
  ShowTimeLabel(true);
  StartCoolDown(AfterTime);
  for (float clock = 0.f; clock <= AfterTime; clock += SkillTick()) co_await engine::NextFrame();

  m_eSkillCollTimeState = SkillCollTimeType::End;
  SetSaved(SkillUseDataSaveState::NotUse);
  ShowTimeLabel(false);
}

engine::Routine SkillButton::AreaAttackEffect() {
  float clock = 0.f;
  for (size_t blast = 0; blast < kBlasts.size();) {
    co_await engine::NextFrame();
    const DataManager* dm = DM();
    clock += engine::Time::deltaTime() * (dm ? dm->GameSpeed : 0.f);
    if (clock <= kBlastGap) continue;
    clock = 0.f;
    engine::Vec3 at = Util::UserToWorldPosition(kBlasts[blast++]);
    at.z = kBlastDepth;
    if (const auto effects = dm ? dm->BattlePorts.effects.lock() : nullptr)
      effects->PlayEffect(EffectType::SkillAreaOfEffectAttack, at);
    Sound(OrvSound::eSound::SFX_Explode_10);
  }
}

}  // namespace battle
