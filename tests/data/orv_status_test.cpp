#include "data/orv_status.h"

#include <gtest/gtest.h>

#include "data/define_struct.h"

using DefineEnum::CharacterState;
using DefineEnum::MoveMethod;

namespace {

void ExpectInitValues(const OrvStatus& s) {
  const double numbers[] = {static_cast<double>(s.HpLevel()),
                            static_cast<double>(s.HP()),
                            static_cast<double>(s.HPMax()),
                            s.MP(),
                            static_cast<double>(s.Coin()),
                            s.CoolTime(),
                            s.NowCoolTime(),
                            static_cast<double>(s.AttLevel()),
                            static_cast<double>(s.Att()),
                            s.SwordEnergyAtt(),
                            s.AttSpeed(),
                            static_cast<double>(s.DefLevel()),
                            s.Def(),
                            s.MoveSpeed(),
                            s.MoveTimeSpeed(),
                            static_cast<double>(s.CriticalLevel()),
                            s.Critical(),
                            s.CriticalPercent(),
                            s.Dex(),
                            static_cast<double>(s.DropItemIndex()),
                            static_cast<double>(s.DropItemCount()),
                            s.DropItemPercent(),
                            static_cast<double>(s.DropGoldMin()),
                            static_cast<double>(s.DropGoldMax()),
                            static_cast<double>(s.RecoveryLevel()),
                            s.Recovery()};
  for (std::size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(numbers[i], 0.0) << "number #" << i;
  EXPECT_FALSE(s.CoolStop());
  EXPECT_FALSE(s.CoolTimeComplete());
  EXPECT_EQ(s.CharacterState(), CharacterState::NONE);
  EXPECT_EQ(s.CharacterMoveMethod(), MoveMethod::TimeBase);
}

TEST(OrvStatus, NewRecordHoldsInitValues) {
  const OrvStatus s;
  ExpectInitValues(s);
  EXPECT_EQ(s.CharacterName(), "");
  EXPECT_EQ(s.MissileName(), "");
  EXPECT_EQ(s.OriginPosition().x, 0.f);
  EXPECT_EQ(s.OriginPosition().y, 0.f);
}

TEST(OrvStatus, SixtyFourBitMembersKeepWideAndNegativeValues) {
  OrvStatus s;
  s.SetHPMax(5'000'000'000);
  s.SetAtt(-5'000'000'000);
  s.SetHP(-1);
  EXPECT_EQ(s.HPMax(), 5'000'000'000);
  EXPECT_EQ(s.Att(), -5'000'000'000);
  EXPECT_EQ(s.HP(), -1);
  s.SetHP(s.HPMax() + 1);  // no clamping
  EXPECT_EQ(s.HP(), 5'000'000'001);
}

TEST(OrvStatus, InitResetsNumbersButKeepsNamesAndPosition) {
  OrvStatus s;
  s.SetHP(10);
  s.SetCoolTime(1.5f);
  s.SetDropGoldMax(7);
  s.SetCoolStop(true);
  s.SetCoolTimeComplete(true);
  s.SetCharacterState(CharacterState::DIE);
  s.SetCharacterMoveMethod(MoveMethod::PhysicsBase);
  s.SetCharacterName("Monster_Slime");
  s.SetMissileName("SlimeBall");
  s.SetOriginPosition({3.f, -2.f});
  s.Init();
  ExpectInitValues(s);
  EXPECT_EQ(s.CharacterName(), "Monster_Slime");
  EXPECT_EQ(s.MissileName(), "SlimeBall");
  EXPECT_EQ(s.OriginPosition().x, 3.f);
  EXPECT_EQ(s.OriginPosition().y, -2.f);
}

TEST(StateRecords, FairyStartsNotBought) {
  // Only the table reader marks the starting fairy as in use.
  EXPECT_EQ(DefineStruct::FairyInfo{}.ePurchaseState, DefineEnum::FairyState::Purchase);
}

}  // namespace
