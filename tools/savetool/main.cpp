// The save tool: reads and writes the game's save files with the game's own code.
//   savetool dump FILE          prints an enciphered save as JSON, every field by its name
//   savetool pack JSON FILE     writes an enciphered save from such JSON
// A hidden `stress DIR` command saves changing records in a loop for the kill-safety test.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "data/save/save_cipher.h"
#include "data/save/save_codec.h"
#include "data/save/save_files.h"
#include "data/save/save_writer.h"
#include "engine/core/files.h"
#include "savetool/sample_records.h"
#include "savetool/save_json.h"

namespace {

int Fail(const std::string& why) {
  std::cerr << "savetool: " << why << "\n";
  return 1;
}

int Dump(const std::string& path) {
  std::string error;
  const auto cipherText = data::ReadStoredFile(path, &error);
  if (!cipherText) return Fail(error);
  const auto plain = data::DecryptFile(*cipherText);
  if (!plain) return Fail(path + ": cannot decipher (damaged, truncated or not a save)");
  const auto record = data::Deserialize(*plain, &error);
  if (!record) return Fail(path + ": " + error);
  std::cout << savetool::ToJson(*record).dump(2) << "\n";
  return 0;
}

int Pack(const std::string& jsonPath, const std::string& path) {
  std::ifstream in(jsonPath, std::ios::binary);
  if (!in) return Fail("cannot open " + jsonPath);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) return Fail(jsonPath + ": not JSON");
  std::string error;
  const auto record = savetool::FromJson(json, &error);
  if (!record) return Fail(jsonPath + ": " + error);
  const auto plain = data::Serialize(*record, &error);
  if (!plain) return Fail(error);
  const auto cipherText = data::EncryptData(*plain);
  if (!cipherText) return Fail("cannot encipher the record");
  if (!engine::Files::WriteAtomic(path, *cipherText, &error)) return Fail(error);
  return 0;
}

// Saves SampleRecord(from), SampleRecord(from + 1), ... through the game's save until killed,
// printing each number once its save has completed.
int Stress(const std::string& root, int64_t from, bool sync) {
  engine::Files::SetDataRoot(root);
  engine::Files::SetSyncEnabled(sync);
  data::SaveBookkeeping bookkeeping;
  bookkeeping.LoadDataFileCompleteFlag = true;
  for (int64_t n = from; n < std::numeric_limits<int64_t>::max(); ++n) {
    const data::SaveOutcome outcome = data::SaveDataFile(bookkeeping, [n] { return savetool::SampleRecord(n); });
    if (outcome != data::SaveOutcome::Saved && outcome != data::SaveOutcome::SavedWithoutBackup)
      return Fail("save " + std::to_string(n) + " failed");
    std::printf("%lld\n", static_cast<long long>(n));
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Reads and writes Quillbarrow save files"};
  app.require_subcommand(1);

  std::string dumpFile;
  CLI::App* dump = app.add_subcommand("dump", "Print an enciphered save as JSON");
  dump->add_option("FILE", dumpFile, "save file")->required();

  std::string packJson, packFile;
  CLI::App* pack = app.add_subcommand("pack", "Write an enciphered save from JSON");
  pack->add_option("JSON", packJson, "JSON as dump prints it")->required();
  pack->add_option("FILE", packFile, "save file to write")->required();

  std::string stressRoot;
  int64_t stressFrom = 1;
  bool stressNoSync = false;
  CLI::App* stress = app.add_subcommand("stress", "")->group("");
  stress->add_option("DIR", stressRoot, "data root")->required();
  stress->add_option("--from", stressFrom, "first record number");
  stress->add_flag("--no-sync", stressNoSync, "skip flushing to storage");

  CLI11_PARSE(app, argc, argv);
  if (*dump) return Dump(dumpFile);
  if (*pack) return Pack(packJson, packFile);
  if (*stress) return Stress(stressRoot, stressFrom, !stressNoSync);
  return 1;
}
