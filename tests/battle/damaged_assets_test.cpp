// The game binary on damaged copies of the built tables: every table with its count set to 0,
// halved or one short, cut in the middle, or one byte flipped in its first string length (its
// count where it has no strings). Each either plays exactly like the intact tables or is
// refused with a message naming the table; the frame limit ends every run, so a damaged table
// that left the battle waiting would show as a run that differs from the intact one.
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/tables/table_schema.h"
#include "headless_run_fixture.h"

namespace battletest {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const fs::path kBuiltAssets = fs::path(QB_BINARY_ROOT) / "assets";

Bytes ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), {});
}

int32_t CountOf(const Bytes& b) {
  int32_t count = 0;
  if (b.size() >= 4) std::memcpy(&count, b.data(), 4);  // little-endian, as the machine is
  return count;
}

Bytes WithCount(Bytes b, int32_t count) {
  if (b.size() >= 4) std::memcpy(b.data(), &count, 4);
  return b;
}

// Where row 0's first string length sits: after the count and the int columns before it.
std::optional<size_t> FirstStringLength(const data::TableSchema& schema) {
  size_t at = 4;
  for (const data::ColumnDef& col : schema.columns) {
    if (col.type == data::ColumnType::Str) return at;
    at += 4;
  }
  return std::nullopt;
}

struct Damage {
  std::string name;
  Bytes bytes;
};

std::vector<Damage> DamagesOf(const data::TableSchema& schema, const Bytes& whole) {
  const int32_t count = CountOf(whole);
  Bytes flipped = whole;
  const size_t at = FirstStringLength(schema).value_or(0);
  if (count > 0 && at + 1 < flipped.size()) flipped[at + 1] ^= 0x40;  // the length's high byte
  return {{"count 0", WithCount(whole, 0)},
          {"count halved", WithCount(whole, count / 2)},
          {"count one short", WithCount(whole, count - 1)},
          {"cut in the middle", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2))},
          {count > 0 && FirstStringLength(schema) ? "a string length flipped" : "the count flipped",
           count > 0 && FirstStringLength(schema) ? flipped : WithCount(whole, count ^ 0x01)}};
}

class DamagedAssetsTest : public HeadlessRunTest {
 protected:
  // An asset folder that is the built one but for one table: links to everything else.
  fs::path AssetsWith(const std::string& resource, const Bytes& bytes) const {
    const fs::path root = dir / "assets";
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    for (const auto& e : fs::directory_iterator(kBuiltAssets))
      if (e.path().filename() != "Data") fs::create_directory_symlink(e.path(), root / e.path().filename());
    for (const auto& e : fs::directory_iterator(kBuiltAssets / "Data"))
      if ("Data/" + e.path().filename().string() != resource)
        fs::create_symlink(e.path(), root / "Data" / e.path().filename());
    std::ofstream(root / resource, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return root;
  }

  struct Outcome {
    CommandResult run;
    std::string err;
  };
  Outcome Play(const fs::path& assets) const {
    fs::remove_all(DataDir());
    const fs::path errFile = dir / "stderr.txt";
    Outcome o;
    o.run = RunCommand(std::string(QB_BINARY_ROOT) + "/src/quillbarrow --headless --seed 1 --frames 2000 --data-dir '" +
                       DataDir().string() + "' --config '" + (dir / "quillbarrow.conf").string() + "' --assets '" +
                       assets.string() + "' 2>'" + errFile.string() + "'");
    std::ifstream in(errFile);
    o.err.assign(std::istreambuf_iterator<char>(in), {});
    return o;
  }
};

TEST_F(DamagedAssetsTest, EachDamagedTablePlaysLikeTheIntactOneOrIsRefusedByName) {
  const Outcome intact = Play(kBuiltAssets);
  ASSERT_EQ(intact.run.exitCode, 0) << intact.err;
  ASSERT_NE(intact.run.out.find("wave "), std::string::npos) << intact.run.out;

  std::vector<std::string> wrong;
  size_t refused = 0, played = 0;
  for (const data::TableSchema& schema : data::AllTableSchemas()) {
    const Bytes whole = ReadBytes(kBuiltAssets / schema.resource);
    ASSERT_GE(whole.size(), 4u) << schema.resource;
    for (const Damage& d : DamagesOf(schema, whole)) {
      const Outcome o = Play(AssetsWith(schema.resource, d.bytes));
      const std::string what = schema.resource + ", " + d.name;
      if (o.run.exitCode == 0 && o.run.out == intact.run.out) {
        ++played;
      } else if (o.run.exitCode != 0 && o.err.find("quillbarrow: ") != std::string::npos &&
                 o.err.find(schema.resource + ": ") != std::string::npos) {
        ++refused;
      } else {
        wrong.push_back(what + ": exit " + std::to_string(o.run.exitCode) + ", printed \"" + o.run.out + "\"");
      }
    }
  }
  EXPECT_TRUE(wrong.empty()) << [&] {
    std::string s;
    for (const std::string& w : wrong) s += "  " + w + "\n";
    return s;
  }();
  EXPECT_GT(refused, 0u);
  EXPECT_GT(played, 0u) << "a count one short of a table the rules read to its end plays on";
}

}  // namespace
}  // namespace battletest
