// The monster's life around its states: creation, the start of its kind's routine, the
// game-state object's lists, pause, and its end by the wave reset.
#include "monsters/monster_object.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/label.h"
#include "framework/combat/combat_terms.h"
#include "framework/util/util.h"
#include "monsters/monster_kinds.h"

using DefineEnum::CharacterState;

void MonsterObject::Awake() {
  RunAnimationSpeed = 1.f;
  fFreezeMoveSpeedAnimationBackup = 1.f;
  m_Stat = OrvStatus();
  SetState(CharacterState::MOVE);
  // The battle keeps coins from colliding with monsters by this layer.
  gameObject()->SetLayer(engine::Layers::NameToLayer("Monster"));
  if (!AnimationObject) AnimationObject = engine::MakeHandle(GetComponent<engine::SkeletonAnimation>());
  m_BoxCollider = engine::MakeHandle(GetComponent<engine::Collider2D>());
  MissileList.clear();
  if (engine::SkeletonAnimation* anim = AnimationObject.get()) {
    std::weak_ptr<engine::Component> self = weak_from_this();
    m_nCompleteListener = anim->state().Complete.Add([self](const engine::TrackEntry& entry) {
      if (auto me = std::static_pointer_cast<MonsterObject>(self.lock())) me->CompleteListener(entry);
    });
  }
}

void MonsterObject::Start() { StartCoroutine((this->*HooksOf(m_eMonsterType).routine)(), KindRoutineName()); }

monster_kind::Routine MonsterObject::KindRoutine() const {
  // A kind the tables do not know fights with the melee routine.
  const auto routine = monster_kind::RoutineOf(m_eMonsterType);
  return routine == monster_kind::Routine::None ? monster_kind::Routine::NormalAttackMonster : routine;
}

std::string MonsterObject::KindRoutineName() const { return std::string(monster_kind::RoutineName(KindRoutine())); }

void MonsterObject::OnDestroy() {
  if (engine::SkeletonAnimation* anim = AnimationObject.get()) anim->state().Complete.Remove(m_nCompleteListener);
}

void MonsterObject::RemapReferences(const engine::CloneMap& map) {
  // A copy made from a live monster points at its own skeleton and label; the bar, marks,
  // effects and missiles belong to the original and are not carried over.
  auto remapObject = [&map](const engine::GameObject* original) -> engine::GameObject* {
    const auto it = map.find(original);
    return it == map.end() ? nullptr : it->second;
  };
  if (auto* anim = AnimationObject.get()) {
    engine::GameObject* clone = remapObject(anim->gameObject());
    AnimationObject = engine::MakeHandle(clone ? clone->GetComponent<engine::SkeletonAnimation>() : nullptr);
  }
  if (auto* label = MonsterIndexLabel.get()) {
    engine::GameObject* clone = remapObject(label->gameObject());
    MonsterIndexLabel = engine::MakeHandle(clone ? clone->GetComponent<engine::ui::Label>() : nullptr);
  }
  HpBar.reset();
  GaugeBar.reset();
  GaugeBakcground.reset();
  GaugeForground.reset();
  GaugeLabel.reset();
  AttackLabel.reset();
  BossSpriteObject.reset();
  CrazySpriteObject.reset();
  BossEffect1.reset();
  BossEffect2.reset();
  FreezeEffectObject.reset();
  MissileList.clear();
}

DataManager* MonsterObject::DM() const { return DataManager::instance(); }

float MonsterObject::GameFrame() const {
  const DataManager* dm = DM();
  return engine::Time::deltaTime() * (dm ? dm->GameSpeed : 0.f);
}

data::IHero* MonsterObject::Hero() const {
  const DataManager* dm = DM();
  if (!dm || dm->HeroManager.empty()) return nullptr;
  return dm->HeroManager.front().lock().get();
}

engine::GameObject* MonsterObject::HeroNode() const {
  data::IHero* hero = Hero();
  return hero ? hero->HeroTransform() : nullptr;
}

bool MonsterObject::HeroRuns() const { return data::HeroRuns(Hero()); }

std::shared_ptr<data::IMonster> MonsterObject::SharedMonster() {
  return std::static_pointer_cast<MonsterObject>(shared_from_this());
}

void MonsterObject::PlayAnimation(const char* name, bool loop, float timeScale) {
  Util::PlaySkeletonAnimation(AnimationObject.get(), name, loop, timeScale);
}

void MonsterObject::LeaveMonsterLists() {
  DataManager* dm = DM();
  if (!dm) return;
  const data::IMonster* self = this;
  auto isSelf = [self](const std::weak_ptr<data::IMonster>& entry) { return entry.lock().get() == self; };
  std::erase_if(dm->MonsterManager, isSelf);
  std::erase_if(dm->MonsterAttackList, isSelf);
}

void MonsterObject::DestroyParts(bool bar) {
  auto destroy = [](engine::Handle<engine::GameObject>& part) {
    if (engine::GameObject* obj = part.get()) engine::GameObject::Destroy(obj);
    part.reset();
  };
  if (bar) destroy(HpBar);
  destroy(BossEffect1);
  destroy(BossEffect2);
  destroy(FreezeEffectObject);
  for (auto& missile : MissileList) destroy(missile);
  MissileList.clear();
}

void MonsterObject::DeleteObject() {
  DestroyParts(true);
  engine::GameObject::Destroy(gameObject());
}

void MonsterObject::Pause(bool flag) {
  if (flag) return;  // the engine's time scale holds everything while paused
  engine::SkeletonAnimation* anim = AnimationObject.get();
  const DataManager* dm = DM();
  if (!anim || !dm) return;
  const std::string name = anim->AnimationName();
  if (name == "walking") anim->timeScale = RunAnimationSpeed * dm->GameSpeed * fFreezeMoveSpeedAnimationBackup;
  else if (name == "attack") anim->timeScale = m_Stat.AttSpeed() * dm->GameSpeed * fFreezeMoveSpeedAnimationBackup;
  else if (name == "dead") anim->timeScale = 3.f;
}
