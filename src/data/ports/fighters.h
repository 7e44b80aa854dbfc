#pragma once
// What the game-state object asks of the hero and of the battle monsters. Both are
// components of the battle scene; the state object lists them by weak reference only.
#include <cstdint>
#include <memory>

class OrvStatus;

namespace DefineStruct {
struct MonsterStat;
}

namespace engine {
class GameObject;
}

namespace data {

class IHero {
 public:
  virtual ~IHero() = default;

  // Plays the looped run animation and sets the hero's state to MOVE.
  virtual void AnimationPlayRun() = 0;
  // true: the game is pausing (nothing to do); false: the current animation takes its
  // speed again from the stats and the game speed.
  virtual void Pause(bool flag) = 0;
  virtual OrvStatus& Stat() = 0;
  // The hero's node, over which its floating texts are shown.
  virtual engine::GameObject* HeroTransform() = 0;

  // What the monsters read and do to the hero.
  // Walking (alive, in MOVE).
  virtual bool isMoving() const = 0;
  // The one-punch dash of the first blow after a walk is running.
  virtual bool OnePunchRunningFlag() const = 0;
  // Set by a walk, cleared once the first blow has landed.
  virtual bool isFirstAttack() const = 0;
  virtual void SetHeroStun() = 0;
  virtual void SetHeroPoison() = 0;
};

// The battlefield scrolls (scenery, drops, monsters' extra walk) while the hero runs, or while
// its first blow after a run kills at once.
inline bool HeroRuns(const IHero* hero) { return hero && (hero->isMoving() || hero->OnePunchRunningFlag()); }

// Depths of the six widgets of a monster's HP gauge (any of them may be absent).
struct MonsterGaugeDepths {
  int foreground = 0;
  int background = 0;
  int bossSprite = 0;
  int crazySprite = 0;
  int gaugeLabel = 0;
  int attackLabel = 0;
};

class IMonster {
 public:
  virtual ~IMonster() = default;

  virtual int32_t UnitCreateNumber() const = 0;
  // As IHero::Pause.
  virtual void Pause(bool flag) = 0;
  // Destroys the monster with its gauge, effects and missiles. The caller empties the lists.
  virtual void DeleteObject() = 0;
  virtual OrvStatus& Stat() = 0;

  // Set at the monster's first contact with the hero.
  virtual bool isTrigger() const = 0;
  // The monster's own node; its local x ranks monsters by nearness to the hero.
  virtual engine::GameObject* Monstertransform() const = 0;

  // The monster takes a hit and applies dodge, defence, death and its kind's reactions:
  // a hero melee blow, a sword-energy shot or bonus missile, and the area-attack skill.
  virtual void DamageMonster(float damage, bool critical, bool oneShot, bool fairyCritical) = 0;
  virtual void MissileDamageMonster(float damage, bool critical, bool bonusMissile) = 0;
  virtual void AllAttackDamageMonster(float damage) = 0;
  // The freeze skill's hit.
  virtual void Freeze() = 0;
  // The kind's extra effect on the hero after a melee blow that left it alive (stun, poison).
  virtual void SkillAttack() = 0;
  // Stops the monster, remembering the state to return to.
  virtual void MonsterStop() = 0;
  virtual void SetGaugeDepths(const MonsterGaugeDepths& depths) = 0;

  // The spawner's set-up, in this order: the creation number, the boss flag, the rage
  // roll, the HP bar, then the table row (which also places the monster on a lane).
  virtual void SetUnitCreateNumber(int32_t number) = 0;
  virtual void SetBossMonsterFlag(bool boss) = 0;
  virtual void CrazySetting() = 0;
  virtual void SetGaugeBar(engine::GameObject* HpbarObject, int32_t WaveDataCount, int32_t MonsterCount) = 0;
  virtual void SetUpStat(const DefineStruct::MonsterStat& row) = 0;
  // The two boss marks, for the boss of a boss stage (which has no HP bar to carry them).
  virtual void BossSpriteOn() = 0;
  // A revival of the hero: the monster takes up the fight again from its start state.
  virtual void RevivalStateReset() = 0;
  // The developer panel's gauge switch: the HP bar's HP and attack numbers shown or not.
  virtual void GaugeOnOff(bool flag) { (void)flag; }
};

}  // namespace data
