// One save (serialize, encipher, write, replace) and one start-up load of a well-progressed
// record, with flushing to storage off so the numbers are the game's own work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "data/save/save_codec.h"
#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "engine/core/files.h"

namespace {

// A record as a long game leaves it: every table-sized list at a table's length.
data::SaveRecord LongPlayedRecord() {
  data::SaveRecord r;
  r.m_nGold = 123'456'789'012;
  r.m_nNowWave = r.m_nLastPlayWave = 2345;
  r.UniqueID = "4f1c99ab-0d2e-4c55-9a61-7be3c0de1234";
  r.ServerRealTime = data::DateTime{638'500'000'000'000'000};
  r.m_vAchievementData.assign(40, {1, 2, 3, 4, true});
  r.m_vStoryData.assign(240, {1, 2, true, false});
  r.m_vMonsterDeathCountData.assign(170, 99);
  r.m_vHeroSkillData.assign(10, {12, true});
  r.m_vHeroItemData.assign(4, 7);
  r.vAttackerFairyInfo.assign(4, 1);
  r.vHealerFairyInfo.assign(4, 0);
  r.m_vPlayRewardData.assign(12, true);
  r.vHudleRewardData.assign(30, false);
  r.vOnlineAchievementInfo.assign(30, true);
  r.vFairyLevelInfo.assign(6, {1, 2, 3});
  r.vWorldBossStageData.assign(25, {100, 3, true});
  return r;
}

class NullState : public data::SaveStateAccess {
 public:
  data::SaveFitLimits FitLimits() const override { return {1000, 1000, 1000, 1000}; }
  void Apply(const data::SaveRecord& record, data::SaveApplyMode) override { benchmark::DoNotOptimize(record.m_nGold); }
  void ApplyOlder(const data::OlderSaveRecord&, data::SaveApplyMode) override {}
};

class SaveFolder {
 public:
  SaveFolder() : m_root(std::filesystem::temp_directory_path() / ("qb_bench_save_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(m_root);
    engine::Files::SetDataRoot(m_root.string());
    engine::Files::SetSyncEnabled(false);
  }
  ~SaveFolder() {
    engine::Files::SetSyncEnabled(true);
    engine::Files::SetDataRoot("");
    std::filesystem::remove_all(m_root);
  }

 private:
  std::filesystem::path m_root;
};

// The serialising step alone (fields, bounds check and check value), and the size it gives.
void BM_SerializeSaveRecord(benchmark::State& state) {
  const data::SaveRecord record = LongPlayedRecord();
  std::size_t size = 0;
  for (auto _ : state) {
    const auto bytes = data::Serialize(record, nullptr);
    size = bytes ? bytes->size() : 0;
    benchmark::DoNotOptimize(size);
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SerializeSaveRecord);

void BM_SaveDataFile(benchmark::State& state) {
  const SaveFolder folder;
  const data::SaveRecord record = LongPlayedRecord();
  data::SaveBookkeeping b{.LoadDataFileCompleteFlag = true};
  for (auto _ : state) {
    if (data::SaveDataFile(b, [&] { return record; }) == data::SaveOutcome::Failed) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveDataFile);

void BM_ReadDataFile(benchmark::State& state) {
  const SaveFolder folder;
  data::SaveBookkeeping b{.LoadDataFileCompleteFlag = true};
  data::SaveDataFile(b, LongPlayedRecord);
  NullState target;
  for (auto _ : state) {
    data::SaveBookkeeping load;
    const data::StartupLoadReport report = data::ReadDataFile(load, "", target);
    if (report.eSource != data::SaveSource::Current) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_ReadDataFile);

}  // namespace
