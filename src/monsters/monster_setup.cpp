// A monster's stats from its table row, its rage roll, its missile template and its place
// on one of the five lanes.
#include <cmath>
#include <string>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/template_cache.h"
#include "engine/ui/label.h"
#include "framework/util/util.h"
#include "monsters/missiles/missile_family.h"
#include "monsters/monster_kinds.h"
#include "monsters/monster_object.h"

using DefineEnum::CharacterState;
using DefineEnum::GameMode;

namespace {

constexpr float kCrazyAttack = 3.f;
constexpr int64_t kCrazyHp = 3;
constexpr int32_t kCrazyGold = 2;
constexpr float kCrazyScale = 1.1f;

constexpr float kSpawnDesignX = 800.f;
constexpr float kLaneBaseY = 820.f;
constexpr float kLaneStepY = 22.f;
constexpr float kSkyDownDesignY = 960.f;
constexpr float kLaneDepthStep = 0.001f;
constexpr int32_t kBossLane = 3;

int64_t Revised(int64_t value, float factor) {
  return engine::SaturateCast<int64_t>(static_cast<float>(value) * factor);
}

float LaneDesignY(int32_t lane) { return kLaneBaseY + kLaneStepY * static_cast<float>(lane); }

// Lane 1, the front row, is the largest: 0.96 down to 0.80 on lane 5.
float LaneScaleFactor(int32_t lane) { return 1.f - CommonHeader::MonsterScaleToGround * static_cast<float>(lane); }

}  // namespace

void MonsterObject::CrazySetting() {
  CrazyMonster = engine::Random::Range(0, 100) < CommonHeader::CrazyMonsterPercent && !bBossMonsterFlag;
}

void MonsterObject::ApplyStatRow(const DefineStruct::MonsterStat& row) {
  sMonsterStat = row;
  m_Stat.SetAttSpeed(row.fAttSpeed);
  m_Stat.SetCoolTime(row.fCoolTime);
  fCoolTime = m_Stat.CoolTime();
  m_Stat.SetDef(static_cast<float>(row.nDef));
  m_Stat.SetCritical(static_cast<float>(row.nCtp) * 0.01f);
  m_Stat.SetCriticalPercent(static_cast<float>(row.nCt));
  m_Stat.SetDex(static_cast<float>(row.nDex));
  m_Stat.SetMoveSpeed(row.nMove * 0.001f);
  RunAnimationSpeed = row.nMoveAniSpeed;
  m_Stat.SetDropItemIndex(row.nDropItemIndex);
  m_Stat.SetDropItemCount(row.nDropItemCount);
  m_Stat.SetDropItemPercent(static_cast<float>(row.nDropItemPercent));
  m_Stat.SetDropGoldMin(row.nGoldMin);
  m_Stat.SetDropGoldMax(row.nGoldMax);
  m_Stat.SetCharacterName(row.strMonsterName);
  m_Stat.SetMissileName(row.strMissilePrefabName);
  ShowMin = row.nShowMin;
  ShowMax = row.nShowMax;
  m_eMonsterType = row.eType;
  if (!monster_kind::Known(m_eMonsterType))
    engine::log::Warning("monster row " + std::to_string(row.nIndex) + " has the unknown kind " +
                         std::to_string(DefineEnum::ToInt(m_eMonsterType)) + "; it fights as a Normal monster");
  m_nIndex = row.nIndex;
  if (engine::ui::Label* label = MonsterIndexLabel.get()) label->SetText(std::to_string(m_nIndex));

  // The gap to the hero before placement, for the arcs of the throwers.
  const engine::GameObject* heroNode = HeroNode();
  const float heroX = heroNode ? heroNode->localPosition().x : 0.f;
  m_fConstGap = std::fabs(heroX) + gameObject()->localPosition().x;
}

void MonsterObject::LoadMissileTemplate() {
  // Later tiers number their rows on from 170; they throw what their first-tier row throws.
  MissileObject.reset();
  if (const char* name = monster_missile::FamilyOf(m_nIndex).templateName)
    MissileObject = engine::templates::TemplateCache::Load(std::string("Prefab/Object/MonsterMissile/") + name);
}

void MonsterObject::SetUpStat(const DefineStruct::MonsterStat& row) {
  const DataManager* dm = DM();
  if (!dm) return;
  ApplyStatRow(row);
  if (dm->eGameMode == GameMode::Boss) {
    m_Stat.SetHP(row.nHp);
    m_Stat.SetAtt(row.nAtt);
  } else {
    m_Stat.SetHP(Revised(row.nHp, row.HpRevisionValue));
    m_Stat.SetAtt(Revised(row.nAtt, row.AttRevisionValue));
  }
  m_Stat.SetHPMax(m_Stat.HP());

  PlayAnimation("walking", true, fFreezeMoveSpeedAnimationBackup * RunAnimationSpeed * dm->GameSpeed);
  Util::SkeletonSkinChange(AnimationObject.get(), row.strPrefabSkinName);
  m_Stat.SetNowCoolTime(fCoolTime);
  if (engine::ui::Label* label = AttackLabel.get()) label->SetText(std::to_string(m_Stat.Att()));

  SetupStartPosition();
  if (engine::SkeletonAnimation* anim = AnimationObject.get())
    if (const auto data = anim->GetSkeletonData()) SpriteHeight = data->width;

  if (CrazyMonster) {
    m_Stat.SetAtt(engine::SaturateCast<int64_t>(static_cast<float>(m_Stat.Att()) * kCrazyAttack));
    m_Stat.SetHPMax(engine::SaturateMul(m_Stat.HPMax(), kCrazyHp));
    m_Stat.SetHP(m_Stat.HPMax());
    m_Stat.SetDropGoldMin(engine::SaturateNarrow<int32_t>(int64_t{m_Stat.DropGoldMin()} * kCrazyGold));
    m_Stat.SetDropGoldMax(engine::SaturateNarrow<int32_t>(int64_t{m_Stat.DropGoldMax()} * kCrazyGold));
    gameObject()->SetLocalScale(gameObject()->localScale() * kCrazyScale);
  }
  LoadMissileTemplate();
}

void MonsterObject::AddCharacterSetUpStat(const DefineStruct::MonsterStat& row) {
  const DataManager* dm = DM();
  if (!dm) return;
  ApplyStatRow(row);
  m_Stat.SetAtt(row.nAtt);
  m_Stat.SetHP(row.nHp);
  m_Stat.SetHPMax(m_Stat.HP());
  PlayAnimation("walking", true, RunAnimationSpeed * dm->GameSpeed);
  Util::SkeletonSkinChange(AnimationObject.get(), row.strPrefabSkinName);
  LoadMissileTemplate();
}

void MonsterObject::SetupStartPosition() {
  DataManager* dm = DM();
  Util* utility = Util::instance();
  if (!dm || !utility) return;
  const Util& util = *utility;
  CreateGround = dm->eGameMode == GameMode::Boss ? kBossLane : engine::Random::Range(1, data::kMonsterLaneCount + 1);
  // A kind the tables do not know walks in like a Normal monster rather than standing off
  // its lane for ever; the SmallDevils copies are placed by their maker.
  if (const auto place = HooksOf(m_eMonsterType).place) (this->*place)(util);
  const size_t lane = static_cast<size_t>(CreateGround - 1);
  dm->MonsterZlayer[lane] += kLaneDepthStep;

  if (data::IHero* hero = Hero(); hero && hero->Stat().CharacterState() == CharacterState::DIE) MonsterStop();
}

void MonsterObject::WalkIn(const Util& util) {
  engine::GameObject& self = *gameObject();
  if (const DataManager* dm = DM(); dm && ShowMin == 0) {
    util.setPosition(
        &self, {kSpawnDesignX, LaneDesignY(CreateGround), dm->MonsterZlayer[static_cast<size_t>(CreateGround - 1)]});
  }
  const float factor = LaneScaleFactor(CreateGround);
  const engine::Vec3 scale = self.localScale();
  self.SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
}

void MonsterObject::RiseFromGround(const Util& util) {
  engine::GameObject& self = *gameObject();
  SetState(CharacterState::SHOWCEREMONY);
  const float x = static_cast<float>(engine::Random::Range(ShowMin, ShowMax));
  scaleY = self.localScale().y;
  util.setPosition(&self, {x, LaneDesignY(CreateGround), self.localPosition().z});
  const engine::Vec3 scale = self.localScale();
  util.setScale(&self, {scale.x, 0.f, scale.z});
}

void MonsterObject::DropFromSky(const Util& util) {
  engine::GameObject& self = *gameObject();
  SetState(CharacterState::SHOWCEREMONY);
  const float x = static_cast<float>(engine::Random::Range(ShowMin, ShowMax));
  util.setPosition(&self, {x, kSkyDownDesignY, self.localPosition().z});
}
