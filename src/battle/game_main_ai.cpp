// The automatic player: it lets the next wave and the ready skills start by themselves,
// spends the gold on stats, skills and equipment, claims achievements, and switches between
// automatic heal and automatic attack by the hero's HP.
#include "battle/game_main.h"

#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/time.h"

using namespace DefineEnum;

namespace battle {

namespace {

// True, with the clock restarted, once it has passed its period.
bool Due(float& clock, float period) {
  if (clock <= period) return false;
  clock = 0.f;
  return true;
}

}  // namespace

void GameMain::AIProcess() {
  if (!DM) return;
  AutoNextFlag = true;
  DM->AutoSkillCheckFlag = true;

  const float frame = engine::Time::deltaTime() * DM->GameSpeed;
  AutoUpgradeTickTime += frame;
  AutoAchievementTickTime += frame;
  AutoEquipemntTickTime += frame;
  AutoBonusMissileTime += frame;

  if (Due(AutoUpgradeTickTime, CommonHeader::AIAutoStatUpgradeTime) && !DM->HeroStatAutoUpgrade())
    DM->SkillAutoUpgrade();
  if (Due(AutoAchievementTickTime, CommonHeader::AIAutoAchievementTime)) DM->GetCompleteAchievement(nullptr, false);

  if (const HeroObject* hero = Hero.get(); hero && hero->stat().HPMax() > 0) {
    AIAttackHealHpPercent = static_cast<float>(hero->stat().HP()) / static_cast<float>(hero->stat().HPMax());
    // Heal up from below 90 % until above 99 %, then attack.
    if (AIAttackHealHpPercent < CommonHeader::AIHealMinPercent) {
      AutoHealBuff(true);
      AutoAttackBuff(false);
    } else if (AIAttackHealHpPercent > CommonHeader::AIAttackMaxPercent) {
      AutoHealBuff(false);
      AutoAttackBuff(true);
    }
  }

  if (Due(AutoEquipemntTickTime, CommonHeader::AIAutoEquipmenetUpgradeTime)) DM->EquipmentAutoUpgrade();

  if (CommonHeader::AIBonusMissileFlag && AutoBonusMissileTime > CommonHeader::AIAutoBonusMissileTime &&
      LaunchBonusMissile())
    AutoBonusMissileTime = 0.f;
}

}  // namespace battle
