#pragma once
// The effect manager's templates, in load order, with their resource paths.
#include <array>
#include <cstdint>

namespace effects {

enum class EffectTemplate : int32_t {
  GameDamageTextObject, BonusMissileDamageTextObject, HeroDamageTextObject, HeroCriticalTextObject,
  HeroDashTextObject, HeroCrashTextObject, HeroMissEffect, MonsterMissEffect, MonsterCriticalEffect,
  GameCriticalParticle, TreeMissileEffect, CactusMissileEffect, SuccubusMissileEffect, SkillAttackUp,
  SkillSuperAttack, SkillAttackSpeed, SkillDefenceUp, SkillCriticalUp, SkillCriticalPercentUp,
  SkillAreaOfEffectAttack, SkillAngryFairy, SkillGoldGetUp, HeroRevival, HealEffect, MonsterSkillHealEffect,
  PosionEffect, MonsterShield, MonsterRevival, MonsterSuperAttack, MonstesrSuicideBombing,
  CharacterUpgradeEffect, SkillUseButtonEffect, EquipmentUpgrade, PotionHeroEffect, PotionButtonEffect,
  MonsterInvinchibleEffect, FairyCriticalHudEffect, CriticalParticle, SkillUseStartEffect, FreezeEffect,
  ItemGetEffect, KeyPressEffect, LevelUpEffect, LevelUpEffect2, GameClearEffect, BonusMissileEffect,
  Count
};

inline constexpr std::array<const char*, static_cast<size_t>(EffectTemplate::Count)> kEffectTemplatePaths = {
    "Prefab/Effect/HudEffect",
    "Prefab/Effect/BonusMissileHudEffect",
    "Prefab/Effect/HeroHudEffect",
    "Prefab/Effect/HeroCriticalEffect",
    "Prefab/Effect/HeroDashEffect",
    "Prefab/Effect/HeroCrashEffect",
    "Prefab/Effect/HeroMissEffect",
    "Prefab/Effect/MonsterMissEffect",
    "Prefab/Effect/MonsterCriticalEffect",
    "Prefab/Effect/CriticalEffectParticle",
    "Prefab/Effect/MissileEffect/TreeMissileEffect",
    "Prefab/Effect/MissileEffect/CactusMissileEffect",
    "Prefab/Effect/MissileEffect/SuccubusMissileEffect",
    "Prefab/Effect/SkillEffect/AttackUp",
    "Prefab/Effect/SkillEffect/SuperAttack",
    "Prefab/Effect/SkillEffect/AttackSpeed",
    "Prefab/Effect/SkillEffect/DefenceUp",
    "Prefab/Effect/SkillEffect/CriticalUp",
    "Prefab/Effect/SkillEffect/CriticalPercentUp",
    "Prefab/Effect/SkillEffect/AreaOfEffectAttack",
    "Prefab/Effect/SkillEffect/AngryFairy",
    "Prefab/Effect/SkillEffect/GoldGetUp",
    "Prefab/Effect/HeroRevival",
    "Prefab/Effect/HealEffect",
    "Prefab/Effect/MonsterHealEffect",
    "Prefab/Effect/PoisonEffect",
    "Prefab/Effect/MonsterShield",
    "Prefab/Effect/MonsterRevival",
    "Prefab/Effect/MonsterSuperAttack",
    "Prefab/Effect/MonstesrSuicideBombing",
    "Prefab/Effect/CharacterUpgradeEffect",
    "Prefab/Effect/SkillUseButtonEffect",
    "Prefab/Effect/EquipmentUpgrade",
    "Prefab/Effect/PotionHeroEffect",
    "Prefab/Effect/PotionButtonEffect",
    "Prefab/Effect/MonsterInvinchibleEffect",
    "Prefab/Effect/FairyCriticalHudEffect",
    "Prefab/Effect/CriticalParticle",
    "Prefab/Effect/SkillUseStartEffect",
    "Prefab/Effect/FreezeEffect",
    "Prefab/Effect/ItemGetEffect",
    "Prefab/Effect/KeyPress",
    "Prefab/Effect/LevelUpEffect",
    "Prefab/Effect/HeroLevelUp",
    "Prefab/Effect/WaveClearEffect",
    "Prefab/Effect/BonusMissileEffect",
};

inline constexpr const char* kRunDustPath = "Prefab/Effect/RunDust";
inline constexpr const char* kParticleEffectObjectPath = "Prefab/Object/ParticleEffectObject";
inline constexpr const char* kTextPanelName = "DamageEffectPanel";
inline constexpr const char* kParticleParentName = "ParticleParent";

}  // namespace effects
