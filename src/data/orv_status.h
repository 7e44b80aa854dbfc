#pragma once
// Stat record of one fighter, the hero or a battle monster. A plain bag of values: each
// property is a getter named like it (HP()) and a setter (SetHP(v)) that store the value
// unchanged, with no checks; the rules that write it decide death, clamping and revival.
// Not saved: a fighter rebuilds it from the player state and the tables.
//
// HP, HPMax and Att are signed 64-bit: hit points may go below zero in arithmetic.
// Backing names keep their historic prefixes even where the type differs (m_fHP is an
// integer, m_fDropGoldMin an int32).
#include <cstdint>
#include <string>
#include <utility>

#include "data/define_enum.h"

class OrvStatus {
 public:
  struct Position {
    float x = 0.f;
    float y = 0.f;
  };

  OrvStatus();

  // Zeroes every number, clears both flags, state NONE and move method TimeBase; the names
  // and the origin position keep what they hold.
  void Init();

  int32_t HpLevel() const { return m_nHpLevel; }
  void SetHpLevel(int32_t v) { m_nHpLevel = v; }
  int64_t HP() const { return m_fHP; }
  void SetHP(int64_t v) { m_fHP = v; }
  int64_t HPMax() const { return m_fHPMax; }
  void SetHPMax(int64_t v) { m_fHPMax = v; }
  float MP() const { return m_fMP; }
  void SetMP(float v) { m_fMP = v; }
  int32_t Coin() const { return m_nCoin; }
  void SetCoin(int32_t v) { m_nCoin = v; }
  float CoolTime() const { return m_fCoolTime; }
  void SetCoolTime(float v) { m_fCoolTime = v; }
  float NowCoolTime() const { return m_fNowCoolTime; }
  void SetNowCoolTime(float v) { m_fNowCoolTime = v; }
  int32_t AttLevel() const { return m_nAttLevel; }
  void SetAttLevel(int32_t v) { m_nAttLevel = v; }
  int64_t Att() const { return m_fAtt; }
  void SetAtt(int64_t v) { m_fAtt = v; }
  float SwordEnergyAtt() const { return m_fSwordEnergyAtt; }
  void SetSwordEnergyAtt(float v) { m_fSwordEnergyAtt = v; }
  float AttSpeed() const { return m_fAttSpeed; }
  void SetAttSpeed(float v) { m_fAttSpeed = v; }
  int32_t DefLevel() const { return m_nDefLevel; }
  void SetDefLevel(int32_t v) { m_nDefLevel = v; }
  float Def() const { return m_fDef; }
  void SetDef(float v) { m_fDef = v; }
  float MoveSpeed() const { return m_fMoveSpeed; }
  void SetMoveSpeed(float v) { m_fMoveSpeed = v; }
  float MoveTimeSpeed() const { return m_fMoveTimeSpeed; }
  void SetMoveTimeSpeed(float v) { m_fMoveTimeSpeed = v; }
  int32_t CriticalLevel() const { return m_nCriticalLevel; }
  void SetCriticalLevel(int32_t v) { m_nCriticalLevel = v; }
  float Critical() const { return m_fCritical; }
  void SetCritical(float v) { m_fCritical = v; }
  float CriticalPercent() const { return m_fCriticalPercent; }
  void SetCriticalPercent(float v) { m_fCriticalPercent = v; }
  float Dex() const { return m_fDex; }
  void SetDex(float v) { m_fDex = v; }
  int32_t DropItemIndex() const { return m_nDropItemIndex; }
  void SetDropItemIndex(int32_t v) { m_nDropItemIndex = v; }
  int32_t DropItemCount() const { return m_nDropItemCount; }
  void SetDropItemCount(int32_t v) { m_nDropItemCount = v; }
  float DropItemPercent() const { return m_fDropItemPercent; }
  void SetDropItemPercent(float v) { m_fDropItemPercent = v; }
  int32_t DropGoldMin() const { return m_fDropGoldMin; }
  void SetDropGoldMin(int32_t v) { m_fDropGoldMin = v; }
  int32_t DropGoldMax() const { return m_fDropGoldMax; }
  void SetDropGoldMax(int32_t v) { m_fDropGoldMax = v; }
  const std::string& CharacterName() const { return m_strCharacterName; }
  void SetCharacterName(std::string v) { m_strCharacterName = std::move(v); }
  const std::string& MissileName() const { return m_MissilePrefabName; }
  void SetMissileName(std::string v) { m_MissilePrefabName = std::move(v); }
  int32_t RecoveryLevel() const { return m_nRecoveryLevel; }
  void SetRecoveryLevel(int32_t v) { m_nRecoveryLevel = v; }
  float Recovery() const { return m_fRecovery; }
  void SetRecovery(float v) { m_fRecovery = v; }
  bool CoolStop() const { return m_bCoolStop; }
  void SetCoolStop(bool v) { m_bCoolStop = v; }
  Position OriginPosition() const { return m_OriginPosition; }
  void SetOriginPosition(Position v) { m_OriginPosition = v; }
  DefineEnum::CharacterState CharacterState() const { return m_eCharacterState; }
  void SetCharacterState(DefineEnum::CharacterState v) { m_eCharacterState = v; }
  bool CoolTimeComplete() const { return m_bCoolTimeComplete; }
  void SetCoolTimeComplete(bool v) { m_bCoolTimeComplete = v; }
  DefineEnum::MoveMethod CharacterMoveMethod() const { return m_eCharacterMoveMethod; }
  void SetCharacterMoveMethod(DefineEnum::MoveMethod v) { m_eCharacterMoveMethod = v; }

 private:
  // Every member but the names and the position is set by Init, which the constructor calls.
  int32_t m_nHpLevel;
  int64_t m_fHP;
  int64_t m_fHPMax;
  float m_fMP;
  int32_t m_nCoin;
  float m_fCoolTime;
  float m_fNowCoolTime;
  int32_t m_nAttLevel;
  int64_t m_fAtt;
  float m_fSwordEnergyAtt;
  float m_fAttSpeed;
  int32_t m_nDefLevel;
  float m_fDef;
  float m_fMoveSpeed;
  float m_fMoveTimeSpeed;
  int32_t m_nCriticalLevel;
  float m_fCritical;
  float m_fCriticalPercent;
  float m_fDex;
  int32_t m_nDropItemIndex;
  int32_t m_nDropItemCount;
  float m_fDropItemPercent;
  int32_t m_fDropGoldMin;
  int32_t m_fDropGoldMax;
  std::string m_strCharacterName;
  std::string m_MissilePrefabName;
  int32_t m_nRecoveryLevel;
  float m_fRecovery;
  bool m_bCoolStop;
  Position m_OriginPosition;
  DefineEnum::CharacterState m_eCharacterState;
  bool m_bCoolTimeComplete;
  DefineEnum::MoveMethod m_eCharacterMoveMethod;
};
