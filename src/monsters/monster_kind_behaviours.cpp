// The six kinds that add one special step to the melee step: the friend heal at death, the
// fade, the sprint, the heal, the split and the sword clear.
#include <string>

#include "data/combat_rules.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/instantiate.h"
#include "framework/combat/combat_terms.h"
#include "framework/sound/battle_sounds.h"
#include "framework/util/util.h"
#include "monsters/monster_object.h"

using DefineEnum::CharacterState;
using DefineEnum::EffectType;
using DefineEnum::MonsterType;

namespace {

constexpr float kFadeSpan = 1.f;
constexpr float kHealEvery = 2.f;
constexpr float kHealShare = 0.1f;
constexpr float kFriendHealShare = 0.2f;
constexpr float kFriendLeftReach = 0.1f;
constexpr float kSplitEvery = 0.5f;
constexpr float kClearEvery = 0.5f;
constexpr float kSplitShift = -0.1f;
constexpr float kSplitDepth = -0.0001f;
constexpr float kHalf = 0.5f;
constexpr float kHealVolume = 0.6f;
constexpr int32_t kSwordEnergies = 30;

bool Roll(int32_t percent) { return data::RollPercent(static_cast<float>(percent)); }

MonsterObject* AsMonster(const std::weak_ptr<data::IMonster>& entry) {
  return dynamic_cast<MonsterObject*>(entry.lock().get());
}

}  // namespace

const MonsterObject::StepRules MonsterObject::kFriendHealRules{
    &MonsterObject::AttackStep, &MonsterObject::WalkStep, true, false, false, nullptr, &MonsterObject::FriendHeal};
const MonsterObject::StepRules MonsterObject::kFadeRules{
    &MonsterObject::AttackStep, &MonsterObject::WalkStep, true, false, false, &MonsterObject::FadeStep, nullptr};
const MonsterObject::StepRules MonsterObject::kRunnerRules{
    &MonsterObject::RunnerAttackStep, &MonsterObject::SprintStep, true, false, false, nullptr, nullptr};
const MonsterObject::StepRules MonsterObject::kHealerRules{
    &MonsterObject::AttackStep, &MonsterObject::HealWalkStep, true, false, false, nullptr, nullptr};
const MonsterObject::StepRules MonsterObject::kSplitRules{
    &MonsterObject::AttackStep, &MonsterObject::SplitWalkStep, true, false, false, nullptr, nullptr};
const MonsterObject::StepRules MonsterObject::kClearRules{
    &MonsterObject::AttackStep, &MonsterObject::ClearWalkStep, true, false, false, nullptr, nullptr};

engine::Routine MonsterObject::SpecialRoutine(const StepRules& rules) {
  BeginKindState();
  while (true) {
    SharedStep(rules);
    co_await engine::NextFrame();
  }
}

engine::Routine MonsterObject::DieWithFriendHealMonster() { return SpecialRoutine(kFriendHealRules); }
engine::Routine MonsterObject::HideNShowMonster() { return SpecialRoutine(kFadeRules); }
engine::Routine MonsterObject::RunnerMonster() { return SpecialRoutine(kRunnerRules); }
engine::Routine MonsterObject::HealMonster() { return SpecialRoutine(kHealerRules); }
engine::Routine MonsterObject::SmallDevilMonster() { return SpecialRoutine(kSplitRules); }
engine::Routine MonsterObject::SwordClearMonster() { return SpecialRoutine(kClearRules); }

void MonsterObject::BeginKindState() {
  m_Kind = KindState{};
  if (m_eMonsterType == MonsterType::Runner) m_Kind.isRunnerFlag = Roll(CommonHeader::MonsterRunnerCreatePercent);
  if (m_eMonsterType == MonsterType::SmallDevil) {
    m_Kind.mStat = sMonsterStat;
    m_Kind.mStat.eType = MonsterType::SmallDevils;
    m_Kind.mStat.nHp = engine::SaturateCast<int32_t>(static_cast<float>(m_Stat.HPMax()) * kHalf);
  }
}

// ---- The fade ----

void MonsterObject::FadeStep(float gameTime) {
  m_Kind.ShowTime += gameTime;
  if (m_Kind.ShowTime >= kFadeSpan) {
    m_Kind.ShowTime = 0.f;
    m_bHideNShow = !m_bHideNShow;
  }
  if (engine::SkeletonAnimation* anim = AnimationObject.get()) {
    engine::Color c = anim->color();
    c.a = m_bHideNShow ? m_Kind.ShowTime : 1.f - m_Kind.ShowTime;
    anim->SetColor(c);
  }
}

// ---- The sprint ----

void MonsterObject::RunnerAttackStep(float gameTime) {
  // A runner does not look at the freeze here: it strikes on its (frozen) cool-down.
  m_Stat.SetNowCoolTime(m_Stat.NowCoolTime() + gameTime);
  StrikeWhenReady();
}

void MonsterObject::SprintStep(float gameTime) {
  float walk = WalkAmount(gameTime);
  if (m_Kind.isRunnerFlag) {
    const Util* util = Util::instance();
    const auto* box = dynamic_cast<const engine::BoxCollider2D*>(m_BoxCollider.get());
    const bool onScreen = util && util->isObjectInScreen(gameObject(), box);
    engine::SkeletonAnimation* anim = AnimationObject.get();
    if (onScreen && m_Kind.RunnerTime <= CommonHeader::MonsterRunnerSecond) {
      if (!m_Kind.isRunnerEffectFlag) {
        Words("MonsterSkillText_Runner");
        m_Kind.isRunnerEffectFlag = true;
        if (anim) anim->timeScale *= CommonHeader::MonsterRunnerAcc;
      }
      m_Kind.RunnerTime += gameTime;
      walk *= CommonHeader::MonsterRunnerAcc;
    } else if (m_Kind.RunnerTime >= CommonHeader::MonsterRunnerSecond) {
      m_Kind.isRunnerFlag = false;
      if (anim) anim->timeScale /= CommonHeader::MonsterRunnerAcc;
    }
  }
  if (HeroRuns()) walk += CommonHeader::MonsterAccSpeed * gameTime;
  MoveLeft(walk, true);
}

// ---- The heal ----

void MonsterObject::HealWalkStep(float gameTime) {
  WalkStep(gameTime);
  if (m_Kind.HealTime >= kHealEvery) {
    m_Kind.HealTime = 0.f;
    if (Roll(CommonHeader::MonsterHealerPercent)) {
      Words("MonsterSkillText_Healer");
      if (DataManager* dm = DM())
        for (const auto& entry : dm->MonsterManager) {
          const auto monster = entry.lock();
          if (!monster) continue;
          OrvStatus& stat = monster->Stat();
          if (stat.HP() <= 0) continue;
          const float hp = static_cast<float>(stat.HP());
          float healed = hp * kHealShare + hp;
          if (healed > static_cast<float>(stat.HPMax())) healed = static_cast<float>(stat.HPMax());
          // Late tiers hold HP near the 64-bit limit, where the float rounds above it.
          stat.SetHP(engine::SaturateCast<int64_t>(healed));
        }
    }
  }
  m_Kind.HealTime += gameTime;
}

// ---- The friend heal ----

void MonsterObject::FriendHeal() {
  if (!Roll(CommonHeader::DieWithFriendHealPercent)) return;
  Words("MonsterSkillText_DieWithFriendHeal");
  DataManager* dm = DM();
  const auto* box = dynamic_cast<const engine::BoxCollider2D*>(m_BoxCollider.get());
  if (!dm || !box) return;
  const engine::Vec3 at = gameObject()->localPosition();
  const engine::Vec2 size = box->size();
  const engine::Vec2 offset = box->offset();
  // It reaches half a box to the right (behind it) but only a twentieth to the left.
  const Util::Vector4 mine{at.x - size.x * kHalf * kFriendLeftReach - offset.x,
                           at.y - size.y * kHalf * kFriendLeftReach - offset.y, at.x + size.x * kHalf,
                           at.y + size.y * kHalf};
  for (const auto& entry : dm->MonsterManager) {
    MonsterObject* other = AsMonster(entry);
    if (!other || other == this) continue;
    const auto* otherBox = dynamic_cast<const engine::BoxCollider2D*>(other->m_BoxCollider.get());
    if (!otherBox) continue;
    const engine::Vec3 o = other->gameObject()->localPosition();
    const engine::Vec2 world = otherBox->bounds().size();
    const engine::Vec2 own = otherBox->size();
    const Util::Vector4 theirs{o.x - world.x * kHalf, o.y - world.y * kHalf, o.x + own.x * kHalf, o.y + own.y * kHalf};
    if (!Util::getRectCollisionCheckForWorld(theirs, mine)) continue;
    OrvStatus& stat = other->Stat();
    // 20 % of a non-positive HP is no gain; the sum saturates rather than wrapping.
    if (stat.HP() <= 0) continue;
    const int64_t gain = engine::SaturateCast<int64_t>(static_cast<float>(stat.HP()) * kFriendHealShare);
    stat.SetHP(engine::SaturateAdd(stat.HP(), gain));
    combat::PlayEffect(EffectType::MonsterSkill_Heal, o);
    battle_sound::Play(*dm, OrvSound::eSound::SFX_Buff_02, kHealVolume);
  }
}

// ---- The split ----

void MonsterObject::SplitWalkStep(float gameTime) {
  m_Kind.RunnerTime += gameTime;
  if (m_Kind.RunnerTime >= kSplitEvery) {
    m_Kind.RunnerTime = 0.f;
    if (!m_Kind.SmallDevilFlag && Roll(CommonHeader::MonsterSmallMonsterPercent)) Split();
  }
  WalkStep(gameTime);
}

void MonsterObject::Split() {
  Words("MonsterSkillText_SmallDevil");
  m_Kind.SmallDevilFlag = true;
  DataManager* dm = DM();
  const Util* util = Util::instance();
  if (!dm || !util) return;
  const DefineStruct::MonsterStat& row = m_Kind.mStat;
  engine::GameObject& self = *gameObject();
  engine::GameObject* obj = engine::templates::Instantiate("Prefab/Object/Monster/" + row.strPrefabName, self.parent());
  auto* copy = obj ? obj->GetComponent<MonsterObject>() : nullptr;
  if (!copy) {
    if (obj) engine::GameObject::Destroy(obj);
    return;
  }
  obj->SetEulerAngles(self.eulerAngles());
  const int32_t waveRows = static_cast<int32_t>(dm->vGameWaveData.size());
  copy->m_nUnitCreateNumber = engine::SaturateAdd32(waveRows, dm->m_nMonsterAddCreatedCount);
  const float half = row.fMonsterScale * kHalf;
  if (const engine::GameObject* bar = HpBar.get()) {
    engine::GameObject* copyBar = engine::GameObject::Instantiate(bar, {}, {}, bar->parent());
    if (copyBar) {
      copyBar->SetLocalPosition({0.f, 0.f, 10.f});
      util->setScale(copyBar, {half, half, 1.f});
      copy->SetGaugeBar(copyBar, waveRows, copy->m_nUnitCreateNumber);
      // The bar is a copy of this one: a boss's or a crazy monster's backdrop is not the copy's.
      if (engine::GameObject* mark = copy->BossSpriteObject.get()) mark->SetActive(false);
      if (engine::GameObject* mark = copy->CrazySpriteObject.get()) mark->SetActive(false);
    }
  }
  const engine::Vec3 at = self.localPosition();
  obj->SetLocalPosition({at.x + kSplitShift, at.y, at.z + kSplitDepth});
  util->setScale(obj, {half, half, 1.f});
  copy->CreateGround = CreateGround;
  copy->AddCharacterSetUpStat(row);
  dm->MonsterManager.push_back(copy->SharedMonster());
  dm->m_nWaveInMaxMonsterCount = engine::SaturateAdd32(dm->m_nWaveInMaxMonsterCount, 1);
  dm->m_nMonsterAddCreatedCount = engine::SaturateAdd32(dm->m_nMonsterAddCreatedCount, 1);
}

// ---- The sword clear ----

void MonsterObject::ClearWalkStep(float gameTime) {
  if (bFreezeFlag) return;  // frozen: no walk, no clamp, the clock stands
  WalkStep(gameTime);
  if (m_Kind.ClearTime >= kClearEvery) {
    m_Kind.ClearTime = 0.f;
    if (Roll(CommonHeader::MonsterSwordClear)) {
      Words("MonsterSkillText_SwordClear");
      if (const DataManager* dm = DM())
        for (size_t i = 0; i < dm->vSwordMissile.size() && i < static_cast<size_t>(kSwordEnergies); ++i)
          if (const auto energy = dm->vSwordMissile[i].lock())
            if (engine::GameObject* node = energy->gameObject()) node->SetActive(false);
    }
  }
  m_Kind.ClearTime += gameTime;
}
