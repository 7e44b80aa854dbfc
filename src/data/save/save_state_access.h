#pragma once
// What the save readers need of the game state, so that reading and checking a stored
// record stays apart from the game-state object itself.
#include <cstddef>
#include <string>

#include "data/save/older_save_record.h"
#include "data/save/save_record.h"

namespace data {

// Sizes of the state's lists that a stored list may not exceed (they follow the data tables).
struct SaveFitLimits {
  std::size_t vAttackerFairyInfo = 0;
  std::size_t vHealerFairyInfo = 0;
  std::size_t vHudleRewardData = 0;
  std::size_t vOnlineAchievementInfo = 0;
};

// Whether every stored list fits the state it goes to and every stored state number is one
// the rules know; the reason when not.
bool RecordFits(const SaveRecord& record, const SaveFitLimits& limits, std::string* why);

// Which reader restores a record: the start-up load, or a cloud snapshot over the running game.
enum class SaveApplyMode { StartUp, Cloud };

class SaveStateAccess {
 public:
  virtual ~SaveStateAccess() = default;
  virtual SaveFitLimits FitLimits() const = 0;
  // Called only with a record that was read whole and fits; applying cannot fail.
  virtual void Apply(const SaveRecord& record, SaveApplyMode mode) = 0;
  virtual void ApplyOlder(const OlderSaveRecord& older, SaveApplyMode mode) = 0;
};

}  // namespace data
