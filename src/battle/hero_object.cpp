// The hero's frame: its states, the swing on its cool-down with the critical roll, the hits
// on the animation events, the end of a swing, contact with monsters and its HP bar.
#include "battle/hero_object.h"

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/layers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "framework/combat/combat_terms.h"
#include "framework/sound/battle_sounds.h"
#include "framework/util/util.h"

using DefineEnum::CharacterState;
using DefineEnum::EquipmentType;
using DefineEnum::FairyAnimationType;
using DefineEnum::FairyType;
using DefineEnum::SkillType;

namespace {

constexpr float kBarDrop = 0.02f;
constexpr float kSwingFactor = 0.3f;
constexpr float kFirstSwingFactor = 0.4f;
constexpr float kSwingVolume = 0.3f;
constexpr float kStepVolume = 0.1f;
constexpr float kDustRunTime = 1.f;

// A hit of a swing (payloads 2 and 3) and the footsteps of the run (0 right, 1 left).
constexpr int kRightStep = 0;
constexpr int kLeftStep = 1;
constexpr int kFirstHit = 2;
constexpr int kSecondHit = 3;

bool IsSwing(const std::string& name) { return name == "attack1" || name == "attack2"; }

}  // namespace

namespace battle {

void HeroObject::Awake() {
  m_Stat = OrvStatus();
  m_DM = engine::MakeHandle(DataManager::instance());
  // The revival's cool-down ran on the hero of an earlier battle scene, if any; a new scene
  // starts with the revival ready.
  if (DataManager* dm = DM()) dm->m_bHeroRevivalFlag = false;
  gameObject()->SetLayer(engine::Layers::NameToLayer("Hero"));
  if (!AnimationObject) AnimationObject = engine::MakeHandle(GetComponent<engine::SkeletonAnimation>());
  AnimationRenderer = AnimationObject;
  // The worn items' pictures go on this skeleton from the first wave set-up on.
  if (DataManager* dm = DM())
    if (const auto pictures = dm->UpgradePorts.equipmentPictures.lock())
      pictures->HeroEquipmentInitailize(AnimationObject.get());
}

void HeroObject::Start() {
  engine::SkeletonAnimation* anim = AnimationObject.get();
  if (!anim) return;
  std::weak_ptr<engine::Component> self = weak_from_this();
  m_nCompleteListener = anim->state().Complete.Add([self](const engine::TrackEntry& entry) {
    if (auto me = std::static_pointer_cast<HeroObject>(self.lock())) me->CompleteListener(entry);
  });
  m_nEventListener = anim->state().Event.Add([self](const engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
    if (auto me = std::static_pointer_cast<HeroObject>(self.lock())) me->RunEvent(entry, e);
  });
}

void HeroObject::OnDestroy() {
  if (engine::SkeletonAnimation* anim = AnimationObject.get()) {
    anim->state().Complete.Remove(m_nCompleteListener);
    anim->state().Event.Remove(m_nEventListener);
  }
}

void HeroObject::RemapReferences(const engine::CloneMap& map) {
  auto remap = [&map](engine::Handle<engine::GameObject>& ref) {
    if (engine::GameObject* obj = ref.get()) {
      const auto it = map.find(obj);
      ref = engine::MakeHandle(it == map.end() ? nullptr : it->second);
    }
  };
  remap(SwordEffect1);
  remap(SwordEffect2);
  remap(HeadEffect);
  remap(BodyEffect);
  remap(ShieldEffect);
  if (auto* anim = AnimationObject.get()) {
    const auto it = map.find(anim->gameObject());
    AnimationObject =
        engine::MakeHandle(it == map.end() ? nullptr : it->second->GetComponent<engine::SkeletonAnimation>());
    AnimationRenderer = AnimationObject;
  }
  HpBar.reset();
  GaugeBar.reset();
}

DataManager* HeroObject::DM() const { return m_DM.get(); }

float HeroObject::GameTime() const {
  const DataManager* dm = DM();
  return engine::Time::deltaTime() * (dm ? dm->GameSpeed : 0.f);
}

bool HeroObject::isMoving() const { return State() == CharacterState::MOVE && m_Stat.HP() > 0; }

void HeroObject::PlayAnimation(const char* name, bool loop, float timeScale) {
  Util::PlaySkeletonAnimation(AnimationObject.get(), name, loop, timeScale);
}

void HeroObject::Update() {
  const float gameTime = GameTime();
  switch (State()) {
    case CharacterState::NONE:
      AttackBugTime = 0.f;
      m_Stat.SetNowCoolTime(m_Stat.NowCoolTime() + gameTime);
      break;
    case CharacterState::ATTACK:
      RunTime = 0.f;
      AttackBugTime = 0.f;
      CoolTime = NextCoolTime();
      if (m_Stat.NowCoolTime() >= CoolTime && AnimationObject) {
        StartSwing();
        return;
      }
      m_Stat.SetNowCoolTime(m_Stat.NowCoolTime() + gameTime);
      break;
    case CharacterState::ATTACKING:
      AttackBugTime += gameTime;
      if (AttackBugTime >= kAttackBugTime) EndSwing();
      break;
    case CharacterState::MOVE:
      AttackBugTime = 0.f;
      RunTime += gameTime;
      m_Stat.SetNowCoolTime(m_Stat.NowCoolTime() + gameTime);
      break;
    case CharacterState::DYING: ShowDeath(); break;
    case CharacterState::STUN: AttackBugTime = 0.f; break;
    default: break;
  }
}

float HeroObject::NextCoolTime() const {
  const DataManager* dm = DM();
  const float base = m_Stat.CoolTime();
  // Under the attack-speed skill the cool-down is below zero: swings follow back to back.
  if (dm && combat::NormalMode(*dm) && combat::SkillActive(*dm, SkillType::AttackSpeedUp))
    return base - base * CommonHeader::SkillAttackSpeedUp;
  return base;
}

void HeroObject::StartSwing() {
  DataManager* dm = DM();
  if (!dm) return;
  const bool normal = combat::NormalMode(*dm);
  const int roll = engine::Random::Range(0, 100);
  float chance = m_Stat.CriticalPercent();
  if (normal && combat::SkillActive(*dm, SkillType::CriticalPercentUp)) chance *= CommonHeader::SkillCriticalPercentUp;
  // The first swing after a run is always critical.
  m_bisCritical = m_bMoveAfterAttackFlag || chance > static_cast<float>(roll);

  const float speed = dm->GameSpeed;
  bool second = false;
  float factor = kSwingFactor;
  if (combat::SkillActive(*dm, SkillType::SuperAttack)) {
    second = false;
  } else if (m_bMoveAfterAttackFlag) {
    second = true;
    factor = kFirstSwingFactor;
  } else if (!m_bisCritical) {
    second = engine::Random::Range(0, 2) == 1;
  }
  if (second) battle_sound::Play(*dm, OrvSound::eSound::hero_attack2, kSwingVolume, speed);
  else battle_sound::Play(*dm, OrvSound::eSound::hero_attack1, kSwingVolume, speed * 0.8f);

  m_bMoveAfterAttackFlag = false;
  PlayAnimation(second ? "attack2" : "attack1", false, factor * (combat::UsableAttackSpeed(m_Stat.AttSpeed()) * speed));
  SetState(CharacterState::ATTACKING);
}

void HeroObject::EndSwing() {
  DataManager* dm = DM();
  if (dm && dm->GetAttackPossibleMonster()) {
    SetState(CharacterState::ATTACK);
    FirstAttackFlag = false;
  } else {
    AnimationPlayRun();
  }
  m_Stat.SetNowCoolTime(0.f);
}

void HeroObject::AttackFromEvent() {
  DataManager* dm = DM();
  if (!dm) return;
  const bool normal = combat::NormalMode(*dm);
  float damage = static_cast<float>(m_Stat.Att());
  if (normal && combat::SkillActive(*dm, SkillType::AttackUp)) damage += combat::SkillAbility(*dm, SkillType::AttackUp);
  const bool superAttack = normal && combat::SkillActive(*dm, SkillType::SuperAttack);
  if (superAttack) damage = damage + damage * combat::SkillAbility(*dm, SkillType::SuperAttack) * 0.01f;
  float critical = m_Stat.Critical();
  if (normal && combat::SkillActive(*dm, SkillType::CriticalUp)) critical *= CommonHeader::SkillCriticalUp;
  if (m_bisCritical) damage *= critical;

  OnpunchFlag = dm->AttackOnePunchMonster(damage);
  dm->AttackOneMonster(damage, m_bisCritical, OnpunchFlag && FirstAttackFlag);
  if (superAttack) {
    dm->m_vHeroSkillData[DefineEnum::ToInt(SkillType::SuperAttack)]->bSkillUseFlag = false;
    dm->SuperSkillAttack();
  }
  dm->AddSpecialMissionValue(DefineEnum::SpecialMissionType::HeroAttack, 1);
}

void HeroObject::RunEvent(const engine::TrackEntry& /*entry*/, const engine::SkeletonEvent& e) {
  const DataManager* dm = DM();
  if (e.intValue == kFirstHit || e.intValue == kSecondHit) AttackFromEvent();
  else if (dm && e.intValue == kRightStep) battle_sound::Play(*dm, OrvSound::eSound::hero_rightrun, kStepVolume);
  else if (dm && e.intValue == kLeftStep) battle_sound::Play(*dm, OrvSound::eSound::hero_leftrun, kStepVolume);
  if (RunTime >= kDustRunTime) combat::AttachEffect(DefineEnum::EffectType::RunDust, gameObject());
}

void HeroObject::CompleteListener(const engine::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  if (IsSwing(name)) {
    if (combat::Dying(State()) || State() == CharacterState::STUN) return;
    EndSwing();
  } else if (name == "dead" && State() == CharacterState::DIE) {
    if (!TryFairyRevival()) StartCoroutine(DieMotion(), "DieMotion");
  }
}

void HeroObject::OnTriggerEnter2D(engine::GameObject* other) {
  if (!other || !other->CompareTag("Monster")) return;
  const CharacterState state = State();
  if (combat::Dying(state) || state == CharacterState::ATTACKING || state == CharacterState::STUN) return;
  if (state == CharacterState::MOVE) FirstAttackFlag = true;
  SetState(CharacterState::ATTACK);
  if (DataManager* dm = DM()) dm->PetAnimation(FairyType::Healer, FairyAnimationType::Wait);
}

void HeroObject::AnimationPlayRun() {
  PlayAnimation("run", true, kRunSpeed);
  SetState(CharacterState::MOVE);
  m_bMoveAfterAttackFlag = true;
  if (DataManager* dm = DM()) dm->PetAnimation(FairyType::Healer, FairyAnimationType::Running);
}

void HeroObject::Pause(bool flag) {
  if (flag) return;  // the engine's time scale holds everything while paused
  engine::SkeletonAnimation* anim = AnimationObject.get();
  const DataManager* dm = DM();
  if (!anim || !dm) return;
  const std::string name = anim->AnimationName();
  if (name == "run") anim->timeScale = kRunSpeed;
  else if (IsSwing(name)) anim->timeScale = combat::UsableAttackSpeed(m_Stat.AttSpeed()) * dm->GameSpeed * kSwingFactor;
  else if (name == "dead") anim->timeScale = kDeadSpeed;
}

void HeroObject::EquipmentEffect(EquipmentType eType, bool on) {
  auto show = [on](const engine::Handle<engine::GameObject>& glow) {
    if (engine::GameObject* obj = glow.get()) obj->SetActive(on);
  };
  switch (eType) {
    case EquipmentType::Weapon:
      show(SwordEffect1);
      show(SwordEffect2);
      break;
    case EquipmentType::Armor: show(BodyEffect); break;
    case EquipmentType::Shield: show(ShieldEffect); break;
    case EquipmentType::Helmet: show(HeadEffect); break;
    default: break;
  }
}

void HeroObject::SetGaugeBar(engine::GameObject* HpbarObject) {
  HpBar = engine::MakeHandle(HpbarObject);
  GaugeBar = engine::MakeHandle(HpbarObject ? HpbarObject->GetComponent<engine::ui::Slider>() : nullptr);
}

void HeroObject::LateUpdate() {
  combat::ShowHp(GaugeBar.get(), m_Stat);
  if (engine::GameObject* bar = HpBar.get()) {
    engine::Vec3 at = gameObject()->position();
    at.y -= kBarDrop;
    bar->SetLocalPosition(Util::UbpToUsp(at));
  }
}

}  // namespace battle
