// Rules of the tiers, currencies, new-marks, achievements, upgrades, runes, stories and
// pools that the resets call. Until those rules are in, they answer "nothing possible"
// and change nothing beyond what is written here.
#include "data/data_manager.h"

using namespace DefineEnum;

void DataManager::NextLevelMonsterStatDataSetting() {
  // Generates the monster rows of the tiers above the first for the furthest wave.
}

void DataManager::SetNewButtonActive(GameNewButtonUIType /*type*/, bool /*flag*/) {
  // Hides the tab's mark and shows it with the flag once that tab is open.
}

bool DataManager::GetIsPossibleAchievementReward() const { return false; }

bool DataManager::isUpgradePossible() const { return false; }

bool DataManager::isPossibleRuneLevelup(RuneType /*type*/) const { return false; }

bool DataManager::isSkillUpgradePossible() const { return false; }

bool DataManager::isEquipUpgradePossible() const { return false; }

bool DataManager::isStoryPossible() const { return false; }

void DataManager::MakePools() {
  // The pools are filled from the template cache under the battle controller's layers;
  // until then they only start again empty, with every ring index at 0.
  vBonusMissileStorage.clear();
  vSwordMissile.clear();
  vCoinStorage.clear();
  vBonusCoinStorage.clear();
  vUICoinStorage.clear();
  BonusMissileNowIndex = SwordMissileNowIndex = 0;
  CoinNowIndex = BonusCoinNowIndex = UICoinNowIndex = 0;
}
