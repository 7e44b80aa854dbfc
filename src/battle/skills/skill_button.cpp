#include "battle/skills/skill_button.h"

#include <utility>

#include "battle/game_main.h"
#include "battle/hero_object.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/format.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/combat/combat_terms.h"

using namespace DefineEnum;

namespace battle {

namespace {

constexpr int32_t kSuperAttack = ToInt(SkillType::SuperAttack);

// The unlock condition's text key of each skill.
const char* LockTextKey(int32_t skill) {
  switch (static_cast<SkillType>(skill)) {
    case SkillType::HeroDefUp: return "SkillButtonLock_DefText";
    case SkillType::CriticalUp:
    case SkillType::CriticalPercentUp: return "SkillButtonLock_CriticalText";
    case SkillType::SwordisAngry: return "SkillButtonLock_BlessText";
    default: return "SkillButtonLock_AttackText";
  }
}

}  // namespace

DataManager* SkillButton::DM() const { return DataManager::instance(); }

void SkillButton::Awake() { Reset(); }

void SkillButton::Reset() {
  SetFill(0.f);
  GameMain* g = gm.get();
  if (!g || !g->services.texts) return;
  for (const auto& label : {SkillNameLabel, SkillButtonLockLabel, SkillCoolTimeLabel})
    if (engine::ui::Label* l = label.get()) g->services.texts->SetFont(*l);
}

void SkillButton::Update() {
  const DataManager* dm = DM();
  if (!dm || !combat::NormalMode(*dm)) return;
  if (m_eSkillCollTimeState == SkillCollTimeType::SkillUsing ||
      m_eSkillCollTimeState == SkillCollTimeType::SkillWaiting) {
    m_fNowCoolTime += engine::Time::deltaTime() * dm->GameSpeed;
    // A phase of no length (saved in its last second, or a zero in the tables) shows empty.
    SetFill(m_fCoolTime > 0.f ? 1.f - m_fNowCoolTime / m_fCoolTime : 0.f);
    if (m_fNowCoolTime > m_fCoolTime) m_fNowCoolTime = m_fCoolTime;
    const float rest = m_fCoolTime > 0.f ? m_fCoolTime - m_fNowCoolTime : 0.f;
    const auto seconds = static_cast<int32_t>(rest);
    // The text changes once a second, so it is made only then.
    if (seconds != m_nShownSeconds) {
      m_nShownSeconds = seconds;
      if (engine::ui::Label* label = SkillCoolTimeLabel.get())
        label->SetText(CoolTimeText.empty() ? TimeText(format, rest) : CoolTimeText + "\n" + TimeText(format, rest));
    }
    const auto it = dm->vSkillUsedInfo.find(m_nSkillIndex);
    if (it != dm->vSkillUsedInfo.end() && it->second) it->second->nWaitTime = seconds;
  } else if (m_eSkillCollTimeState == SkillCollTimeType::End) {
    m_fNowCoolTime = 0.f;
    ShowTimeLabel(false);
    SetFill(0.f);
    m_eSkillCollTimeState = SkillCollTimeType::None;
  }
}

std::string SkillButton::TimeText(const std::string& format, float seconds) {
  const auto total = static_cast<int32_t>(seconds > 0.f ? seconds : 0.f);
  return engine::ui::Format(format, (total / 60) % 60, total % 60);
}

bool SkillButton::isComplete() const {
  return gameObject()->activeInHierarchy() && m_eSkillCollTimeState == SkillCollTimeType::None;
}

void SkillButton::SkillButtonLockCheck() {
  const DataManager* dm = DM();
  if (!dm || m_nSkillIndex < 0 || static_cast<size_t>(m_nSkillIndex) >= dm->m_vHeroSkillData.size()) return;
  const auto& skill = dm->m_vHeroSkillData[static_cast<size_t>(m_nSkillIndex)];
  if (!skill) return;
  const bool unlocked = skill->bSkillUnlockStateFlag;
  if (engine::ui::Sprite* shadow = SkillButtonShadow.get()) shadow->gameObject()->SetActive(unlocked);
  if (engine::ui::Label* lock = SkillButtonLockLabel.get()) {
    lock->gameObject()->SetActive(!unlocked);
    lock->SetText(engine::ui::Format(Text(LockTextKey(m_nSkillIndex)), skill->nUnlockCount));
  }
  if (engine::ui::Sprite* sprite = SkillButtonSprite.get()) {
    const std::string picture = unlocked ? "skill" + std::to_string(m_nSkillIndex + 1) : "ui_skill2_1";
    sprite->SetSpriteName(picture);
    if (auto* button = sprite->gameObject()->GetComponent<engine::ui::Button>()) button->SetNormalSprite(picture);
  }
}

void SkillButton::SkillReset() {
  m_fNowCoolTime = 0.f;
  ShowTimeLabel(false);
  SetFill(0.f);
  ResetFlag = true;
  m_eSkillCollTimeState = SkillCollTimeType::None;
}

void SkillButton::StopSkill() {
  if (m_nSkillIndex == kSuperAttack) Reset();
}

void SkillButton::SuperAttack(int32_t index) {
  DataManager* dm = DM();
  if (dm && index >= 0 && static_cast<size_t>(index) < dm->m_vHeroSkillData.size() &&
      dm->m_vHeroSkillData[static_cast<size_t>(index)])
    dm->m_vHeroSkillData[static_cast<size_t>(index)]->bSkillUseFlag = true;
  SetCoolTimeText(Text("SkillButtonUseText2"));
}

// ---- Helpers ----

void SkillButton::SetCoolTimeText(std::string text) {
  CoolTimeText = std::move(text);
  m_nShownSeconds = -1;
}

float SkillButton::Fill() const {
  const engine::ui::Sprite* overlay = SkillCoolTimeSprite.get();
  return overlay ? overlay->fillAmount() : 0.f;
}

void SkillButton::SetFill(float fill) const {
  if (engine::ui::Sprite* overlay = SkillCoolTimeSprite.get()) overlay->SetFillAmount(fill);
}

float SkillButton::SkillTick() const {
  const DataManager* dm = DM();
  return dm && combat::NormalMode(*dm) ? engine::Time::deltaTime() * dm->GameSpeed : 0.f;
}

void SkillButton::SetSaved(SkillUseDataSaveState state) const {
  DataManager* dm = DM();
  if (!dm) return;
  auto& info = dm->vSkillUsedInfo[m_nSkillIndex];
  if (!info) info = std::make_shared<DefineStruct::SkillUsedInfo>();
  info->eNowUsedState = state;
}

void SkillButton::SetSkillFlag(bool on) const {
  DataManager* dm = DM();
  if (dm && m_nSkillIndex >= 0 && static_cast<size_t>(m_nSkillIndex) < dm->m_vHeroSkillData.size() &&
      dm->m_vHeroSkillData[static_cast<size_t>(m_nSkillIndex)])
    dm->m_vHeroSkillData[static_cast<size_t>(m_nSkillIndex)]->bSkillUseFlag = on;
}

void SkillButton::ShowTimeLabel(bool shown) const {
  if (engine::ui::Label* label = SkillCoolTimeLabel.get()) label->gameObject()->SetActive(shown);
}

void SkillButton::CoolDownLook(float length) const {
  if (engine::ui::Sprite* overlay = SkillCoolTimeSprite.get()) {
    overlay->SetFillDirection(engine::FillDirection::Vertical);
    overlay->SetFillAmount(length > 0.f ? 1.f : 0.f);
    overlay->gameObject()->SetLocalEulerAngles({0.f, 0.f, -180.f});
  }
}

std::string SkillButton::Text(const char* key) const {
  const GameMain* g = gm.get();
  return g && g->services.texts ? g->services.texts->GetText(key) : std::string();
}

void SkillButton::Sound(OrvSound::eSound sound) const {
  const GameMain* g = gm.get();
  if (g && g->services.sounds) g->services.sounds->PlaySound(OrvSound::ToIndex(sound), false, 0.6f, 1.f);
}

void SkillButton::EffectOnHero(EffectType type) const {
  const DataManager* dm = DM();
  const GameMain* g = gm.get();
  engine::GameObject* hero = g && g->Hero.get() ? g->Hero->gameObject() : nullptr;
  if (!dm || !hero) return;
  if (const auto effects = dm->BattlePorts.effects.lock()) effects->PlayEffect(type, hero, hero);
}

void SkillButton::EffectAbove(EffectType type, const engine::GameObject* at) const {
  const DataManager* dm = DM();
  if (!dm || !at) return;
  const engine::Vec3 p = at->localPosition();
  if (const auto effects = dm->BattlePorts.effects.lock())
    effects->PlayEffect(type, engine::Vec3{p.x, p.y + 0.1f, 0.f});
}

}  // namespace battle
