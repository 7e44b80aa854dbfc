// The save readers: first byte picks the enciphered current copy, its plain record, the older
// format's file, or a cloud snapshot of either format. A record that is read whole must write
// back and read again to the same bytes.
#include <cstdlib>

#include "data/save/old_save_cipher.h"
#include "data/save/save_codec.h"
#include "data/save/save_loader.h"
#include "fuzz_support.h"

namespace {

// Takes what a reader restores, as the game state would, with the game's own list sizes.
class CountingState : public data::SaveStateAccess {
 public:
  data::SaveFitLimits FitLimits() const override { return {5, 7, 1, 45}; }
  void Apply(const data::SaveRecord&, data::SaveApplyMode) override { ++applied; }
  void ApplyOlder(const data::OlderSaveRecord&, data::SaveApplyMode) override { ++applied; }
  int applied = 0;
};

void CheckRoundTrip(const data::SaveRecord& record) {
  const std::optional<std::vector<uint8_t>> bytes = data::Serialize(record);
  if (!bytes) return;  // a record the writer refuses (a text too long) is not written
  // Compared as bytes: a stored float may be a NaN, which equals nothing.
  const std::optional<data::SaveRecord> again = data::Deserialize(*bytes);
  if (!again || data::Serialize(*again) != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  const qbfuzz::Choice c = qbfuzz::Choose(data, size, 5);
  CountingState state;
  switch (c.index) {
    case 0: {
      const data::StagedRead read = data::ReadCurrentFormat(c.rest, state.FitLimits());
      if (read.record) CheckRoundTrip(*read.record);
      break;
    }
    case 1:
      if (const std::optional<data::SaveRecord> record = data::Deserialize(c.rest)) CheckRoundTrip(*record);
      break;
    case 2:
      if (const auto plain = data::DecryptOldSave(c.rest))
        static_cast<void>(data::DeserializeOlder(*plain, data::OlderSaveExtent::File));
      break;
    case 3: data::ReadCloudSnapshot(DefineEnum::CloudDataType::CSD, c.rest, state); break;
    default: data::ReadCloudSnapshot(DefineEnum::CloudDataType::SaveData, c.rest, state); break;
  }
  return 0;
}
