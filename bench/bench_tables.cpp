// Loading the data tables: the fixture set as a whole, and large synthetic wave and text
// tables, which are the biggest of the real content.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/tables/data_tables.h"
#include "data/tables/table_csv.h"
#include "data/tables/text_table.h"
#include "engine/core/resources.h"

namespace {

using Resources = std::map<std::string, std::vector<uint8_t>>;

const Resources& FixtureResources() {
  static const Resources resources = [] {
    const auto dir = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "data" / "fixtures";
    data::TableSetResult r = data::CompileTableDirectory(dir);
    return r.ok ? r.resources : Resources{};
  }();
  return resources;
}

data::ResourceLoader LoaderFor(const Resources& resources) {
  return [&resources](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    const auto it = resources.find(path);
    if (it == resources.end()) return std::nullopt;
    return it->second;
  };
}

// Fixtures with the wave and text tables replaced by n generated rows each.
Resources LargeResources(int n) {
  Resources resources = FixtureResources();
  std::string waves = "nIndex,nWave,nMonsterIndex,eStrongType,fCreateTime\n";
  std::string texts = "Unused,Key,Korean,English,Spanish,Japanese,French,SimplifiedChinese,TraditionalChinese\n";
  for (int i = 0; i < n; ++i) {
    waves += std::to_string(i) + "," + std::to_string(i % 1000 + 1) + "," + std::to_string(i % 170) + ",0,1.25\n";
    texts += "0,Key_" + std::to_string(i) + ",텍스트,Text,Texto,テキスト,Texte,文本,文字\n";
  }
  resources["Data/Wave"] = data::CompileTableCsv(data::TableSchemaNamed("Wave"), waves, "Wave.csv").bytes;
  resources["Data/Text"] = data::CompileTableCsv(data::TableSchemaNamed("Text"), texts, "Text.csv").bytes;
  return resources;
}

void BM_LocalDataReadFixtures(benchmark::State& state) {
  const Resources& resources = FixtureResources();
  if (resources.empty()) return state.SkipWithError("fixtures did not compile");
  const data::ResourceLoader load = LoaderFor(resources);
  for (auto _ : state) {
    data::DataTables tables;
    benchmark::DoNotOptimize(tables.LocalDataRead(load).ok());
  }
}
BENCHMARK(BM_LocalDataReadFixtures)->Unit(benchmark::kMicrosecond);

void BM_LocalDataReadLargeWaveTable(benchmark::State& state) {
  const Resources resources = LargeResources(static_cast<int>(state.range(0)));
  const data::ResourceLoader load = LoaderFor(resources);
  for (auto _ : state) {
    data::DataTables tables;
    benchmark::DoNotOptimize(tables.LocalDataRead(load).ok());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LocalDataReadLargeWaveTable)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ReadTextData(benchmark::State& state) {
  const Resources resources = LargeResources(static_cast<int>(state.range(0)));
  const data::ResourceLoader load = LoaderFor(resources);
  for (auto _ : state) {
    data::TextTable texts;
    benchmark::DoNotOptimize(data::ReadTextData(load, texts).ok());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadTextData)->Arg(3000)->Unit(benchmark::kMillisecond);

// The game's own content, as the build compiled it into its asset folder.
void BM_LocalDataReadGameContent(benchmark::State& state) {
  const data::ResourceLoader load = [](const std::string& path) { return engine::Resources::LoadBytes(path); };
  for (auto _ : state) {
    data::DataTables tables;
    const data::TableLoadResult r = tables.LocalDataRead(load);
    if (!r.ok()) {
      state.SkipWithError(r.ToString().c_str());
      return;
    }
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_LocalDataReadGameContent)->Unit(benchmark::kMillisecond);

}  // namespace
