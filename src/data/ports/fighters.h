#pragma once
// What the game-state object asks of the hero and of the battle monsters. Both are
// components of the battle scene; the state object lists them by weak reference only.
#include <cstdint>

class OrvStatus;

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
};

}  // namespace data
