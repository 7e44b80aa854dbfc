// The entry ceremonies of the GroundUp and SkyDown kinds: the monster grows out of the
// ground or drops from above before it fights like a melee monster.
#include "data/data_manager.h"
#include "engine/core/time.h"
#include "framework/combat/combat_terms.h"
#include "framework/util/util.h"
#include "monsters/monster_object.h"

using DefineEnum::CharacterState;
using DefineEnum::MonsterType;

namespace {

constexpr float kCeremonyTime = 0.8f;  // seconds of game time
constexpr float kSkyDownEndDesignY = 700.f;

}  // namespace

const MonsterObject::StepRules MonsterObject::kCeremonyRules{
    &MonsterObject::AttackStep, &MonsterObject::WalkStep, false, true, false, nullptr, nullptr};

engine::Routine MonsterObject::GroundUpAttackMonster() { return CeremonyMonster(); }

engine::Routine MonsterObject::SkyDownAttackMonster() { return CeremonyMonster(); }

engine::Routine MonsterObject::CeremonyMonster() {
  while (true) {
    if (State() == CharacterState::SHOWCEREMONY) {
      StartEntryMotion();
      // The wait counts game time, so it stands still while paused and never divides by
      // a speed of 0.
      float waited = 0.f;
      while (waited < kCeremonyTime) {
        co_await engine::NextFrame();
        waited += GameFrame();
      }
      EndCeremony();
    } else {
      SharedStep(kCeremonyRules);
    }
    co_await engine::NextFrame();
  }
}

void MonsterObject::StartEntryMotion() {
  const DataManager* dm = DM();
  Util* util = Util::instance();
  const float speed = dm ? dm->GameSpeed : 0.f;
  // The motion runs on real time; begun while the game stands it takes its time at speed 1.
  const float motionTime = speed > 0.f ? kCeremonyTime / speed : kCeremonyTime;
  engine::GameObject* self = gameObject();
  if (util) {
    if (m_eMonsterType == MonsterType::GroundUp) {
      const engine::Vec3 scale = self->localScale();
      StartCoroutine(util->ScaleToScale(self, {scale.x, scale.y}, {scale.x, scaleY}, motionTime), "ScaleToScale");
    } else {
      const engine::Vec3 at = self->localPosition();
      StartCoroutine(
          util->MoveToPosition(self, {at.x, at.y}, {at.x, util->getResolutionY(kSkyDownEndDesignY)}, motionTime),
          "MoveToPosition");
    }
  }
}

void MonsterObject::EndCeremony() {
  // Only a monster still in its ceremony walks on now: one stopped meanwhile resumes in
  // MOVE later, one killed meanwhile goes on dying.
  if (State() == CharacterState::SHOWCEREMONY) SetState(CharacterState::MOVE);
  else if (!combat::Dying(State()) && BackupStat == CharacterState::SHOWCEREMONY) BackupStat = CharacterState::MOVE;
}
