#include "data/orv_status.h"

OrvStatus::OrvStatus() { Init(); }

void OrvStatus::Init() {
  m_nHpLevel = 0;
  m_fHP = 0;
  m_fHPMax = 0;
  m_fMP = 0.f;
  m_nCoin = 0;
  m_fCoolTime = 0.f;
  m_fNowCoolTime = 0.f;
  m_nAttLevel = 0;
  m_fAtt = 0;
  m_fSwordEnergyAtt = 0.f;
  m_fAttSpeed = 0.f;
  m_nDefLevel = 0;
  m_fDef = 0.f;
  m_fMoveSpeed = 0.f;
  m_fMoveTimeSpeed = 0.f;
  m_nCriticalLevel = 0;
  m_fCritical = 0.f;
  m_fCriticalPercent = 0.f;
  m_fDex = 0.f;
  m_nDropItemIndex = 0;
  m_nDropItemCount = 0;
  m_fDropItemPercent = 0.f;
  m_fDropGoldMin = 0;
  m_fDropGoldMax = 0;
  m_nRecoveryLevel = 0;
  m_fRecovery = 0.f;
  m_bCoolStop = false;
  m_eCharacterState = DefineEnum::CharacterState::NONE;
  m_bCoolTimeComplete = false;
  m_eCharacterMoveMethod = DefineEnum::MoveMethod::TimeBase;
}
