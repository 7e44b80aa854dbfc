// The floating numbers and labels (HudEffect): which pool or template, where, what label,
// what scale, which tweens, and how each ends.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "monsters/effects/effect_manager.h"
#include "monsters/effects/effect_rows.h"
#include "monsters/effects/hud_effect_scripts.h"

using DefineEnum::EffectType;
using effects::EffectTemplate;
using engine::GameObject;
using engine::Vec3;

namespace {

// Where a text comes from: a ring pool or a fresh copy of a template.
enum class Source { HudPool, FairyPool, BonusPool, HeroPool, HeroMissPool, Fresh };
// What its label shows.
enum class Shown { Negated, Plain, Plus, KeepTemplate, SkillUp };
// How its motion starts.
enum class Motion { Restart, Fairy, HeroReset, Standard, Heal, None };
// How it ends: hidden in its pool, or destroyed.
enum class Ends { Reuse, Destroy };

struct TextKind {
  EffectType type;
  Source source;
  EffectTemplate which;  // for fresh copies
  Vec3 offset;
  Shown shown;
  Vec3 scale;
  Motion motion;
  float time;
  Ends ends;
};

const Vec3 kUnit{1.f, 1.f, 1.f};

const TextKind* KindOf(EffectType type) {
  using T = EffectType;
  using E = EffectTemplate;
  // One row per kind reads as the table it is.
  // clang-format off
  static const std::array<TextKind, 15> kinds = {{
      {T::DamageText, Source::HudPool, E::GameDamageTextObject, {0, 0.08f, 0}, Shown::Negated, kUnit, Motion::Restart,
       0.6f, Ends::Reuse},
      {T::MonsterFairyDamageText, Source::FairyPool, E::GameDamageTextObject, {0, 0.08f, 0}, Shown::Negated, kUnit,
       Motion::Fairy, 0.6f, Ends::Reuse},
      {T::HeroDamageText, Source::HeroPool, E::HeroDamageTextObject, {0, 0.15f, 0}, Shown::Plain, {1.2f, 1.2f, 1.f},
       Motion::HeroReset, 0.5f, Ends::Reuse},
      {T::HeroCriticalEffect, Source::Fresh, E::HeroCriticalTextObject, {0, 0.21f, 0}, Shown::Negated,
       {0.75f, 0.75f, 1.f}, Motion::None, 0.6f, Ends::Destroy},
      {T::HeroDashEffect, Source::Fresh, E::HeroDashTextObject, {0, 0.18f, 0}, Shown::Negated, {0.78f, 0.78f, 1.f},
       Motion::Standard, 0.6f, Ends::Destroy},
      {T::HeroCrashEffect, Source::Fresh, E::HeroCrashTextObject, {0, 0.18f, 0}, Shown::Negated, {0.8f, 0.8f, 1.f},
       Motion::Standard, 0.6f, Ends::Destroy},
      {T::HeroMissEffect, Source::HeroMissPool, E::HeroMissEffect, {0, 0.15f, 0}, Shown::KeepTemplate,
       {0.8f, 0.8f, 1.f}, Motion::HeroReset, 0.5f, Ends::Reuse},
      {T::MonsterMissEffect, Source::Fresh, E::MonsterMissEffect, {0, 0.08f, 0}, Shown::KeepTemplate,
       {0.8f, 0.8f, 1.f}, Motion::Standard, 0.6f, Ends::Destroy},
      {T::MonsterCriticalEffect, Source::Fresh, E::MonsterCriticalEffect, {0, 0.15f, 0}, Shown::Plain, kUnit,
       Motion::None, 0.5f, Ends::Destroy},
      {T::MonsterFairyCriticalEffect, Source::Fresh, E::FairyCriticalHudEffect, {0, 0.08f, 0}, Shown::Negated, kUnit,
       Motion::Standard, 0.6f, Ends::Destroy},
      {T::HealText, Source::Fresh, E::GameDamageTextObject, {0, 0.1f, 0}, Shown::Plus, {0.7f, 0.7f, 1.f}, Motion::Heal,
       0.4f, Ends::Destroy},
      {T::LevelUpEffect, Source::Fresh, E::LevelUpEffect2, {0.02f, 0.15f, 0}, Shown::KeepTemplate, kUnit,
       Motion::Standard, 0.6f, Ends::Destroy},
      {T::SkillUpEffect, Source::Fresh, E::LevelUpEffect2, {0.02f, 0.15f, 0}, Shown::SkillUp, kUnit, Motion::Standard,
       0.6f, Ends::Destroy},
      {T::BonusMissileEffect, Source::BonusPool, E::BonusMissileDamageTextObject, {0, 0.08f, 0}, Shown::Negated, kUnit,
       Motion::Fairy, 0.6f, Ends::Reuse},
      // The critical spark sits under the particle parent (see HudEffect).
      {T::CriticalText, Source::Fresh, E::GameCriticalParticle, {0, 0.05f, 0}, Shown::KeepTemplate,
       {0.15f, 0.15f, 1.f}, Motion::None, 0.5f, Ends::Destroy},
  }};
  // clang-format on
  return effects::RowOf(kinds, type);
}

// The label key of the skill-up text.
constexpr const char* kSkillUpKey = "SkillUpEffectText";
// The heal number's colour.
constexpr engine::Color kHealGreen{0.f, 1.f, 0.f, 1.f};
// The end point the companion numbers' position tween is given.
const Vec3 kFairyRiseTo{0.f, 20.f, 0.f};

// A negated number that stays inside the int32 range.
int32_t Negated(int32_t value) { return engine::SaturateNarrow<int32_t>(-static_cast<int64_t>(value)); }

// First alpha and position tweens of the text or its children.
void StartTweens(GameObject* g, float alphaTime, float alphaDelay, float positionTime, bool restart,
                 std::optional<float> keepDelay = std::nullopt) {
  if (auto* ta = g->GetComponentInChildren<engine::ui::TweenAlpha>(true)) {
    ta->duration = alphaTime;
    ta->delay = keepDelay ? ta->delay : alphaDelay;
    if (restart) ta->ResetToBeginning();
    ta->PlayForward();
  }
  if (auto* tp = g->GetComponentInChildren<engine::ui::TweenPosition>(true)) {
    tp->duration = positionTime;
    if (restart) tp->ResetToBeginning();
    tp->PlayForward();
  }
}

}  // namespace

void EffectManager::HudEffect(EffectType type, GameObject* parent, int32_t Damage, bool /*Critical*/) {
  if (m_bGone || !parent) return;
  HudText(type, parent, Damage);
}

void EffectManager::HudText(EffectType type, GameObject* parent, int32_t Damage) {
  const TextKind* kind = KindOf(type);
  if (!kind) return;
  std::vector<EffectSlot>* pool = nullptr;
  int32_t* index = nullptr;
  switch (kind->source) {
    case Source::HudPool: pool = &vHudEffect, index = &nHeroHudEffectIndex; break;
    case Source::FairyPool: pool = &vBonusPlusMHEffect, index = &nBonusPlusMHEffectIndex; break;
    case Source::BonusPool: pool = &vBonusMissileHudEffect, index = &nBonusMissileHudEffectIndex; break;
    case Source::HeroPool: pool = &vHeroDamageEffectList, index = &nHeroDamageEffectIndex; break;
    case Source::HeroMissPool: pool = &vHeroMissEffectList, index = &nHeroMissEffectIndex; break;
    case Source::Fresh: break;
  }
  const Vec3 world = parent->position() + kind->offset;
  GameObject* text = nullptr;
  if (pool) {
    text = NextSlot(*pool, *index);
    if (!text) return;
    if (kind->motion == Motion::HeroReset)
      if (auto* bob = text->GetComponent<HeroHudEffectScript>()) bob->Reset();
    text->SetActive(true);
    text->SetLocalPosition(Util::UbpToUsp(world));
  } else if (type == EffectType::CriticalText) {
    // The spark is placed in the battle's own frame, unconverted.
    text = Fresh(kind->which, CriticalEffectParent.get(), world);
  } else {
    text = Fresh(kind->which, DamageEffectPanel.get(), Util::UbpToUsp(world));
  }
  if (!text) return;
  if (auto* script = text->GetComponent<HudEffectScript>()) script->SetParentObject(parent);

  if (auto* label = text->GetComponentInChildren<engine::ui::Label>(true)) {
    switch (kind->shown) {
      case Shown::Negated: label->SetText(std::to_string(Negated(Damage))); break;
      case Shown::Plain: label->SetText(std::to_string(Damage)); break;
      case Shown::Plus:
        label->SetText("+" + std::to_string(Damage));
        label->SetColor(kHealGreen);
        break;
      case Shown::SkillUp:
        if (OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance()) {
          label->SetText(tm->GetText(kSkillUpKey));
          tm->SetFont(label);
        }
        break;
      case Shown::KeepTemplate: break;
    }
  }
  text->SetLocalScale(kind->scale);

  switch (kind->motion) {
    case Motion::Restart: StartTweens(text, 0.4f, 0.2f, 0.4f, true); break;
    case Motion::Standard: StartTweens(text, 0.4f, 0.2f, 0.4f, false); break;
    case Motion::Heal: StartTweens(text, 0.4f, 0.f, 0.4f, false, 0.f); break;
    case Motion::Fairy:
      if (auto* script = text->GetComponent<HudEffectScript>()) {
        if (auto* ta = script->TA.get()) {
          ta->duration = 0.2f;
          ta->delay = 0.1f;
          ta->ResetToBeginning();
          ta->PlayForward();
        }
        if (auto* tp = script->TP.get()) {
          tp->duration = 0.2f;
          tp->ResetToBeginning();
          tp->PlayForward();
          tp->to = kFairyRiseTo;
        }
      }
      break;
    case Motion::HeroReset:
    case Motion::None: break;
  }

  const engine::Handle<GameObject> handle = engine::MakeHandle(text);
  if (pool) StartRemoval(ReuseDamageText(pool, *index, (*pool)[static_cast<size_t>(*index)].nUses, kind->time));
  else if (type == EffectType::CriticalText) StartRemoval(CriticalText(handle, kind->time));
  else StartRemoval(DamageText(handle, kind->time));
}
