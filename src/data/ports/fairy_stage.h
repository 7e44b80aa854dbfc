#pragma once
// What the fairy rules ask of the battle scene: the two pets beside the hero, with their
// skeleton animations and decorations, and the automatic heal and attack that some fairies
// keep switched on.
#include "data/define_enum.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace data {

class IFairyStage {
 public:
  virtual ~IFairyStage() = default;

  // The pet's skeleton animation of a fairy kind (AttackerFairyAnimation, HealerFairyAnimation).
  virtual engine::Handle<engine::SkeletonAnimation> FairyAnimation(DefineEnum::FairyType type) = 0;
  // The decoration behind the pet (AttackerBackgroundEffect, HealerBackgroundEffect).
  virtual engine::Handle<engine::GameObject> FairyBackgroundEffect(DefineEnum::FairyType type) = 0;
  virtual void AutoHealBuff(bool flag) = 0;
  virtual void AutoAttackBuff(bool flag) = 0;
};

}  // namespace data
