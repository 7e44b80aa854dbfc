#include "monsters/monster_object.h"

#include <algorithm>

#include "framework/util/util.h"
#include "battle/hero_object.h"
#include "battle/hp_gauge.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/physics/layers.h"
#include "engine/templates/component_registry.h"
#include "engine/physics/collider2d.h"

using namespace DefineEnum;

namespace {

bool Dead(CharacterState s) { return s == CharacterState::DIE || s == CharacterState::DYING; }

// Stop lines by lane, in design-space x.
float StopLineDesignX(int32_t lane) {
  switch (lane) {
    case 1:
    case 5: return 270.f;
    case 2:
    case 4: return 285.f;
    case 3: return 300.f;
    default: return 360.f;  // local x 0
  }
}

void RemoveFrom(std::vector<std::weak_ptr<data::IMonster>>& list, const data::IMonster* self) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [self](const std::weak_ptr<data::IMonster>& w) {
                              const auto m = w.lock();
                              return !m || m.get() == self;
                            }),
             list.end());
}

}  // namespace

MonsterObject::MonsterObject() : m_Stat(std::make_unique<OrvStatus>()) {}

MonsterObject::MonsterObject(const MonsterObject& o)
    : engine::Component(o), m_Stat(std::make_unique<OrvStatus>()) {}

void MonsterObject::Awake() {
  DM = DataManager::instance();
  gameObject()->SetLayer(engine::Layers::NameToLayer("Monster"));
  m_Stat->SetCharacterState(CharacterState::MOVE);
}

std::shared_ptr<data::IMonster> MonsterObject::Self() {
  return std::static_pointer_cast<MonsterObject>(shared_from_this());
}

void MonsterObject::CrazySetting() {
  CrazyMonster = engine::Random::Range(0, 100) < CommonHeader::CrazyMonsterPercent && !bBossMonsterFlag;
}

void MonsterObject::SetGaugeBar(engine::GameObject* HpbarObject, int32_t /*WaveDataCount*/, int32_t /*MonsterCount*/) {
  HpBar = engine::MakeHandle(HpbarObject);
  GaugeBar = engine::MakeHandle(HpbarObject ? HpbarObject->GetComponentInChildren<engine::ui::Slider>(true) : nullptr);
}

void MonsterObject::SetUpStat(const DefineStruct::MonsterStat& row) {
  sMonsterStat = row;
  m_Stat->SetAttSpeed(row.fAttSpeed);
  m_Stat->SetCoolTime(row.fCoolTime);
  fCoolTime = row.fCoolTime;
  const bool boss = DM && DM->eGameMode == GameMode::Boss;
  const int64_t hp = boss ? row.nHp : engine::SaturateCast<int64_t>(static_cast<float>(row.nHp) * row.HpRevisionValue);
  const int64_t att = boss ? row.nAtt : engine::SaturateCast<int64_t>(static_cast<float>(row.nAtt) * row.AttRevisionValue);
  m_Stat->SetHP(hp);
  m_Stat->SetAtt(att);
  m_Stat->SetHPMax(hp);
  m_Stat->SetDef(static_cast<float>(row.nDef));
  m_Stat->SetCritical(static_cast<float>(row.nCtp) * 0.01f);
  m_Stat->SetCriticalPercent(static_cast<float>(row.nCt));
  m_Stat->SetDex(static_cast<float>(row.nDex));
  m_Stat->SetMoveSpeed(row.nMove * 0.001f);
  m_Stat->SetDropItemIndex(row.nDropItemIndex);
  m_Stat->SetDropItemCount(row.nDropItemCount);
  m_Stat->SetDropItemPercent(static_cast<float>(row.nDropItemPercent));
  m_Stat->SetDropGoldMin(row.nGoldMin);
  m_Stat->SetDropGoldMax(row.nGoldMax);
  m_Stat->SetCharacterName(row.strMonsterName);
  m_Stat->SetMissileName(row.strMissilePrefabName);
  m_eMonsterType = row.eType;
  m_nIndex = row.nIndex;
  m_Stat->SetNowCoolTime(fCoolTime);
  SetupStartPosition();
  if (CrazyMonster) {
    m_Stat->SetAtt(engine::SaturateCast<int64_t>(static_cast<float>(m_Stat->Att()) * 3.0f));
    m_Stat->SetHPMax(engine::SaturateMul(m_Stat->HPMax(), int64_t{3}));
    m_Stat->SetHP(m_Stat->HPMax());
    m_Stat->SetDropGoldMin(engine::SaturateNarrow<int32_t>(int64_t{m_Stat->DropGoldMin()} * 2));
    m_Stat->SetDropGoldMax(engine::SaturateNarrow<int32_t>(int64_t{m_Stat->DropGoldMax()} * 2));
    gameObject()->SetLocalScale(gameObject()->localScale() * 1.1f);
  }
}

void MonsterObject::SetupStartPosition() {
  CreateGround = DM && DM->eGameMode == GameMode::Boss ? 3 : engine::Random::Range(1, 6);
  const size_t lane = static_cast<size_t>(CreateGround - 1);
  engine::GameObject* obj = gameObject();
  // Every kind walks in from the right for now; the rising and falling entries come later.
  const float depth = DM ? DM->MonsterZlayer[lane] : obj->localPosition().z;
  Util::instance()->setPosition(obj, {800.f, 820.f + 22.f * static_cast<float>(CreateGround), depth});
  const float laneScale = 1.f - CommonHeader::MonsterScaleToGround * static_cast<float>(CreateGround);
  const engine::Vec3 s = obj->localScale();
  obj->SetLocalScale({s.x * laneScale, s.y * laneScale, s.z});
  if (DM) {
    DM->MonsterZlayer[lane] += 0.001f;
    if (!DM->HeroManager.empty())
      if (const auto hero = DM->HeroManager.front().lock(); hero && hero->Stat().CharacterState() == CharacterState::DIE)
        MonsterStop();
  }
}

float MonsterObject::StopLineX() const { return Util::instance()->getResolutionX(StopLineDesignX(CreateGround)); }

void MonsterObject::OnTriggerEnter2D(engine::GameObject* other) {
  if (!other || !other->CompareTag("Hero") || m_bTrigger || !DM) return;
  m_bTrigger = true;
  if (!DM->HeroManager.empty())
    if (const auto hero = DM->HeroManager.front().lock()) {
      const CharacterState s = hero->Stat().CharacterState();
      if (!Dead(s) && s != CharacterState::NONE) {
        DM->MonsterAttackList.push_back(Self());
        DM->ViewUpMonster();
      }
    }
}

void MonsterObject::Update() {
  if (!DM) return;
  const float gameTime = engine::Time::deltaTime() * DM->GameSpeed;
  switch (m_Stat->CharacterState()) {
    case CharacterState::NONE: m_Stat->SetNowCoolTime(m_Stat->NowCoolTime() + gameTime); break;
    case CharacterState::MOVE: Walk(gameTime); break;
    case CharacterState::ATTACK:
      m_Stat->SetNowCoolTime(m_Stat->NowCoolTime() + gameTime);
      if (m_Stat->NowCoolTime() >= fCoolTime) {
        m_Stat->SetNowCoolTime(0.f);
        DM->AttackHeroToMonster(static_cast<float>(m_Stat->Att()), Self(), false);
      }
      if (m_Stat->HP() < 0) m_Stat->SetCharacterState(CharacterState::DYING);
      break;
    case CharacterState::STOP: m_Stat->SetCharacterState(CharacterState::NONE); break;
    case CharacterState::DYING: DyingStep(); break;
    default: break;
  }
}

void MonsterObject::Walk(float gameTime) {
  float d = m_Stat->MoveSpeed() * 50.f * gameTime;
  if (!DM->HeroManager.empty())
    if (const auto hero = std::dynamic_pointer_cast<battle::HeroObject>(DM->HeroManager.front().lock());
        hero && hero->isMoving())
      d += CommonHeader::MonsterAccSpeed * gameTime;
  engine::GameObject* obj = gameObject();
  engine::Vec3 p = obj->localPosition();
  p.x -= d;
  if (p.x < -5.f) p.x = 0.f;
  obj->SetLocalPosition(p);
  if (m_bTrigger && p.x <= StopLineX() && !Dead(m_Stat->CharacterState()))
    m_Stat->SetCharacterState(CharacterState::ATTACK);
}

void MonsterObject::DamageMonster(float damage, bool, bool, bool) { TakeHit(damage); }
void MonsterObject::MissileDamageMonster(float damage, bool, bool) { TakeHit(damage); }
void MonsterObject::AllAttackDamageMonster(float damage) { TakeHit(damage); }

void MonsterObject::TakeHit(float damage) {
  if (!DM || Dead(m_Stat->CharacterState())) return;
  DM->ApplyHitToMonster(*m_Stat, damage);
  if (m_Stat->HP() <= 0) m_Stat->SetCharacterState(CharacterState::DYING);
}

void MonsterObject::DyingStep() {
  RemoveFrom(DM->MonsterManager, this);
  RemoveFrom(DM->MonsterAttackList, this);
  m_Stat->SetCharacterState(CharacterState::DIE);
  if (auto* body = gameObject()->GetComponent<engine::Collider2D>()) body->SetEnabled(false);
  const int32_t low = m_Stat->DropGoldMin();
  const int32_t gold = m_Stat->DropGoldMax() > low ? engine::Random::Range(low, m_Stat->DropGoldMax()) : low;
  if (DM->eGameMode == GameMode::Single) {
    const engine::Vec3 p = gameObject()->localPosition();
    if (bBossMonsterFlag)
      DM->BossCreateCoin(p.x, p.y, p.z, gold, CreateGround);
    else
      DM->CreateCoin(p.x, p.y, p.z, gold, CreateGround, false);
    DM->CreateTicket(p.x, p.y, p.z, 1, CreateGround, false);
  }
  StartCoroutine(DieMotion(), "DieMotion");
}

engine::Routine MonsterObject::DieMotion() {
  if (engine::GameObject* bar = HpBar.get()) bar->SetActive(false);
  co_await engine::WaitForSeconds(0.2);
  if (engine::GameObject* bar = HpBar.get()) engine::GameObject::Destroy(bar);
  DM->ViewUpMonster();
  DM->GameClearCheck();
  DM->AddMonsterKill(m_nIndex);
  engine::GameObject::Destroy(gameObject());
}

void MonsterObject::DeleteObject() {
  if (engine::GameObject* bar = HpBar.get()) engine::GameObject::Destroy(bar);
  engine::GameObject::Destroy(gameObject());
}

void MonsterObject::MonsterStop() {
  const CharacterState s = m_Stat->CharacterState();
  BackupStat = m_bTrigger ? CharacterState::ATTACK : (s == CharacterState::NONE ? CharacterState::MOVE : s);
  m_Stat->SetCharacterState(CharacterState::STOP);
}

void MonsterObject::RevivalStateReset() {
  if (m_bTrigger)
    m_Stat->SetCharacterState(CharacterState::ATTACK);
  else
    m_Stat->SetCharacterState(BackupStat == CharacterState::NONE ? CharacterState::MOVE : BackupStat);
}

void MonsterObject::LateUpdate() {
  battle::UpdateHpGauge(GaugeBar.get(), HpBar.get(), *gameObject(), *m_Stat, bBossMonsterFlag ? 0.03f : 0.022f);
}

QB_REGISTER_COMPONENT(MonsterObject) {}
