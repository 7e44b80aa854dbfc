// Writes the seed corpus of every harness:
//   fuzz_seeds SEED_DIR ASSET_DIR SOURCE_DIR DATA_DIR
// SEED_DIR/<harness>/ gets real inputs: the built tables (each behind the byte that picks its
// schema), the table sources, the save and stored settings a headless run left in DATA_DIR,
// an older-format save and a coupon table made by the game's own writers, a time server's
// reply, web-reply shaped JSON and the example installation settings. SEED_DIR/../corpus/<harness>/
// is made empty for the fuzzers' finds.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "data/save/old_save_cipher.h"
#include "data/save/save_cipher.h"
#include "data/save/save_codec.h"
#include "data/tables/table_schema.h"
#include "engine/core/binary.h"
#include "savetool/sample_records.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

std::optional<Bytes> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes((std::istreambuf_iterator<char>(in)), {});
}

class Seeds {
 public:
  explicit Seeds(fs::path root) : m_root(std::move(root)) {}
  // One seed; `choice` is the leading byte that picks a reader, -1 for none.
  void Add(const std::string& harness, const std::string& name, const Bytes& bytes, int choice = -1) {
    fs::create_directories(m_root / harness);
    fs::create_directories(m_root.parent_path() / "corpus" / harness);
    std::ofstream out(m_root / harness / name, std::ios::binary);
    if (choice >= 0) out.put(static_cast<char>(choice));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) m_failed = true;
  }
  void Add(const std::string& harness, const std::string& name, const std::string& text, int choice = -1) {
    Add(harness, name, Bytes(text.begin(), text.end()), choice);
  }
  bool failed() const { return m_failed; }

 private:
  fs::path m_root;
  bool m_failed = false;
};

// The first file of that name under a folder.
std::optional<fs::path> Find(const fs::path& dir, const std::string& name) {
  if (!fs::exists(dir)) return std::nullopt;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().filename() == name) return e.path();
  return std::nullopt;
}

Bytes CouponTable() {
  engine::BinaryWriter w;
  const std::string title = "coupons";
  w.WriteInt32(static_cast<int32_t>(title.size()));
  w.WriteBytes(Bytes(title.begin(), title.end()));
  w.WriteInt32(2);
  for (const std::string code : {"WELCOME", "SPRING2026"}) {
    w.WriteInt32(static_cast<int32_t>(code.size()));
    w.WriteBytes(Bytes(code.begin(), code.end()));
    w.WriteInt64(639000000000000000);  // expiry ticks
    w.WriteInt32(1);
    w.WriteInt32(100);
  }
  return w.Take();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: fuzz_seeds SEED_DIR ASSET_DIR SOURCE_DIR DATA_DIR\n";
    return 2;
  }
  const fs::path assets = argv[2], source = argv[3], dataDir = argv[4];
  Seeds seeds{fs::path(argv[1])};

  const auto& schemas = data::AllTableSchemas();
  for (size_t i = 0; i < schemas.size(); ++i) {
    const data::TableSchema& s = schemas[i];
    const std::string name = fs::path(s.resource).filename().string();
    if (const auto bytes = ReadFile(assets / s.resource)) {
      seeds.Add("table_decoder", name, *bytes, static_cast<int>(i));
      seeds.Add("local_data_read", name, *bytes, static_cast<int>(i));
      if (s.resource == "Data/Text") {
        seeds.Add("text_table", "Text", *bytes, 0);
        seeds.Add("text_table", "Text_needed", *bytes, 1);
      }
    }
  }
  for (const auto& e : fs::directory_iterator(source / "assets" / "Tables")) {
    if (e.path().extension() != ".csv") continue;
    const data::TableSchema* s = data::FindTableSchemaForSource(e.path().stem().string());
    if (!s) continue;
    const size_t index = static_cast<size_t>(s - schemas.data());
    if (const auto bytes = ReadFile(e.path()))
      seeds.Add("csv_source", e.path().filename().string(), *bytes, static_cast<int>(index));
  }

  // The save: enciphered as the run wrote it, its plain record, and a cloud snapshot of it.
  const std::optional<fs::path> save = Find(dataDir, "SuperSaveData.Data");
  if (!save) {
    std::cerr << "fuzz_seeds: the headless run left no SuperSaveData.Data under " << dataDir << "\n";
    return 1;
  }
  const Bytes cipherText = *ReadFile(*save);
  seeds.Add("save_file", "current", cipherText, 0);
  if (const auto plain = data::DecryptFile(cipherText)) seeds.Add("save_file", "plain", *plain, 1);
  seeds.Add("save_file", "cloud_current", cipherText, 3);
  data::OlderSaveRecord older;
  older.record = savetool::SampleRecord(7);
  older.vCouponUseData = {"WELCOME"};
  if (const auto file = data::SerializeOlder(older, data::OlderSaveExtent::File))
    seeds.Add("save_file", "older", data::EncryptOldSave(*file).value(), 2);
  if (const auto cloud = data::SerializeOlder(older, data::OlderSaveExtent::CloudSnapshot))
    seeds.Add("save_file", "cloud_older", data::EncryptOldSave(*cloud).value(), 4);

  const Bytes coupons = CouponTable();
  seeds.Add("coupon_table", "plain", coupons, 1);
  seeds.Add("coupon_table", "enciphered", data::EncryptData(coupons).value(), 0);

  if (const auto settings = Find(dataDir, "settings.json")) seeds.Add("stored_settings", "run", *ReadFile(*settings));
  seeds.Add("stored_settings", "both", std::string(R"({"strings":{"UUID":"a1b2"},"ints":{"nLanguage":1}})"));

  if (const auto example = ReadFile(source / "config" / "quillbarrow.conf.example"))
    seeds.Add("installation_settings", "example", *example);
  seeds.Add("installation_settings", "filled",
            std::string("server.base_url = http://localhost:8080\nntp.servers = 127.0.0.1, time.example\n"
                        "ntp.port = 123\nntp.deadline_seconds = 2\n# a comment\nads.app_id = app-1\n"));

  // A time server's reply: version 3, mode 4 (server), stratum 2, transmit time in its last 8 bytes.
  Bytes reply(48, 0);
  reply[0] = 0x1C;
  reply[1] = 2;
  const uint8_t transmit[8] = {0xED, 0x2B, 0x1C, 0x80, 0x40, 0x00, 0x00, 0x00};
  std::copy(std::begin(transmit), std::end(transmit), reply.begin() + 40);
  seeds.Add("sntp_reply", "reply", reply);

  seeds.Add("web_reply", "sign_in", std::string(R"({"result":0,"uuid":"a1b2-c3","purchased":1})"));
  seeds.Add("web_reply", "update",
            std::string(R"({"result":1,"marketURL":"market://details?id=com.marrowby.quillbarrow"})"));
  seeds.Add("web_reply", "coupon",
            std::string(R"({"result":"1","Gold":"5000000000","MagicStone":30,"RuneA":"2","BossTicket":3,"Wave":120})"));

  seeds.Add("json_tree", "reply", std::string(R"({"result":1,"data":{"gold":12345,"list":[1,2.5,"x",true,null]}})"));
  seeds.Add("json_tree", "nested", std::string(R"({"a":{"b":{"c":[[],{},"\u00e9\n"]}},"n":-1e10})"));
  if (const auto skeleton = ReadFile(source / "assets" / "Skeleton" / "Effect" / "BossMark.json"))
    seeds.Add("json_tree", "skeleton", *skeleton);

  if (seeds.failed()) {
    std::cerr << "fuzz_seeds: cannot write the seeds\n";
    return 1;
  }
  return 0;
}
