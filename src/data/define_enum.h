#pragma once
// The game's shared enumerations. Their numbers are written into the save file and the
// data tables and used as list and array indexes, so every member keeps its value exactly;
// gaps and repeated values are deliberate. A member named Max or MAX counts the real
// members and is never a valid stored value.
//
// All are scoped with a fixed 32-bit underlying type, so any stored int32 converts back
// with static_cast (even an unknown value, which is carried through unchanged).
#include <cstdint>
#include <type_traits>

namespace DefineEnum {

// The stored number of an enumeration value (for indexes and the save file).
template <class E>
constexpr int32_t ToInt(E e) {
  static_assert(std::is_enum_v<E> && sizeof(std::underlying_type_t<E>) == sizeof(int32_t));
  return static_cast<int32_t>(e);
}

// ---- Game flow and battle state ----

enum class GameState : int32_t {
  NONE = 0,
  PLAY = 1,
  INIT = 2,
  END = 3,
  RESTART = 4,
  WINCEREMONY = 5,
  WINCEREMONING = 6,
  LOSECEREMONY = 7,
  WAIT = 8,
  LoadingFadeIn = 9,
  LoadingFadeOut = 10,
  Result = 11,
  MAX = 12
};

enum class GameMode : int32_t { Single = 0, Boss = 1 };

enum class GameResultType : int32_t { NONE = 0, WIN = 1, LOSE = 2, TELEPORT = 3, MAX = 4 };

enum class CharacterState : int32_t {
  NONE = 0,
  ATTACK = 1,
  ATTACKING = 2,
  SWORDATTACK = 3,
  MOVE = 4,
  STOP = 5,
  POSSIBLE = 6,
  IMPOSSIBLE = 7,
  DYING = 8,
  StopAndAttack = 9,
  DIE = 10,
  SHOWCEREMONY = 11,
  STUN = 12,
  POISON = 13,
  MAX = 14
};

enum class MoveMethod : int32_t { TimeBase = 0, PhysicsBase = 1, Max = 2 };

enum class GameTouchType : int32_t { Normal = 0, Push = 1, Limit = 2, Max = 3 };

enum class GameTouchState : int32_t { None = 0, Heal = 1, Attack = 2, Max = 3 };

enum class NextEnum : int32_t { None = 0, GettingPath = 1, Complete = 2, Error = 3, Max = 4 };

// ---- Hero, skills and stats ----

enum class HeroStatType : int32_t {
  Att = 0,
  SwordAtt = 1,
  AttSpeed = 2,
  AttCoolTime = 3,
  Hp = 4,
  Def = 5,
  CtPower = 6,
  CtPercent = 7,
  Dex = 8,
  Heal = 9,
  Max = 10
};

enum class HeroSkillUnlockType : int32_t {
  Att = 0,
  SwordAtt = 1,
  Hp = 2,
  Def = 3,
  Critical = 4,
  Recovery = 5,
  Max = 6
};

enum class SkillType : int32_t {
  AttackUp = 0,
  SuperAttack = 1,
  AttackSpeedUp = 2,
  HeroDefUp = 3,
  CriticalUp = 4,
  CriticalPercentUp = 5,
  AreaOfEffectAttack = 6,
  AreaOfEffectFreeze = 7,
  SwordisAngry = 8,
  GoldUp = 9,
  Max = 10
};

enum class SkillCollTimeType : int32_t {
  None = 0,
  SkillUsing = 1,
  SkillWaiting = 2,
  SkillAllWays = 3,
  End = 4,
  Max = 5
};

enum class SkillUseDataSaveState : int32_t { NotUse = 0, Using = 1, CoolTimeWait = 2, UseWait = 3 };

// ---- Monsters ----

// SmallDevils (-1) and SmallDevil (20) are two different kinds; the table stores the sign.
enum class MonsterType : int32_t {
  SmallDevils = -1,
  Normal = 0,
  LongAttackArc = 1,
  LongAttackStraight = 2,
  GroundUp = 3,
  SkyDown = 4,
  DieWithFriendHeal = 5,
  Poison = 6,
  Stun = 7,
  SwordMissileAbsorb = 8,
  LongAttackYRandom = 9,
  ShowNHide = 10,
  Revival = 11,
  Invinchible = 12,
  Runner = 13,
  SuperAttack = 14,
  Escape = 15,
  AngryMonster = 16,
  EarthQuake = 17,
  SuicideBombing = 18,
  Healer = 19,
  SmallDevil = 20,
  EarthQuakeUpgrade = 21,
  LongAttackSwordLock = 22,
  SwordClear = 23,
  MAX = 24
};

enum class MonsterMissileType : int32_t { Arc = 0, Straight = 1, StraightYRandom = 2, Max = 3 };

// A row above Normal spawns a boss; value - 1 indexes the boss factors.
enum class MonsterStrongType : int32_t { Normal = 0, Good = 1, Better = 2, Best = 3 };

// ---- Economy, equipment, buffs and runes ----

enum class EquipmentType : int32_t { Weapon = 0, Armor = 1, Shield = 2, Helmet = 3, MAX = 4 };

enum class CoinGetType : int32_t { None = 0, Achievement = 1, MagicStone = 2, Store = 3, TreasureBox = 4 };

enum class StoreBuffType : int32_t { AutoSkill = 0, AutoSword = 1, AutoHeal = 2, GameSpeed = 3, Gold = 4, Max = 5 };

// 0 is reserved: no store row has it.
enum class StoreType : int32_t { Buff = 1, Equipment = 2, Gold = 3, Rune = 4, Ticket = 5, Max = 6 };

enum class BuffBuyType : int32_t { Ad = 0, Cash = 1, Max = 2 };

enum class RuneType : int32_t { Speed = 0, Critical = 1, Escape = 2, Attack = 3, Heal = 4, Max = 5 };

// ---- Rewards, achievements and missions ----

enum class AchievementConditionType : int32_t {
  AchievementClear = 0,
  MonsterKill = 1,
  CharacterUpgrade = 2,
  WaveClear = 3,
  SkillUse = 4,
  SkillUpgrade = 5,
  GetTreasureBox = 6,
  TouchHeal = 7,
  DeathAfterLive = 8,
  Death = 9,
  TotalPlayTime = 10,
  GetTotalGold = 11,
  GetItem = 12,
  BuyEquipment = 13,
  BuyMagicStone = 14,
  WatchAD = 15,
  Max = 16
};

enum class AchievementRewardType : int32_t { GOLD = 0, MAGICSTONE = 1, MAX = 2 };

enum class AchievementType : int32_t { Continue = 0, Disposable = 1, Max = 2 };

enum class SpecialMissionType : int32_t {
  TouchAttack = 0,
  TouchHeal = 1,
  WaveClear = 2,
  CharUpgrade = 3,
  Rune = 4,
  EquipMaterial = 5,
  MonsterHunt = 6,
  HeroAttack = 7,
  HeroDamage = 8,
  BossHunt = 9,
  SkillUse = 10,
  Max = 11
};

// No Max member. The rune members follow RuneType order.
enum class SpecialMissionRewardType : int32_t {
  Gold = 0,
  MagicStone = 1,
  EquipWeaponMaterial = 2,
  EquipArmorMaterial = 3,
  EquipShieldMaterial = 4,
  EquipHelmetMaterial = 5,
  BuffAutoSkill = 6,
  BuffAutoSwordAttack = 7,
  BuffAutoHeal = 8,
  BuffGameSpeed2X = 9,
  BuffGold2X = 10,
  RuneS = 11,
  RuneC = 12,
  RuneE = 13,
  RuneA = 14,
  RuneH = 15
};

// No Max member.
enum class PlayRewardType : int32_t {
  Gold = 0,
  MagicStone = 1,
  EquipWeaponMaterial = 2,
  EquipArmorMaterial = 3,
  EquipShieldMaterial = 4,
  EquipHelmet = 5,
  BuffAutoSkill = 6,
  BuffAutoSword = 7,
  BuffAutoHeal = 8,
  BuffGameSpeed = 9,
  BuffGameGold = 10
};

enum class HudleRewardType : int32_t {
  Gold = 0,
  WeaponMaterial = 1,
  ArmorMaterial = 2,
  ShieldMaterial = 3,
  HelmetMaterial = 4,
  MagicStone = 5,
  Max = 6
};

enum class CouponProductType : int32_t {
  MagicStone = 0,
  Gold = 1,
  AutoSkill = 2,
  AutoSwordAttack = 3,
  AutoHeal = 4,
  GameSpeed = 5,
  GoldAcc = 6,
  SwordMaterial = 7,
  ArmorMaterial = 8,
  ShieldMaterial = 9,
  HelmetMaterial = 10,
  Max = 11
};

// ---- Fairies ----

enum class FairyType : int32_t { Healer = 0, Attaker = 1, Max = 2 };

enum class FairyState : int32_t { Open = 0, Use = 1, Purchase = 2, Max = 3 };

// Healer and attacker skills share the numbers 1 to 3 (healer member first); there is no 0.
// A stored skill number means the healer's or the attacker's skill by the fairy's family.
enum class FairyAbilityType : int32_t {
  AddHeal10Percent = 1,
  AddAttack10Percent = 1,
  Revival = 2,
  SwordCritical = 2,
  AutoHeal = 3,
  AutoAttack = 3,
  Max = 4
};

enum class FairyAnimationType : int32_t { Attack = 0, Running = 1, Wait = 2, Dead = 3 };

enum class FairyTipType : int32_t {
  Equipment = 0,
  Story = 1,
  SkillUse = 2,
  Achievement = 3,
  Die1 = 4,
  Die2 = 5,
  AttackLevelUp = 6,
  DefLevelUp = 7,
  HpLevelUp = 8,
  DexLevelUp = 9,
  FairyAttackerLevelUp = 10,
  FairyHealerLevelUp = 11,
  SkillLevelUp = 12,
  StoreVisit = 13,
  TreasureOpen = 14,
  Max = 15
};

// ---- Interface ----

enum class ActiveTabType : int32_t { Story = 0, Character = 1, Skill = 2, Equipment = 3, Store = 4, Achievement = 5 };

enum class GameNewButtonUIType : int32_t {
  STORY = 0,
  CHARACTER = 1,
  SKILL = 2,
  EQUIPMENT = 3,
  ACHIEVEMENT = 4,
  MAX = 5
};

enum class GameCountUIType : int32_t { GOLD = 0, MAGICSTONE = 1, WAVE = 2, MAX = 3 };

enum class ListViewType : int32_t {
  FairyAttacker = 0,
  FairyHealer = 1,
  CharacterStatTab = 2,
  CharacterStatTabGoldCheck = 3,
  SkillGoldCheck = 4,
  SkillUnlockCheck = 5,
  EquipmentAll = 6,
  EquipmentItemRefresh = 7,
  AchievementRefresh = 8,
  AchievementSolo = 9,
  Rune = 10
};

enum class PopupAddType : int32_t { Overlap = 0, Push = 1, PrevDelete = 2, MAX = 3 };

enum class PopupAnimationType : int32_t {
  UpDown = 0,
  Scale1 = 1,
  Scale2 = 2,
  Left = 3,
  Right = 4,
  DownUp = 5,
  Toast = 6,
  BossToast = 7,
  MAX = 8
};

// The first 13 values index the saved tutorial step flags.
enum class TutorialType : int32_t {
  Part1 = 0,
  Part2_1 = 1,
  Part2_2 = 2,
  Part2_3 = 3,
  Part3 = 4,
  Part4 = 5,
  Part5 = 6,
  Part6 = 7,
  Wave1LevelUp = 8,
  Wave2LevelUp = 9,
  Wave3LevelUp = 10,
  Wave4LevelUp = 11,
  Wave5LevelUp = 12,
  Wave6LevelUp = 13,
  NextStage = 14
};

enum class EffectState : int32_t { None = 0, Play = 1, Max = 2 };

// Value 17 is reserved: no popup is created with it.
enum class PopupType : int32_t {
  EquipTextPopup = 0,
  ExitPopup = 1,
  TreasurePopup = 2,
  PreferencesPopup = 3,
  PreferencesPopup2 = 4,
  BuffAdPopup = 5,
  FairyChangePopup = 6,
  StoryPopup = 7,
  ReviewPopup = 8,
  EmailSendPopup = 9,
  PlayRewardPopup = 10,
  GotoStorePopup = 11,
  EquipAdPopup = 12,
  CouponPopup = 13,
  CheetPopup = 14,
  EquipmentMaterialPopup = 15,
  HudleRewardPopup = 16,
  GoldBuyPopup = 18,
  SaveDataPopup = 19,
  AppUpdatePopup = 20,
  ContinuePopup = 21,
  CouponTextPopup = 22,
  BackupLoadPopup = 23,
  LanguagePopup = 24,
  RunePopup = 25,
  RuneBuyPopup = 26,
  ComebackMoneyPopup = 27,
  FairyUpgradePopup = 28,
  BossStagePopup = 29,
  BossResultPopup = 30,
  BannerPopup = 31,
  FreeMagicStonePopup = 32,
  FreeMagicStonePopup2 = 33,
  Max = 34
};

enum class EffectType : int32_t {
  None = 0,
  DamageText = 1,
  MonsterFairyDamageText = 2,
  HeroDamageText = 3,
  HeroCriticalEffect = 4,
  HeroDashEffect = 5,
  HeroCrashEffect = 6,
  ItemGetEffect = 7,
  HeroMissEffect = 8,
  MonsterMissEffect = 9,
  MonsterCriticalEffect = 10,
  MonsterFairyCriticalEffect = 11,
  HealText = 12,
  CriticalText = 13,
  RunDust = 14,
  HealEffect = 15,
  TreeMissileEffect = 16,
  CactusMissileEffect = 17,
  SuccubusMissileEffect = 18,
  SkillAttackUp = 19,
  SkillSuperAttack = 20,
  SkillAttackSpeed = 21,
  SkillDefenceUp = 22,
  SkillCriticalUp = 23,
  SkillCriticalPercentUp = 24,
  SkillAreaOfEffectAttack = 25,
  SkillAreaOfEffectFreeze = 26,
  SkillAngryFairy = 27,
  SkillGoldGetUp = 28,
  HeroRevival = 29,
  MonsterSkill_Heal = 30,
  Poison = 31,
  MonsterShield = 32,
  MonsterRevival = 33,
  MonsterSuperAttack = 34,
  MonstesrSuicideBombing = 35,
  CharacterUpgradeEffect = 36,
  SkillUseButtonEffect = 37,
  EquipmentUpgrade = 38,
  PotionHeroEffect = 39,
  PotionButtonEffect = 40,
  SkillUseComment = 41,
  MonsterInvinchibleEffect = 42,
  MonsterSuperInvinchibleEffect = 43,
  CriticalParticle = 44,
  SkillUseStartEffect = 45,
  FreezeEffect = 46,
  KeyPress = 47,
  LevelUpEffect = 48,
  SkillUpEffect = 49,
  GameClearEffect = 50,
  BonusMissileEffect = 51,
  Max = 52
};

// ---- Language, platform and services ----

enum class OrvCountryCode : int32_t { None = 0, US = 1, FR = 2, ES = 3, KR = 4, JP = 5, CN = 6, TW = 7, MAX = 8 };

// Only OnlineService is served; 1 to 3 are reserved.
enum class SocialType : int32_t { OnlineService = 0 };

enum class CloudDataType : int32_t { SaveData = 0, CSD = 1 };

enum class AdsType : int32_t { None = 0, AdNetwork = 1, VideoAds = 2, Max = 3 };

enum class AdsResultType : int32_t {
  None = 0,
  Success = 1,
  Failed = 2,
  Loading = 3,
  LoadAfterPlay = 4,
  Ready = 5,
  LoadingFailed = 6,
  Play = 7,
  Playing = 8,
  Max = 9
};

// ---- Kept for the file vocabulary; no rule acts on them ----

enum class PopupStyle : int32_t { Ok = 0, OKCancle = 1 };

enum class EquipmentBuyPaymentType : int32_t { None = 0, Gold = 1, MagicStone = 2, MAX = 3 };

enum class EquipGradeType : int32_t { OneStar = 0, TwoStar = 1, ThreeStar = 2, FourStar = 3, FiveStar = 4, Max = 5 };

enum class BackgroundType : int32_t {
  Background1A = 0,
  Background1B = 1,
  Background2A = 2,
  Background2B = 3,
  Background3A = 4,
  Background3B = 5,
  Max = 6
};

enum class LockType : int32_t {
  CharacterTab = 0,
  SkillTab = 1,
  SkillUse = 2,
  EquipmentTab = 3,
  Posion = 4,
  AutoUpgrad = 5,
  AutoEquipment = 6
};

// ---- Member names, where the game builds paths, text keys or log lines from them ----

// "Prefab/Popup/" + this names a popup template. The reserved 17, Max and unknown values
// give "" so a caller never builds a path from garbage.
const char* PopupTypeName(PopupType e);

// "MonsterSkillText_" + this is the text key of a monster kind's special action; "" when unknown.
const char* MonsterTypeName(MonsterType e);

// For the advertising trace line; "" when unknown.
const char* AdsResultTypeName(AdsResultType e);

}  // namespace DefineEnum
