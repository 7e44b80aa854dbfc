#pragma once
// Services that combat and drops use besides the battle controller: the battle's effect
// manager, the sound player, the on-screen test of the design-space helpers and the
// templates of the drops. Each is set when its owner comes up; calls are skipped while it
// is absent.
#include <cstdint>
#include <memory>
#include <string>

#include "data/define_enum.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace data {

class IHudEffects {
 public:
  virtual ~IHudEffects() = default;

  // A floating number or text over `parent`.
  virtual void HudEffect(DefineEnum::EffectType type, engine::GameObject* parent, int32_t value, bool critical) = 0;
  // An effect attached to `parent` that follows `Target` (callers pass one object twice).
  virtual void PlayEffect(DefineEnum::EffectType /*type*/, engine::GameObject* /*parent*/,
                          engine::GameObject* /*Target*/) {}
  // An effect placed at a local position of the battle layer.
  virtual void PlayEffect(DefineEnum::EffectType /*type*/, engine::Vec3 /*Target*/) {}
  // The freeze mark over the monster `parent`, following it; the monster keeps the mark
  // and may destroy it early. Null when nothing was shown.
  virtual engine::GameObject* PlayEffects(DefineEnum::EffectType /*type*/, engine::GameObject* /*parent*/) {
    return nullptr;
  }
  // A monster's skill words (the text of a text key) over `parent`.
  virtual void SkillUseTextEffect(DefineEnum::EffectType /*type*/, engine::GameObject* /*parent*/,
                                  const std::string& /*text*/, bool /*Critical*/) {}
};

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;

  // Plays the sound of that number.
  virtual void PlaySound(int32_t sound, bool loop, float volume, float pitch) = 0;
};

class IScreenTest {
 public:
  virtual ~IScreenTest() = default;

  // The object's 2D box lies on the screen.
  virtual bool isObjectInScreen(const engine::GameObject* object) const = 0;
};

// Templates of the drops that are made one by one.
enum class PickUpTemplate : int32_t {
  WeaponMaterial = 0,
  ArmorMaterial = 1,
  ShieldMaterial = 2,
  HelmetMaterial = 3,
  SpeedRune = 4,
  CriticalRune = 5,
  EscapeRune = 6,
  AttackRune = 7,
  HealRune = 8,
  Ticket = 9
};

class IPickUpTemplates {
 public:
  virtual ~IPickUpTemplates() = default;

  // The loaded template, or null when it is missing.
  virtual const engine::GameObject* PickUpObject(PickUpTemplate kind) const = 0;
};

struct BattlePorts {
  std::weak_ptr<IHudEffects> effects;
  std::weak_ptr<ISoundPlayer> sound;
  std::weak_ptr<IScreenTest> screen;
  std::weak_ptr<IPickUpTemplates> pickUps;
};

}  // namespace data
