#pragma once
// The developers' shortcuts of the battle screen, asked by the developer panel. They exist
// only while the installation setting "developer.enabled" is 1 (off by default): the battle
// hands its tools in then and only then, and the panel refuses to work without the setting.
#include "engine/core/config.h"

namespace data {

inline bool DeveloperModeEnabled() { return engine::Config::GetNumber("developer.enabled", 0) == 1; }

class IDeveloperTools {
 public:
  virtual ~IDeveloperTools() = default;

  // Resets the skill buttons, blocks saving and restarts the game at "Logo".
  virtual void GameInitButton() = 0;
  // 50,000,000 gold through the battle's gold bonuses.
  virtual void GameMoney1000Button() = 0;
  // 1000 magic stones, counted as bought.
  virtual void GameWaveResetButton() = 0;
  // Switches the automatic use of ready skills, the automatic player and the (unread)
  // automatic stat upgrade.
  virtual void AutoSkillCheck() = 0;
  virtual void AutoAchievementCheck() = 0;
  virtual void AutoStatUpgradeCheck() = 0;
};

}  // namespace data
