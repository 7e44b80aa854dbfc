// Timed buffs: the grant with its advertisement step, the countdown per buff, the effects
// and the offer bubble shown to Korean players shortly before a buff ends.
#include <string>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/ui/format.h"

using namespace DefineEnum;

namespace {

constexpr float kOfferShowBelow = 30.f;  // seconds left
constexpr float kOfferHideBelow = 25.f;
constexpr int32_t kSecondsPerHour = 3600;

bool ValidBuff(int32_t type) { return type >= 0 && type < data::kStoreBuffCount; }

// Every buff has its own countdown name, so that a restart replaces the running one.
std::string CountdownName(int32_t type) { return "BuffItemActive" + std::to_string(type); }

std::string TimeLeftText(float seconds) {
  const int32_t total = engine::SaturateCast<int32_t>(seconds);
  if (total >= kSecondsPerHour)
    return engine::ui::Format(CommonHeader::HourTimeFormat, total / kSecondsPerHour, total % kSecondsPerHour / 60,
                              total % 60);
  return engine::ui::Format(CommonHeader::TimeFormat, total / 60, total % 60);
}

}  // namespace

void DataManager::UseBuffItem(StoreBuffType type, int32_t time, bool adFlag) {
  const int32_t t = ToInt(type);
  if (!ValidBuff(t)) return;
  auto& buff = m_vStoreBuffData[t];
  if (!buff) buff = std::make_shared<DefineStruct::StoreBuffData>();
  if (adFlag) {
    int32_t& step = m_vStoreBuffAddData[t];
    const int64_t extra = int64_t{step} * CommonHeader::AddBuffTime[t];
    buff->fTime += static_cast<float>(engine::SaturateAdd(time, extra));
    if (step <= 0) step = 1;
  } else {
    buff->fTime += static_cast<float>(time);
  }
  if (!buff->bUseFlag) {
    buff->bUseFlag = true;
    SwitchBuffEffect(type, true);
    StartBuffCountdown(t);
  } else {
    // The longer run may offer more time again before its new end.
    m_vStoreBuffActiveFlag[t] = false;
  }
}

void DataManager::UseBuffItem() { UseBuffItem(m_eNowBuffType, CommonHeader::AdBuffTime(m_eCountryCode), true); }

void DataManager::BuffItemActiveInitialize() {
  for (int32_t t = 0; t < data::kStoreBuffCount; ++t) {
    const auto& buff = m_vStoreBuffData[t];
    if (!buff || !buff->bUseFlag) continue;
    SwitchBuffEffect(static_cast<StoreBuffType>(t), true);
    StartBuffCountdown(t);
  }
}

void DataManager::StartBuffCountdown(int32_t type) {
  const std::string name = CountdownName(type);
  // A countdown left from the previous battle scene would drain the buff twice as fast.
  StopCoroutine(name);
  StartCoroutine(BuffItemActive(type), name);
}

engine::Routine DataManager::BuffItemActive(int32_t type) {
  if (!ValidBuff(type)) co_return;
  const StoreBuffType buffType = static_cast<StoreBuffType>(type);
  while (true) {
    const auto buff = m_vStoreBuffData[type];
    if (!buff) co_return;
    if (buff->fTime <= 0.f) {
      EndBuff(type);
      co_return;
    }
    // Engine time: paused games (time scale 0) keep their buffs; the game speed does not count.
    buff->fTime -= engine::Time::deltaTime();

    const auto hud = ProgressPorts.hud.lock();
    // The battle scene has gone: the buff stays running in the saved state until the
    // next scene restarts its countdown.
    if (!hud || !hud->SetBuffButtonTimeLabel(buffType, TimeLeftText(buff->fTime))) co_return;

    if (m_eCountryCode == OrvCountryCode::KR) {
      if (buff->fTime < kOfferShowBelow && !m_vStoreBuffActiveFlag[type] && m_bHideFlag) ShowBuffOfferBubble(type);
      if (buff->fTime < kOfferHideBelow) hud->HideBuffAddPopup(buffType);
    }
    co_await engine::NextFrame();
  }
}

void DataManager::ShowBuffOfferBubble(int32_t type) {
  m_vStoreBuffActiveFlag[type] = true;
  const auto hud = ProgressPorts.hud.lock();
  if (!hud) return;
  // The time the next advertisement would add, in whole minutes.
  const int64_t seconds =
      CommonHeader::AdBuffTime(m_eCountryCode) + int64_t{m_vStoreBuffAddData[type]} * CommonHeader::AddBuffTime[type];
  hud->ShowBuffAddPopup(static_cast<StoreBuffType>(type), BuffPopupDepth,
                        engine::ui::Format(buffStringFormat, seconds / 60));
  BuffPopupDepth = engine::SaturateAdd32(BuffPopupDepth, 2);
}

void DataManager::EndBuff(int32_t type) {
  const StoreBuffType buffType = static_cast<StoreBuffType>(type);
  const auto hud = ProgressPorts.hud.lock();
  if (hud) hud->HideBuffAddPopup(buffType);
  m_vStoreBuffActiveFlag[type] = false;
  m_vStoreBuffData[type]->bUseFlag = false;
  m_vStoreBuffData[type]->fTime = 0.f;
  if (hud) hud->SetBuffButtonTimeLabel(buffType, "OFF");
  m_vStoreBuffAddData[type] = 0;
  SwitchBuffEffect(buffType, false);
}

void DataManager::SwitchBuffEffect(StoreBuffType type, bool on) {
  // The gold buff switches nothing: gold income reads its running flag.
  if (type == StoreBuffType::AutoSkill) {
    AutoSkillCheckFlag = on;
    return;
  }
  const auto hud = ProgressPorts.hud.lock();
  if (!hud) return;
  switch (type) {
    case StoreBuffType::AutoSword: hud->AutoAttackBuff(on); break;
    case StoreBuffType::AutoHeal: hud->AutoHealBuff(on); break;
    case StoreBuffType::GameSpeed: hud->AccSpeedBuff(on); break;
    default: break;
  }
}
