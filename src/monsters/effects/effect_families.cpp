// The effect manager's families other than the floating texts: attached, placed, the
// freeze mark, widget flashes, the monsters' skill words and the pick-up icons.
#include <array>
#include <optional>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "framework/combat/combat_terms.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "monsters/effects/effect_manager.h"
#include "monsters/effects/effect_rows.h"
#include "monsters/monster_object.h"

using DefineEnum::EffectType;
using effects::EffectTemplate;
using engine::GameObject;
using engine::Vec3;

namespace {

// The run dust: 0.03 behind the hero, turned to blow backwards, for 1 s.
constexpr float kRunDustBehind = 0.03f;
const Vec3 kRunDustScale{0.15f, 0.15f, 1.f};
const Vec3 kRunDustTurn{0.f, -90.f, 180.f};
constexpr float kRunDustTime = 1.f;

// One row of the attached family: template, offset from the target's local position (z
// from the parent's world z), scale (none: the template's), the time and how it ends.
enum class Ends { Destroy, Follow };
struct AttachedRow {
  EffectType type;
  EffectTemplate which;
  float dx, dy;
  std::optional<Vec3> scale;
  float time;
  Ends ends;
  float followY;
};

const AttachedRow* AttachedFor(EffectType type) {
  static const std::array<AttachedRow, 10> rows = {{
      {EffectType::SuccubusMissileEffect, EffectTemplate::SuccubusMissileEffect, -0.2f, 0.1f, Vec3{0.1f, 0.1f, 1.f},
       0.5f, Ends::Destroy, 0.f},
      // The attack-up mark is drawn ten times smaller than its siblings, as it always was.
      {EffectType::SkillAttackUp, EffectTemplate::SkillAttackUp, 0.001f, 0.1f, Vec3{0.01f, 0.01f, 1.f}, 2.f,
       Ends::Destroy, 0.f},
      {EffectType::SkillSuperAttack, EffectTemplate::SkillSuperAttack, 0.f, 0.1f, Vec3{0.1f, 0.1f, 1.f}, 3.f,
       Ends::Destroy, 0.f},
      {EffectType::SkillAttackSpeed, EffectTemplate::SkillAttackSpeed, 0.001f, 0.1f, Vec3{0.1f, 0.1f, 1.f}, 2.f,
       Ends::Destroy, 0.f},
      {EffectType::SkillDefenceUp, EffectTemplate::SkillDefenceUp, 0.001f, 0.1f, Vec3{0.1f, 0.1f, 1.f}, 2.f,
       Ends::Destroy, 0.f},
      {EffectType::SkillCriticalUp, EffectTemplate::SkillCriticalUp, 0.001f, 0.1f, Vec3{0.1f, 0.1f, 1.f}, 2.f,
       Ends::Destroy, 0.f},
      {EffectType::SkillCriticalPercentUp, EffectTemplate::SkillCriticalPercentUp, 0.001f, 0.1f, Vec3{0.1f, 0.1f, 1.f},
       2.f, Ends::Destroy, 0.f},
      {EffectType::MonsterShield, EffectTemplate::MonsterShield, 0.f, 0.f, std::nullopt, 1.f, Ends::Follow, 0.f},
      {EffectType::MonsterInvinchibleEffect, EffectTemplate::MonsterInvinchibleEffect, 0.f, 0.f, std::nullopt,
       CommonHeader::MosnterInvinchibleTime, Ends::Follow, 0.1f},
      {EffectType::MonsterSuperInvinchibleEffect, EffectTemplate::MonsterInvinchibleEffect, 0.f, 0.f, std::nullopt,
       CommonHeader::MonsterSuperInvinchibleTime, Ends::Follow, 0.1f},
  }};
  return effects::RowOf(rows, type);
}

// One row of the placed family.
struct PlacedRow {
  EffectType type;
  EffectTemplate which;
  bool textPanel;
  float dx, dy;
  std::optional<Vec3> scale;
  float time;
};

const PlacedRow* PlacedFor(EffectType type) {
  static const std::array<PlacedRow, 18> rows = {{
      {EffectType::HealEffect, EffectTemplate::HealEffect, false, 0.f, 0.f, std::nullopt, 1.5f},
      {EffectType::HeroRevival, EffectTemplate::HeroRevival, false, 0.f, 0.f, std::nullopt, 1.5f},
      {EffectType::MonsterSkill_Heal, EffectTemplate::MonsterSkillHealEffect, false, 0.f, 0.f, std::nullopt, 1.5f},
      {EffectType::Poison, EffectTemplate::PosionEffect, false, 0.f, 0.f, std::nullopt, 1.5f},
      {EffectType::MonsterRevival, EffectTemplate::MonsterRevival, false, 0.f, 0.f, std::nullopt, 1.5f},
      {EffectType::MonsterSuperAttack, EffectTemplate::MonsterSuperAttack, false, 0.f, 0.1f, std::nullopt, 1.5f},
      {EffectType::MonstesrSuicideBombing, EffectTemplate::MonstesrSuicideBombing, false, 0.f, 0.1f, std::nullopt,
       1.5f},
      {EffectType::PotionHeroEffect, EffectTemplate::PotionHeroEffect, false, 0.f, 0.1f, std::nullopt, 1.5f},
      {EffectType::CriticalParticle, EffectTemplate::CriticalParticle, false, 0.f, 0.1f, std::nullopt, 1.5f},
      {EffectType::KeyPress, EffectTemplate::KeyPressEffect, true, 0.f, 0.1f, std::nullopt, 1.5f},
      {EffectType::LevelUpEffect, EffectTemplate::LevelUpEffect, false, 0.01f, 0.08f, std::nullopt, 1.5f},
      {EffectType::GameClearEffect, EffectTemplate::GameClearEffect, true, 0.f, -0.1f, std::nullopt, 2.5f},
      {EffectType::TreeMissileEffect, EffectTemplate::TreeMissileEffect, false, 0.06f, 0.12f, Vec3{0.11f, 0.11f, 1.f},
       0.5f},
      {EffectType::CactusMissileEffect, EffectTemplate::CactusMissileEffect, false, 0.f, 0.05f, Vec3{0.3f, 0.3f, 1.f},
       0.5f},
      {EffectType::SkillAreaOfEffectAttack, EffectTemplate::SkillAreaOfEffectAttack, false, 0.f, 0.f,
       Vec3{0.1f, 0.1f, 1.f}, 2.f},
      {EffectType::SkillAreaOfEffectFreeze, EffectTemplate::SkillAreaOfEffectAttack, false, 0.f, 0.f,
       Vec3{0.1f, 0.1f, 1.f}, 2.f},
      {EffectType::SkillAngryFairy, EffectTemplate::SkillAngryFairy, false, 0.f, 0.f, Vec3{0.1f, 0.1f, 1.f}, 2.f},
      {EffectType::SkillGoldGetUp, EffectTemplate::SkillGoldGetUp, false, 0.f, 0.f, Vec3{0.1f, 0.1f, 1.f}, 1.5f},
  }};
  return effects::RowOf(rows, type);
}

struct FlashRow {
  EffectType type;
  EffectTemplate which;
  float time;
};

const FlashRow* FlashFor(EffectType type) {
  static const std::array<FlashRow, 4> rows = {{
      {EffectType::CharacterUpgradeEffect, EffectTemplate::CharacterUpgradeEffect, 1.5f},
      {EffectType::SkillUseButtonEffect, EffectTemplate::SkillUseButtonEffect, 1.5f},
      {EffectType::EquipmentUpgrade, EffectTemplate::EquipmentUpgrade, 5.f},
      {EffectType::PotionButtonEffect, EffectTemplate::PotionButtonEffect, 2.f},
  }};
  return effects::RowOf(rows, type);
}

// The pick-up icons: materials 0 to 3, then the runes by RuneType.
constexpr std::array<const char*, 4> kMaterialIcons = {"equipment_ui_11", "equipment_ui_12", "equipment_ui_13",
                                                       "equipment_ui_14"};
constexpr std::array<const char*, 5> kRuneIcons = {"ui_runic_1", "ui_runic_5", "ui_runic_2", "ui_runic_3",
                                                   "ui_runic_4"};
const Vec3 kPickUpRise{0.f, 0.25f, 0.f};
const Vec3 kPickUpScale{0.7f, 0.7f, 1.f};
const Vec3 kSkillWordsScale{0.5f, 0.5f, 1.f};
constexpr float kIconTime = 0.6f;

}  // namespace

void EffectManager::PlayEffect(EffectType type, GameObject* parent, GameObject* Target) {
  if (m_bGone || !parent || !Target) return;
  const Vec3 o = Target->localPosition();
  const Vec3 p = parent->position();
  if (type == EffectType::RunDust) {
    OrvStorageObject<ParticleEffectObject>* dust = RunDustStorage();
    if (ParticleEffectObject* puff = dust ? dust->GetStorageObject() : nullptr)
      puff->Play({p.x - kRunDustBehind, p.y, p.z}, kRunDustScale, engine::Quat::FromEuler(kRunDustTurn), kRunDustTime);
    return;
  }
  if (type == EffectType::FreezeEffect) {
    PlayEffects(type, Target);
    return;
  }
  if (type == EffectType::BonusMissileEffect) {
    GameObject* slot = GetBonusMissileEffectObject();
    if (!slot) return;
    if (auto* ps = slot->GetComponentInChildren<engine::ParticleSystem>(true)) {
      ps->Stop();
      ps->Play();
    }
    slot->SetActive(true);
    slot->SetLocalPosition({o.x, o.y + 0.05f, o.z});
    const uint32_t use = vBonusMissileEffect[static_cast<size_t>(nBonusMissileEffectIndex)].nUses;
    StartRemoval(
        ObjectFollow2(&vBonusMissileEffect, nBonusMissileEffectIndex, use, engine::MakeHandle(Target), 1.f, 0.05f));
    return;
  }
  const AttachedRow* row = AttachedFor(type);
  if (!row) return;
  const Vec3 at = row->ends == Ends::Follow ? o : Vec3{o.x + row->dx, o.y + row->dy, p.z};
  GameObject* effect = Fresh(row->which, CriticalEffectParent.get(), at);
  if (!effect) return;
  if (row->scale) effect->SetLocalScale(*row->scale);
  if (row->ends == Ends::Follow)
    StartRemoval(ObjectFollow(engine::MakeHandle(effect), engine::MakeHandle(Target), row->time, row->followY));
  else StartRemoval(CriticalText(engine::MakeHandle(effect), row->time));
}

void EffectManager::PlayEffect(EffectType type, Vec3 Target) {
  const PlacedRow* row = PlacedFor(type);
  if (m_bGone || !row) return;
  GameObject* parent = row->textPanel ? DamageEffectPanel.get() : CriticalEffectParent.get();
  GameObject* effect = Fresh(row->which, parent, {Target.x + row->dx, Target.y + row->dy, Target.z});
  if (!effect) return;
  if (row->scale) effect->SetLocalScale(*row->scale);
  StartRemoval(CriticalText(engine::MakeHandle(effect), row->time));
}

GameObject* EffectManager::PlayEffects(EffectType /*type*/, GameObject* parent) {
  GameObject* mark = nullptr;
  FreezeMark(parent, &mark);
  return mark;
}

void EffectManager::FreezeMark(GameObject* parent, GameObject** out) {
  if (m_bGone || !parent) return;
  const MonsterObject* monster = parent->GetComponentInParent<MonsterObject>();
  const float h = (monster ? monster->SpriteHeight : 0.f) / 180.f;
  const float s = parent->localScale().x;
  const Vec3 at = parent->localPosition();
  const float rise = h * s * 0.2f;
  GameObject* mark = Fresh(EffectTemplate::FreezeEffect, CriticalEffectParent.get(), {at.x, at.y + rise, at.z});
  if (!mark) return;
  mark->SetLocalScale({h * s * 0.3f, h * s * 0.3f, 1.f});
  const DataManager* dm = DataManager::instance();
  const float time = dm ? combat::SkillAbility(*dm, DefineEnum::SkillType::AreaOfEffectFreeze) : 0.f;
  StartRemoval(ObjectFollow(engine::MakeHandle(mark), engine::MakeHandle(parent), time, rise));
  *out = mark;
}

void EffectManager::UIEffect(EffectType type, GameObject* parent) {
  const FlashRow* row = FlashFor(type);
  if (m_bGone || !row || !parent) return;
  if (GameObject* effect = Fresh(row->which, parent, {0, 0, 0}))
    StartRemoval(CriticalText(engine::MakeHandle(effect), row->time));
}

void EffectManager::SkillUseTextEffect(EffectType type, GameObject* parent, const std::string& text,
                                       bool /*Critical*/) {
  if (m_bGone || type != EffectType::SkillUseStartEffect || !parent) return;
  GameObject* words =
      Fresh(EffectTemplate::SkillUseStartEffect, DamageEffectPanel.get(), Util::UbpToUsp(parent->position()));
  if (!words) return;
  if (auto* label = words->GetComponentInChildren<engine::ui::Label>(true)) {
    OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
    label->SetText(tm ? tm->GetText(text) : std::string());
    if (tm) tm->SetFont(label);
  }
  words->SetLocalScale(kSkillWordsScale);
  StartRemoval(DamageText(engine::MakeHandle(words), kIconTime));
}

void EffectManager::ItemGetHudEffect(GameObject* parent, int32_t ItemIndex, int32_t count) {
  const bool known = ItemIndex >= 0 && ItemIndex < static_cast<int32_t>(kMaterialIcons.size());
  PickUpIcon(parent, known ? kMaterialIcons[static_cast<size_t>(ItemIndex)] : nullptr, count);
}

void EffectManager::RuneGetHudEffect(GameObject* parent, DefineEnum::RuneType ItemIndex, int32_t count) {
  const auto i = static_cast<int32_t>(ItemIndex);
  const bool known = i >= 0 && i < static_cast<int32_t>(kRuneIcons.size());
  PickUpIcon(parent, known ? kRuneIcons[static_cast<size_t>(i)] : nullptr, count);
}

void EffectManager::PickUpIcon(GameObject* parent, const char* sprite, int32_t count) {
  if (m_bGone || !parent) return;
  GameObject* icon =
      Fresh(EffectTemplate::ItemGetEffect, DamageEffectPanel.get(), Util::UbpToUsp(parent->position() + kPickUpRise));
  if (!icon) return;
  // An index outside the icons keeps the template's own picture.
  if (auto* s = icon->GetComponentInChildren<engine::ui::Sprite>(true); s && sprite) s->SetSpriteName(sprite);
  if (auto* label = icon->GetComponentInChildren<engine::ui::Label>(true)) label->SetText("x" + std::to_string(count));
  icon->SetLocalScale(kPickUpScale);
  if (auto* ta = icon->GetComponentInChildren<engine::ui::TweenAlpha>(true)) {
    ta->duration = 0.4f;
    ta->delay = 0.2f;
    ta->PlayForward();
  }
  if (auto* tp = icon->GetComponentInChildren<engine::ui::TweenPosition>(true)) {
    tp->duration = 0.4f;
    tp->PlayForward();
  }
  StartRemoval(DamageText(engine::MakeHandle(icon), kIconTime));
}
