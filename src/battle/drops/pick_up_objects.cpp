#include "battle/drops/pick_up_objects.h"

#include <algorithm>

#include "battle/game_main.h"
#include "data/data_manager.h"
#include "data/ledger_log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "framework/sound/battle_sounds.h"

namespace battle {

namespace {

constexpr float kGetVolume = 0.6f;

// The battle's effects and the hero's node, for the icon of an arrival; null when absent.
IEffects* Effects() {
  GameMain* gm = GameMain::Current();
  return gm ? gm->services.effects.get() : nullptr;
}

engine::GameObject* HeroNode(const DataManager& dm) {
  if (dm.HeroManager.empty()) return nullptr;
  const auto hero = dm.HeroManager.front().lock();
  return hero ? hero->HeroTransform() : nullptr;
}

}  // namespace

// ---- The family ----

void PickUpObject::Update() {
  Drift(engine::Time::deltaTime());
  if (!Complete && PastPickUpLine()) Collect(m_fPickUpSeconds, m_vCounter);
}

void PickUpObject::ThrowOnField(bool boss) { Throw(FieldThrowForce(boss)); }

void PickUpObject::Gather() { FastCollect(m_vCounter); }

void PickUpObject::PlayGetSound(DataManager& dm) const {
  battle_sound::Play(dm, OrvSound::eSound::item_get, kGetVolume);
}

void PickUpObject::LeaveList() {
  DataManager* dm = State();
  if (!dm) return;
  const engine::GameObject* self = gameObject();
  std::erase_if(List(*dm), [self](const ObjectList::value_type& ref) {
    const engine::GameObject* obj = ref.get();
    return !obj || obj == self;
  });
}

void PickUpObject::Retire() {
  LeaveList();
  engine::GameObject::Destroy(gameObject());
}

void PickUpObject::RetireRemoved() {
  // Credited while removed: it must not come back onto the field with nothing to give.
  LeaveList();
  if (!gameObject()->destroyRequested()) engine::GameObject::Destroy(gameObject());
}

// ---- Materials ----

void ItemObject::Init(int32_t ItemIndex, int32_t MonsterIndex, bool boss) {
  m_nItemIndex = ItemIndex;
  m_nMonsterIndex = MonsterIndex;
  ThrowOnField(boss);
}

PickUpObject::ObjectList& ItemObject::List(DataManager& dm) const { return dm.m_vItemObjectList; }

void ItemObject::Credit(DataManager& dm, bool arrived) {
  const int32_t count = dm.GetDropItem(m_nMonsterIndex);
  if (!arrived) return;
  if (IEffects* effects = Effects()) effects->ItemGetHudEffect(HeroNode(dm), m_nItemIndex, count);
  PlayGetSound(dm);
}

// ---- Runes ----

void RuneObject::Init(DefineEnum::RuneType eType, int32_t Count, bool boss) {
  eRuneType = eType;
  RuneCount = Count;
  ThrowOnField(boss);
}

PickUpObject::ObjectList& RuneObject::List(DataManager& dm) const { return dm.m_vRuneObjectList; }

void RuneObject::Credit(DataManager& dm, bool arrived) {
  dm.AddRune(eRuneType, RuneCount);
  if (!arrived) return;
  if (IEffects* effects = Effects()) effects->RuneGetHudEffect(HeroNode(dm), eRuneType, RuneCount);
  PlayGetSound(dm);
}

// ---- Tickets ----

void TicketObject::Init(int32_t Count, bool boss) {
  RuneCount = Count;
  ThrowOnField(boss);
}

PickUpObject::ObjectList& TicketObject::List(DataManager& dm) const { return dm.m_vTicketObjectList; }

void TicketObject::Credit(DataManager& dm, bool arrived) {
  // One ticket, not a coupon's: refused at the holding's cap, which turns the label red.
  const int32_t held = dm.BossTicket;
  dm.AddTicket(1, false);
  data::ledger::TicketCredited(1, dm.BossTicket - held);
  if (arrived) PlayGetSound(dm);
}

}  // namespace battle
