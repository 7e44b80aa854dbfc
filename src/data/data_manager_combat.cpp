// Blows between the hero and the monsters: hero melee, sword energy and bonus missiles,
// the area skills, monster blows and missiles on the hero, and the wave's win.
#include <memory>
#include <vector>

#include "data/combat_rules.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/orv_status.h"
#include "data/ports/drop_objects.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

using MonsterPtr = std::shared_ptr<data::IMonster>;

constexpr float kBonusMissileFactor = 1.5f;
constexpr engine::Vec3 kNoMonsterNear{3000.f, 0.f, 0.f};
constexpr data::MonsterGaugeDepths kFrontGauge{101, 100, 99, 99, 102, 103};

const DefineStruct::HeroSkillData* Skill(const DataManager& dm, SkillType type) {
  const auto index = static_cast<size_t>(ToInt(type));
  return index < dm.m_vHeroSkillData.size() ? dm.m_vHeroSkillData[index].get() : nullptr;
}

bool SkillRunning(const DataManager& dm, SkillType type) {
  const DefineStruct::HeroSkillData* skill = Skill(dm, type);
  return skill && skill->bSkillUseFlag;
}

float SkillAbility(const DataManager& dm, SkillType type) {
  const DefineStruct::HeroSkillData* skill = Skill(dm, type);
  return skill ? skill->fSkillAbility : 0.f;
}

// Every live entry of the monster list that carries this creation number.
std::vector<MonsterPtr> EntriesNumbered(const DataManager& dm, int32_t number) {
  std::vector<MonsterPtr> found;
  for (auto& monster : data::LiveEntries(dm.MonsterManager))
    if (monster->UnitCreateNumber() == number) found.push_back(std::move(monster));
  return found;
}

// The monsters the hero's melee blows land on: the entries of the head of the attack list.
std::vector<MonsterPtr> HeadTargets(const DataManager& dm) {
  if (dm.MonsterAttackList.empty()) return {};
  const MonsterPtr head = dm.MonsterAttackList.front().lock();
  return head ? EntriesNumbered(dm, head->UnitCreateNumber()) : std::vector<MonsterPtr>{};
}

bool OnScreen(const DataManager& dm, const data::IMonster& monster) {
  const auto screen = dm.BattlePorts.screen.lock();
  const engine::GameObject* node = monster.Monstertransform();
  return screen && node && screen->isObjectInScreen(node);
}

bool Dying(CharacterState state) { return state == CharacterState::DIE || state == CharacterState::DYING; }

}  // namespace

bool DataManager::GetAttackPossibleMonster() const {
  for (const auto& monster : data::LiveEntries(MonsterManager)) {
    const CharacterState state = monster->Stat().CharacterState();
    if (state == CharacterState::ATTACK || state == CharacterState::ATTACKING || monster->isTrigger()) return true;
  }
  return false;
}

bool DataManager::AttackOnePunchMonster(float attackDamage) const {
  for (const auto& target : HeadTargets(*this))
    if (static_cast<float>(target->Stat().HP()) - attackDamage < 0.f) return true;
  return false;
}

void DataManager::AttackOneMonster(float attackDamage, bool isCritical, bool OneShotFlag) {
  for (const auto& target : HeadTargets(*this)) target->DamageMonster(attackDamage, isCritical, OneShotFlag, false);
}

namespace {

// The sword-energy damage of one hit with its fairy critical.
struct SwordHit {
  float damage = 0.f;
  bool critical = false;
};

SwordHit RollSwordHit(const DataManager& dm, float swordEnergyAtt) {
  float energy = 0.f;
  if (dm.eGameMode == GameMode::Boss) {
    energy = swordEnergyAtt;
  } else if (dm.eGameMode == GameMode::Single) {
    energy = swordEnergyAtt;
    if (SkillRunning(dm, SkillType::SwordisAngry)) energy += SkillAbility(dm, SkillType::SwordisAngry);
  }
  SwordHit hit;
  if (dm.GetFairyAbility(FairyType::Attaker, FairyAbilityType::SwordCritical) != 0.f &&
      data::RollPercent(CommonHeader::FairyCriticalAttackChancePercent)) {
    hit.critical = true;
    energy *= CommonHeader::FairyCriticalAttackAddPercent;
  }
  const float rune = dm.GetRuneAbillityValue(RuneType::Attack, 0);
  hit.damage = energy + energy * rune * 0.01f;
  return hit;
}

}  // namespace

void DataManager::AttackMonster(const std::shared_ptr<data::IMonster>& monster) {
  const auto hero = FirstHero();
  const SwordHit hit = RollSwordHit(*this, hero ? hero->Stat().SwordEnergyAtt() : 0.f);
  AttackOneMonsters(hit.damage, monster, hit.critical, false);
}

void DataManager::AttackBonusMissileMonster(const std::shared_ptr<data::IMonster>& monster) {
  const auto hero = FirstHero();
  const SwordHit hit = RollSwordHit(*this, hero ? hero->Stat().SwordEnergyAtt() : 0.f);
  AttackOneMonsters(hit.damage * kBonusMissileFactor, monster, hit.critical, true);
}

void DataManager::AttackOneMonsters(float attackDamage, const std::shared_ptr<data::IMonster>& mObject, bool isCritical,
                                    bool BonusMissile) {
  if (!mObject) return;
  for (const auto& target : EntriesNumbered(*this, mObject->UnitCreateNumber()))
    target->MissileDamageMonster(attackDamage, isCritical, BonusMissile);
}

void DataManager::AttackAllMonsterInScreen() {
  const auto hero = FirstHero();
  if (!hero) return;
  const float damage = SkillAbility(*this, SkillType::AreaOfEffectAttack) * static_cast<float>(hero->Stat().Att());
  for (const auto& monster : data::LiveEntries(MonsterManager))
    if (OnScreen(*this, *monster)) monster->AllAttackDamageMonster(damage);
}

bool DataManager::isPossibleAllMonsterAttackInScreen() const {
  constexpr int32_t needed = CommonHeader::AutoSkillAllDamageMonsterCount;
  if (MonsterManager.size() < static_cast<size_t>(needed)) return false;
  int32_t shown = 0;
  for (const auto& monster : data::LiveEntries(MonsterManager))
    if (OnScreen(*this, *monster)) ++shown;
  return shown >= needed;
}

void DataManager::FreezeAllMonsterInScreen() {
  for (const auto& monster : data::LiveEntries(MonsterManager))
    if (OnScreen(*this, *monster)) monster->Freeze();
}

namespace {

// Dodge, defence, hit points and the damage text of one monster blow or missile on the
// hero. False when nothing landed (invincible, no hero, or dodged).
bool LandBlowOnHero(DataManager& dm, data::IHero& hero, float attackDamage, EffectType text) {
  OrvStatus& stat = hero.Stat();
  const auto effects = dm.BattlePorts.effects.lock();
  if (data::RollDodge(stat.Dex())) {
    if (effects) effects->HudEffect(EffectType::HeroMissEffect, hero.HeroTransform(), 0, false);
    return false;
  }
  dm.AddSpecialMissionValue(SpecialMissionType::HeroDamage, 1);
  float defence = stat.Def();
  if (dm.eGameMode == GameMode::Single && SkillRunning(dm, SkillType::HeroDefUp))
    defence *= CommonHeader::SkillHeroDefUp;
  const float taken = data::HeroDamageTaken(attackDamage, defence);
  stat.SetHP(engine::SaturateSub(stat.HP(), engine::SaturateCast<int64_t>(taken)));
  if (dm.PerfectClearFlag && stat.HP() < dm.PerfectClearHP) dm.PerfectClearFlag = false;
  if (effects) effects->HudEffect(text, hero.HeroTransform(), engine::SaturateCast<int32_t>(taken), false);
  return true;
}

}  // namespace

void DataManager::AttackHeroToMonster(float attackDamage, const std::shared_ptr<data::IMonster>& MObject,
                                      bool CriticalFlag) {
  if (CommonHeader::HeroInvincibility) return;
  const auto hero = FirstHero();
  if (!hero) return;
  const EffectType text = CriticalFlag ? EffectType::MonsterCriticalEffect : EffectType::HeroDamageText;
  if (!LandBlowOnHero(*this, *hero, attackDamage, text)) return;
  OrvStatus& stat = hero->Stat();
  if (stat.HP() > 0 || Dying(stat.CharacterState())) {
    if (MObject) MObject->SkillAttack();
  } else {
    stat.SetCharacterState(CharacterState::DYING);
  }
}

void DataManager::AttackHeroToMonsterMissile(float attackDamage) {
  if (CommonHeader::HeroInvincibility) return;
  const auto hero = FirstHero();
  if (!hero) return;
  if (!LandBlowOnHero(*this, *hero, attackDamage, EffectType::HeroDamageText)) return;
  OrvStatus& stat = hero->Stat();
  if (stat.HP() <= 0 && !Dying(stat.CharacterState())) stat.SetCharacterState(CharacterState::DYING);
}

int32_t DataManager::ApplyHitToMonster(OrvStatus& monsterStat, float damage) {
  const int32_t taken = data::MonsterDamageTaken(damage, monsterStat.Def());
  if (eGameMode == GameMode::Boss)
    BossStageScore = engine::SaturateAdd(BossStageScore, data::BossScorePoints(taken, BossStageIndex));
  else monsterStat.SetHP(engine::SaturateSub(monsterStat.HP(), taken));
  return taken;
}

void DataManager::GameClearCheck() {
  m_nWaveinDieMonsterCount = engine::SaturateAdd32(m_nWaveinDieMonsterCount, 1);
  if (m_nWaveinDieMonsterCount == m_nWaveInMaxMonsterCount && eGameMode == GameMode::Single) {
    m_eGameResultType = GameResultType::WIN;
    m_eGameState = GameState::WINCEREMONY;
  }
}

bool DataManager::GetGameClearFlag() const { return m_nWaveinDieMonsterCount == m_nWaveInMaxMonsterCount; }

void DataManager::SetGameResult(GameResultType type) { m_eGameResultType = type; }

void DataManager::ViewUpMonster() {
  for (const auto& target : HeadTargets(*this)) target->SetGaugeDepths(kFrontGauge);
}

void DataManager::MonsterAllStop() {
  for (const auto& monster : data::LiveEntries(MonsterManager)) monster->MonsterStop();
}

float DataManager::GetFairyAbility(FairyType type, FairyAbilityType ability) const {
  switch (type) {
    case FairyType::Healer: return FairyHealer(ToInt(ability));
    case FairyType::Attaker: return FairyAttacker(ToInt(ability));
    default: return 0.f;
  }
}

void DataManager::AttackHealActiveSetting(bool flag) {
  if (!flag) {
    ShowHeldButtonsReleased();
    return;
  }
  if (auto gm = GM.lock()) gm->SetHeldButtonSprites("ui_skill_15", "ui_skill_16");
}

void DataManager::CreateBonusMissile(float sx, float sy, float /*sz*/, float /*ex*/, float /*ey*/, float /*ez*/) {
  const auto pooled = GetNowBonusMissile();
  engine::GameObject* obj = pooled ? pooled->gameObject() : nullptr;
  if (!obj) return;
  const auto factory = StatsPorts.poolFactory.lock();
  obj->SetParent(factory ? factory->CharacterParent() : nullptr, false);
  obj->SetLocalScale({0.18f, 0.18f, 0.f});
  obj->SetLocalPosition({sx, sy, 0.f});
  // With no monster to aim at the missile is not launched: it stays hidden in its ring.
  const MonsterPtr target = GetNearMonsterObject();
  auto* missile = obj->GetComponent<data::IBonusMissile>();
  if (target && missile) missile->ShootMissile(target);
}

namespace {

struct Nearest {
  MonsterPtr monster;
  engine::Vec3 position = kNoMonsterNear;
};

Nearest FindNearest(const DataManager& dm) {
  Nearest best;
  for (auto& monster : data::LiveEntries(dm.MonsterManager)) {
    const engine::GameObject* node = monster->Monstertransform();
    if (!node) continue;
    const engine::Vec3 position = node->localPosition();
    if (position.x < best.position.x) best = {std::move(monster), position};
  }
  return best;
}

}  // namespace

std::shared_ptr<data::IMonster> DataManager::GetNearMonsterObject() const { return FindNearest(*this).monster; }

engine::Vec3 DataManager::GetNearMonsterPosition() const { return FindNearest(*this).position; }
