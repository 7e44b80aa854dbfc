#pragma once
// Between the game-state object and the save record: what a save captures, and how a record
// that was read whole and fits is put back (start-up, cloud, older format).
#include "data/save/save_state_access.h"

class DataManager;

namespace data {

SaveRecord CaptureFrom(const DataManager& dm);

// The sizes of the state's lists that bound the stored ones.
SaveFitLimits FitLimitsOf(const DataManager& dm);

// Only with a record that RecordFits the state. The cloud differences: the magic stones held,
// the advertisement waits and a stored network time are kept, the purchase flag is taken.
void ApplyTo(const SaveRecord& record, DataManager& dm, SaveApplyMode mode);
void ApplyOlderTo(const OlderSaveRecord& older, DataManager& dm, SaveApplyMode mode);

// The game-state object as the save readers see it.
class DataManagerSaveAccess final : public SaveStateAccess {
 public:
  explicit DataManagerSaveAccess(DataManager& dm) : m_dm(dm) {}
  SaveFitLimits FitLimits() const override { return FitLimitsOf(m_dm); }
  void Apply(const SaveRecord& record, SaveApplyMode mode) override { ApplyTo(record, m_dm, mode); }
  void ApplyOlder(const OlderSaveRecord& older, SaveApplyMode mode) override { ApplyOlderTo(older, m_dm, mode); }

 private:
  DataManager& m_dm;
};

}  // namespace data
