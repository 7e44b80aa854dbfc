#pragma once
// EffectManager: every short-lived visual effect of the battle scene and the menus over
// it. A requester names the effect by its EffectType and calls one of eight families;
// each either makes a fresh copy of a template or takes the next copy of a ring pool,
// places it, and starts a routine on the manager that removes it after a fixed time on
// the engine's scaled clock (a paused game holds every effect where it is). A type that a
// family does not list does nothing; the manager plays no sound.
//
// It is the one implementation of both effect ports: the battle controller's
// battle::IEffects and the fighters' data::IHudEffects. It lives on the scene object
// "EffectManager" of the battle scene and goes with it.
//
// Every reference to a shown effect or its target is a weak handle: a target or an
// effect destroyed early is never touched again. A pooled slot counts its uses, so the
// removal routine of an earlier use does nothing once the slot has been handed out again.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/ports/controller_services.h"
#include "data/define_enum.h"
#include "data/ports/battle_ports.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/resources/orv_storage_object.h"
#include "monsters/effects/effect_templates.h"
#include "monsters/effects/particle_effect_object.h"

namespace engine::templates {
class Template;
}

// One slot of a ring pool: the pre-made copy and how many times it has been handed out.
struct EffectSlot {
  engine::Handle<engine::GameObject> object;
  uint32_t nUses = 0;
};

class EffectManager : public engine::Component, public battle::IEffects, public data::IHudEffects {
 public:
  using EffectType = DefineEnum::EffectType;
  using EffectTemplate = effects::EffectTemplate;

  const char* TypeName() const override { return "EffectManager"; }
  void OnDestroy() override;
  // Keeps the most fresh effects alive at once, and tells the debug log each new most.
  void LateUpdate() override;

  // The manager of the loaded scene: the cached one while its object lives, else the one
  // found on the scene object "EffectManager", else a new object of that name with one.
  static EffectManager* instance();
  // The manager as the two effect ports, sharing its lifetime (empty once destroyed).
  std::shared_ptr<EffectManager> Shared();

  // Loads the templates, finds the text panel and the particle parent by name and builds
  // the pools. A missing template or scene object is reported by name; the effects that
  // need it do nothing and the battle goes on.
  void EffectInitialize() override;
  void EffectPoolCreate();

  // Each advances its pool's index first and hands out that slot, in use or not; null
  // when the pool is empty or its copy is gone.
  engine::GameObject* GetHeroDamageEffectObject();
  engine::GameObject* GetHeroMissEffectObject();
  engine::GameObject* GetHeroHudEffectObject();
  engine::GameObject* GetBonusMissileHudEffectObject();
  engine::GameObject* GetBonusPlusMHEObject();
  engine::GameObject* GetBonusMissileEffectObject();

  // ---- The families ----
  // Attached to the hero or a monster (`parent` and `Target` are the same object).
  void PlayEffect(EffectType type, engine::GameObject* parent, engine::GameObject* Target) override;
  // Placed at a local position under the particle parent (or the text panel).
  void PlayEffect(EffectType type, engine::Vec3 Target) override;
  // The freeze mark over a monster, whatever `type`; the monster keeps the mark.
  engine::GameObject* PlayEffects(EffectType type, engine::GameObject* parent) override;
  // A flash on an interface widget.
  void UIEffect(EffectType type, engine::GameObject* parent) override;
  // A monster's skill words: the text of the key `text` over `parent`.
  void SkillUseTextEffect(EffectType type, engine::GameObject* parent, const std::string& text, bool Critical) override;
  // Pick-up icons with their count.
  void ItemGetHudEffect(engine::GameObject* parent, int32_t ItemIndex, int32_t count) override;
  void RuneGetHudEffect(engine::GameObject* parent, DefineEnum::RuneType ItemIndex, int32_t count) override;
  // Floating numbers and labels.
  void HudEffect(EffectType type, engine::GameObject* parent, int32_t Damage, bool Critical) override;

  // ---- Removal routines (scaled time) ----
  engine::Routine CriticalText(engine::Handle<engine::GameObject> effectObject, float time);
  engine::Routine DamageText(engine::Handle<engine::GameObject> effectObject, float time);
  // Hides the slot unless it has been handed out again since use `nUse`.
  engine::Routine ReuseDamageText(std::vector<EffectSlot>* pool, int32_t nSlot, uint32_t nUse, float time);
  engine::Routine ObjectFollow(engine::Handle<engine::GameObject> effectObject,
                               engine::Handle<engine::GameObject> parentTrans, float time, float Y);
  // As ObjectFollow for a pooled slot: follows while the slot keeps its use, then hides it.
  engine::Routine ObjectFollow2(std::vector<EffectSlot>* pool, int32_t nSlot, uint32_t nUse,
                                engine::Handle<engine::GameObject> parentTrans, float time, float Y);
  engine::Routine FadeOutFinish(engine::Handle<engine::GameObject> effectObject, float time);

  // ---- What the battle and the tests read ----
  // The loaded template (null when it is missing).
  const engine::templates::Template* TemplateOf(EffectTemplate which) const;
  engine::GameObject* TextPanel() const { return DamageEffectPanel.get(); }
  engine::GameObject* ParticleParent() const { return CriticalEffectParent.get(); }
  // Names of the templates and scene objects EffectInitialize could not find.
  const std::vector<std::string>& MissingResources() const { return m_vMissing; }
  // The current index of each pool (table order) and the run-dust storage.
  int32_t PoolIndex(int pool) const;
  OrvStorageObject<ParticleEffectObject>* RunDustStorage();
  // Fresh copies alive now under the text panel and the particle parent (the pools' copies
  // not counted), and the most there were at once.
  int32_t FreshEffectCount() const;
  int32_t MostFreshEffects() const { return m_nMostFresh; }

  // The six ring pools, in creation order, with the index of the slot handed out last.
  std::vector<EffectSlot> vHeroDamageEffectList;
  int32_t nHeroDamageEffectIndex = 0;
  std::vector<EffectSlot> vHeroMissEffectList;
  int32_t nHeroMissEffectIndex = 0;
  std::vector<EffectSlot> vHudEffect;
  int32_t nHeroHudEffectIndex = 0;
  std::vector<EffectSlot> vBonusMissileHudEffect;
  int32_t nBonusMissileHudEffectIndex = 0;
  std::vector<EffectSlot> vBonusPlusMHEffect;
  int32_t nBonusPlusMHEffectIndex = 0;
  std::vector<EffectSlot> vBonusMissileEffect;
  int32_t nBonusMissileEffectIndex = 0;

  // Particle pools by effect type (one entry: RunDust).
  std::map<EffectType, OrvStorageObject<ParticleEffectObject>> vEffectStorage;

  engine::Handle<engine::GameObject> DamageEffectPanel;
  engine::Handle<engine::GameObject> CriticalEffectParent;

 private:
  // A fresh copy of a template under `parent` at local position `at`; null when the
  // template or the parent is missing.
  engine::GameObject* Fresh(EffectTemplate which, engine::GameObject* parent, engine::Vec3 at);
  // Advances the ring and counts the use.
  static engine::GameObject* NextSlot(std::vector<EffectSlot>& pool, int32_t& index);
  void StartRemoval(engine::Routine routine);
  void HudText(EffectType type, engine::GameObject* parent, int32_t Damage);
  void PickUpIcon(engine::GameObject* parent, const char* sprite, int32_t count);
  void FreezeMark(engine::GameObject* parent, engine::GameObject** out);

  std::array<std::shared_ptr<const engine::templates::Template>, static_cast<size_t>(EffectTemplate::Count)>
      m_Templates{};
  std::vector<std::string> m_vMissing;
  size_t m_nPooledChildren = 0;  // the pools' copies under the two parents
  int32_t m_nMostFresh = 0;
  bool m_bGone = false;  // destroyed: the ports' last holders may still call
};
