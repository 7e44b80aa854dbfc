// The enumeration numbers are a file format (save file and tables), so they are pinned here.
#include "data/define_enum.h"

#include <gtest/gtest.h>

#include <string>

using namespace DefineEnum;

namespace {

struct Pin {
  const char* name;
  int32_t actual;
  int32_t stored;
};

TEST(DefineEnum, StoredValuesKeepTheirNumbers) {
  const Pin pins[] = {
      {"GameState::Result", ToInt(GameState::Result), 11},
      {"GameState::MAX", ToInt(GameState::MAX), 12},
      {"GameResultType::TELEPORT", ToInt(GameResultType::TELEPORT), 3},
      {"CharacterState::StopAndAttack", ToInt(CharacterState::StopAndAttack), 9},
      {"CharacterState::POISON", ToInt(CharacterState::POISON), 13},
      {"GameTouchType::Push", ToInt(GameTouchType::Push), 1},
      {"NextEnum::Complete", ToInt(NextEnum::Complete), 2},
      {"HeroStatType::Heal", ToInt(HeroStatType::Heal), 9},
      {"HeroSkillUnlockType::Recovery", ToInt(HeroSkillUnlockType::Recovery), 5},
      {"SkillType::GoldUp", ToInt(SkillType::GoldUp), 9},
      {"SkillUseDataSaveState::UseWait", ToInt(SkillUseDataSaveState::UseWait), 3},
      // Two different kinds, one negative.
      {"MonsterType::SmallDevils", ToInt(MonsterType::SmallDevils), -1},
      {"MonsterType::SmallDevil", ToInt(MonsterType::SmallDevil), 20},
      {"MonsterType::SwordClear", ToInt(MonsterType::SwordClear), 23},
      {"MonsterStrongType::Best", ToInt(MonsterStrongType::Best), 3},
      {"EquipmentType::Helmet", ToInt(EquipmentType::Helmet), 3},
      {"CoinGetType::TreasureBox", ToInt(CoinGetType::TreasureBox), 4},
      {"StoreBuffType::Gold", ToInt(StoreBuffType::Gold), 4},
      // 0 is reserved.
      {"StoreType::Buff", ToInt(StoreType::Buff), 1},
      {"StoreType::Ticket", ToInt(StoreType::Ticket), 5},
      {"RuneType::Heal", ToInt(RuneType::Heal), 4},
      {"AchievementConditionType::GetTotalGold", ToInt(AchievementConditionType::GetTotalGold), 11},
      {"AchievementConditionType::WatchAD", ToInt(AchievementConditionType::WatchAD), 15},
      {"SpecialMissionType::SkillUse", ToInt(SpecialMissionType::SkillUse), 10},
      {"SpecialMissionRewardType::RuneH", ToInt(SpecialMissionRewardType::RuneH), 15},
      {"PlayRewardType::BuffGameGold", ToInt(PlayRewardType::BuffGameGold), 10},
      {"HudleRewardType::MagicStone", ToInt(HudleRewardType::MagicStone), 5},
      {"CouponProductType::HelmetMaterial", ToInt(CouponProductType::HelmetMaterial), 10},
      {"FairyType::Attaker", ToInt(FairyType::Attaker), 1},
      {"FairyState::Purchase", ToInt(FairyState::Purchase), 2},
      // Healer and attacker skills share 1 to 3.
      {"FairyAbilityType::AddHeal10Percent", ToInt(FairyAbilityType::AddHeal10Percent), 1},
      {"FairyAbilityType::AddAttack10Percent", ToInt(FairyAbilityType::AddAttack10Percent), 1},
      {"FairyAbilityType::SwordCritical", ToInt(FairyAbilityType::SwordCritical), 2},
      {"FairyAbilityType::AutoAttack", ToInt(FairyAbilityType::AutoAttack), 3},
      {"FairyAbilityType::Max", ToInt(FairyAbilityType::Max), 4},
      {"FairyTipType::TreasureOpen", ToInt(FairyTipType::TreasureOpen), 14},
      {"ActiveTabType::Achievement", ToInt(ActiveTabType::Achievement), 5},
      {"GameNewButtonUIType::ACHIEVEMENT", ToInt(GameNewButtonUIType::ACHIEVEMENT), 4},
      {"ListViewType::Rune", ToInt(ListViewType::Rune), 10},
      {"PopupAddType::PrevDelete", ToInt(PopupAddType::PrevDelete), 2},
      {"PopupAnimationType::BossToast", ToInt(PopupAnimationType::BossToast), 7},
      {"TutorialType::Wave6LevelUp", ToInt(TutorialType::Wave6LevelUp), 13},
      {"TutorialType::NextStage", ToInt(TutorialType::NextStage), 14},
      // 17 is reserved.
      {"PopupType::HudleRewardPopup", ToInt(PopupType::HudleRewardPopup), 16},
      {"PopupType::GoldBuyPopup", ToInt(PopupType::GoldBuyPopup), 18},
      {"PopupType::FreeMagicStonePopup2", ToInt(PopupType::FreeMagicStonePopup2), 33},
      {"PopupType::Max", ToInt(PopupType::Max), 34},
      {"EffectType::MonsterSkill_Heal", ToInt(EffectType::MonsterSkill_Heal), 30},
      {"EffectType::BonusMissileEffect", ToInt(EffectType::BonusMissileEffect), 51},
      {"OrvCountryCode::KR", ToInt(OrvCountryCode::KR), 4},
      {"OrvCountryCode::TW", ToInt(OrvCountryCode::TW), 7},
      {"CloudDataType::CSD", ToInt(CloudDataType::CSD), 1},
      {"AdsResultType::Playing", ToInt(AdsResultType::Playing), 8},
  };
  for (const Pin& p : pins) EXPECT_EQ(p.actual, p.stored) << p.name;
}

TEST(DefineEnum, UnknownStoredValueSurvivesARoundTrip) {
  // A save or row may carry a reserved number; it must be written back unchanged.
  EXPECT_EQ(ToInt(static_cast<PopupType>(17)), 17);
  EXPECT_EQ(ToInt(static_cast<StoreType>(0)), 0);
  EXPECT_EQ(ToInt(static_cast<SocialType>(3)), 3);
}

TEST(DefineEnum, MemberNames) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {PopupTypeName(PopupType::EquipTextPopup), "EquipTextPopup"},
      {PopupTypeName(PopupType::HudleRewardPopup), "HudleRewardPopup"},
      {PopupTypeName(static_cast<PopupType>(17)), ""},
      {PopupTypeName(PopupType::GoldBuyPopup), "GoldBuyPopup"},
      {PopupTypeName(PopupType::FreeMagicStonePopup2), "FreeMagicStonePopup2"},
      {PopupTypeName(PopupType::Max), ""},
      {PopupTypeName(static_cast<PopupType>(-1)), ""},
      {MonsterTypeName(MonsterType::SmallDevils), "SmallDevils"},
      {MonsterTypeName(MonsterType::Normal), "Normal"},
      {MonsterTypeName(MonsterType::SmallDevil), "SmallDevil"},
      {MonsterTypeName(MonsterType::SwordClear), "SwordClear"},
      {MonsterTypeName(MonsterType::MAX), ""},
      {MonsterTypeName(static_cast<MonsterType>(-2)), ""},
      {AdsResultTypeName(AdsResultType::None), "None"},
      {AdsResultTypeName(AdsResultType::Playing), "Playing"},
      {AdsResultTypeName(AdsResultType::Max), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
