// The effect manager's set-up: the instance, the templates, the two parents, the ring
// pools with their getters, and the removal routines.
#include "monsters/effects/effect_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template_cache.h"
#include "engine/ui/widget.h"

using engine::GameObject;
using engine::Handle;

namespace {

engine::Handle<EffectManager>& Cached() {
  static engine::Handle<EffectManager> cached;
  return cached;
}

// A ring pool of table 2: its slots, index, size, template and whether it sits under the
// text panel (else the particle parent).
struct PoolSpec {
  std::vector<EffectSlot> EffectManager::*slots;
  int32_t EffectManager::*index;
  int32_t size;
  effects::EffectTemplate which;
  bool textPanel;
};

constexpr std::array<PoolSpec, 6> kPools = {{
    {&EffectManager::vHeroDamageEffectList, &EffectManager::nHeroDamageEffectIndex, 30,
     effects::EffectTemplate::HeroDamageTextObject, true},
    {&EffectManager::vHeroMissEffectList, &EffectManager::nHeroMissEffectIndex, 10,
     effects::EffectTemplate::HeroMissEffect, true},
    {&EffectManager::vHudEffect, &EffectManager::nHeroHudEffectIndex, 5, effects::EffectTemplate::GameDamageTextObject,
     true},
    {&EffectManager::vBonusMissileHudEffect, &EffectManager::nBonusMissileHudEffectIndex, 30,
     effects::EffectTemplate::BonusMissileDamageTextObject, true},
    {&EffectManager::vBonusPlusMHEffect, &EffectManager::nBonusPlusMHEffectIndex, 30,
     effects::EffectTemplate::GameDamageTextObject, true},
    {&EffectManager::vBonusMissileEffect, &EffectManager::nBonusMissileEffectIndex, 10,
     effects::EffectTemplate::BonusMissileEffect, false},
}};

constexpr int32_t kRunDustCount = 5;
const engine::Vec3 kMadeAt{0, 0, 10};

// Sets the alpha of every widget of the tree.
void SetTreeAlpha(GameObject* g, float alpha) {
  if (auto* w = g->GetComponent<engine::ui::Widget>()) w->SetAlpha(alpha);
  for (size_t i = 0; i < g->childCount(); ++i) SetTreeAlpha(g->GetChild(i), alpha);
}

}  // namespace

EffectManager* EffectManager::instance() {
  if (EffectManager* m = Cached().get(); m && !m->m_bGone) return m;
  EffectManager* found = nullptr;
  if (GameObject* g = GameObject::Find("EffectManager")) found = g->GetComponent<EffectManager>();
  if (!found) found = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
  Cached() = engine::MakeHandle(found);
  return found;
}

std::shared_ptr<EffectManager> EffectManager::Shared() {
  if (m_bGone) return nullptr;
  return std::static_pointer_cast<EffectManager>(shared_from_this());
}

void EffectManager::OnDestroy() {
  m_bGone = true;
  for (const PoolSpec& p : kPools) (this->*p.slots).clear();
  vEffectStorage.clear();
}

const engine::templates::Template* EffectManager::TemplateOf(EffectTemplate which) const {
  const auto i = static_cast<size_t>(which);
  return i < m_Templates.size() ? m_Templates[i].get() : nullptr;
}

void EffectManager::EffectInitialize() {
  if (m_bGone) return;
  m_vMissing.clear();
  for (size_t i = 0; i < m_Templates.size(); ++i) {
    m_Templates[i] = engine::templates::TemplateCache::Load(effects::kEffectTemplatePaths[i]);
    if (!m_Templates[i]) m_vMissing.emplace_back(effects::kEffectTemplatePaths[i]);
  }
  DamageEffectPanel = engine::MakeHandle(GameObject::Find(effects::kTextPanelName));
  CriticalEffectParent = engine::MakeHandle(GameObject::Find(effects::kParticleParentName));
  if (!DamageEffectPanel) m_vMissing.emplace_back(effects::kTextPanelName);
  if (!CriticalEffectParent) m_vMissing.emplace_back(effects::kParticleParentName);
  EffectPoolCreate();
  for (const std::string& name : m_vMissing)
    engine::log::Error("effects: \"" + name + "\" is missing; the effects that need it do nothing");
}

void EffectManager::EffectPoolCreate() {
  if (m_bGone) return;
  for (const PoolSpec& p : kPools) {
    std::vector<EffectSlot>& slots = this->*p.slots;
    this->*p.index = 0;
    slots.assign(static_cast<size_t>(p.size), EffectSlot{});
    const engine::templates::Template* tmpl = TemplateOf(p.which);
    GameObject* parent = p.textPanel ? DamageEffectPanel.get() : CriticalEffectParent.get();
    if (!tmpl || !parent) continue;
    for (EffectSlot& slot : slots) {
      GameObject* copy = engine::templates::Instantiate(*tmpl, kMadeAt, engine::Vec3(), parent);
      if (!copy) continue;
      copy->SetActive(false);
      slot.object = engine::MakeHandle(copy);
    }
  }
  vEffectStorage.clear();
  OrvStorageObject<ParticleEffectObject>& dust = vEffectStorage[EffectType::RunDust];
  if (GameObject* parent = CriticalEffectParent.get()) {
    dust.Initialize(effects::kParticleEffectObjectPath, parent, kRunDustCount);
    bool missing = false;
    for (int32_t i = 0; i < dust.size(); ++i) {
      if (ParticleEffectObject* entry = dust.GetStorageObject(i)) entry->Initialize(effects::kRunDustPath);
      else missing = true;
    }
    if (missing) m_vMissing.emplace_back(effects::kParticleEffectObjectPath);
  } else {
    dust.Initialize(kRunDustCount);
  }
  m_nPooledChildren = 0;
  for (const GameObject* parent : {DamageEffectPanel.get(), CriticalEffectParent.get()})
    if (parent) m_nPooledChildren += parent->childCount();
}

int32_t EffectManager::FreshEffectCount() const {
  size_t children = 0;
  for (const GameObject* parent : {DamageEffectPanel.get(), CriticalEffectParent.get()})
    if (parent) children += parent->childCount();
  return children > m_nPooledChildren ? static_cast<int32_t>(children - m_nPooledChildren) : 0;
}

void EffectManager::LateUpdate() {
  const int32_t fresh = FreshEffectCount();
  if (fresh <= m_nMostFresh) return;
  m_nMostFresh = fresh;
  engine::log::Debug("effects: " + std::to_string(fresh) + " fresh effects alive at once, the most so far");
}

OrvStorageObject<ParticleEffectObject>* EffectManager::RunDustStorage() {
  const auto it = vEffectStorage.find(EffectType::RunDust);
  return it == vEffectStorage.end() ? nullptr : &it->second;
}

int32_t EffectManager::PoolIndex(int pool) const {
  if (pool < 0 || pool >= static_cast<int>(kPools.size())) return -1;
  return this->*kPools[static_cast<size_t>(pool)].index;
}

GameObject* EffectManager::NextSlot(std::vector<EffectSlot>& pool, int32_t& index) {
  const auto size = static_cast<int32_t>(pool.size());
  if (size == 0) return nullptr;
  index = index + 1 >= size ? 0 : index + 1;
  EffectSlot& slot = pool[static_cast<size_t>(index)];
  ++slot.nUses;
  return slot.object.get();
}

GameObject* EffectManager::GetHeroDamageEffectObject() {
  return NextSlot(vHeroDamageEffectList, nHeroDamageEffectIndex);
}
GameObject* EffectManager::GetHeroMissEffectObject() { return NextSlot(vHeroMissEffectList, nHeroMissEffectIndex); }
GameObject* EffectManager::GetHeroHudEffectObject() { return NextSlot(vHudEffect, nHeroHudEffectIndex); }
GameObject* EffectManager::GetBonusMissileHudEffectObject() {
  return NextSlot(vBonusMissileHudEffect, nBonusMissileHudEffectIndex);
}
GameObject* EffectManager::GetBonusPlusMHEObject() { return NextSlot(vBonusPlusMHEffect, nBonusPlusMHEffectIndex); }
GameObject* EffectManager::GetBonusMissileEffectObject() {
  return NextSlot(vBonusMissileEffect, nBonusMissileEffectIndex);
}

GameObject* EffectManager::Fresh(EffectTemplate which, GameObject* parent, engine::Vec3 at) {
  const engine::templates::Template* tmpl = TemplateOf(which);
  if (m_bGone || !tmpl || !parent) return nullptr;
  GameObject* copy = engine::templates::Instantiate(*tmpl, kMadeAt, engine::Vec3(), parent);
  if (copy) copy->SetLocalPosition(at);
  return copy;
}

void EffectManager::StartRemoval(engine::Routine routine) { StartCoroutine(std::move(routine)); }

// ---- Removal routines ----

engine::Routine EffectManager::CriticalText(Handle<GameObject> effectObject, float time) {
  co_await engine::WaitForSeconds(time);
  if (GameObject* g = effectObject.get()) GameObject::Destroy(g);
}

engine::Routine EffectManager::DamageText(Handle<GameObject> effectObject, float time) {
  co_await engine::WaitForSeconds(time);
  if (GameObject* g = effectObject.get()) GameObject::Destroy(g);
}

engine::Routine EffectManager::ReuseDamageText(std::vector<EffectSlot>* pool, int32_t nSlot, uint32_t nUse,
                                               float time) {
  co_await engine::WaitForSeconds(time);
  if (nSlot < 0 || static_cast<size_t>(nSlot) >= pool->size()) co_return;
  const EffectSlot& slot = (*pool)[static_cast<size_t>(nSlot)];
  // A slot handed out again since belongs to its newer use.
  if (slot.nUses != nUse) co_return;
  if (GameObject* g = slot.object.get()) g->SetActive(false);
}

engine::Routine EffectManager::ObjectFollow(Handle<GameObject> effectObject, Handle<GameObject> parentTrans, float time,
                                            float Y) {
  float elapsed = 0.f;
  while (elapsed < time) {
    elapsed += engine::Time::deltaTime();
    GameObject* effect = effectObject.get();
    if (!effect) co_return;  // its owner destroyed it early: nothing left to do
    if (const GameObject* target = parentTrans.get())
      effect->SetLocalPosition(target->localPosition() + engine::Vec3{0, Y, 0});
    co_await engine::NextFrame();
  }
  if (GameObject* effect = effectObject.get()) GameObject::Destroy(effect);
}

engine::Routine EffectManager::ObjectFollow2(std::vector<EffectSlot>* pool, int32_t nSlot, uint32_t nUse,
                                             Handle<GameObject> parentTrans, float time, float Y) {
  // The slot, while it still serves this use.
  const auto mine = [pool, nSlot, nUse]() -> GameObject* {
    if (nSlot < 0 || static_cast<size_t>(nSlot) >= pool->size()) return nullptr;
    const EffectSlot& slot = (*pool)[static_cast<size_t>(nSlot)];
    return slot.nUses == nUse ? slot.object.get() : nullptr;
  };
  float elapsed = 0.f;
  while (elapsed < time) {
    elapsed += engine::Time::deltaTime();
    GameObject* effect = mine();
    if (!effect) co_return;
    if (const GameObject* target = parentTrans.get())
      effect->SetLocalPosition(target->localPosition() + engine::Vec3{0, Y, 0});
    co_await engine::NextFrame();
  }
  if (GameObject* effect = mine()) effect->SetActive(false);
}

engine::Routine EffectManager::FadeOutFinish(Handle<GameObject> effectObject, float time) {
  co_await engine::WaitForSeconds(time);
  float clock = 0.f;
  while (GameObject* effect = effectObject.get()) {
    if (clock >= 1.f) {
      GameObject::Destroy(effect);
      co_return;
    }
    SetTreeAlpha(effect, 1.f - clock);
    co_await engine::NextFrame();
    clock += engine::Time::deltaTime();
  }
}
