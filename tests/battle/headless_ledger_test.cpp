// Ten waves from a fresh save without a window, then the log's ledger is added up against
// the save and the summary line: every coin thrown is credited or forfeited, and the gold,
// materials and runes the save holds are what the credits brought in less what was spent.
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/define_enum.h"
#include "headless_run_fixture.h"

namespace battletest {
namespace {

using DefineEnum::CoinGetType;
using DefineEnum::ToInt;

// One "ledger: <verb> <what> <amount> <tag> <value> ..." line.
struct LedgerLine {
  std::string verb;
  std::string what;
  long long amount = 0;
  std::map<std::string, long long> tags;
};

std::vector<LedgerLine> ReadLedger(const std::string& path) {
  std::vector<LedgerLine> lines;
  std::ifstream in(path);
  for (std::string text; std::getline(in, text);) {
    const size_t at = text.find("ledger: ");
    if (at == std::string::npos) continue;
    std::istringstream words(text.substr(at + 8));
    LedgerLine line;
    words >> line.verb >> line.what >> line.amount;
    std::string tag;
    long long value = 0;
    while (words >> tag >> value) line.tags[tag] = value;
    lines.push_back(std::move(line));
  }
  return lines;
}

// The gold of the summary line "wave W (highest H), gold 1,234, frames F".
long long SummaryGold(const std::string& out) {
  const size_t at = out.find("gold ");
  if (at == std::string::npos) return -1;
  std::string digits;
  for (size_t i = at + 5; i < out.size() && out[i] != ' '; ++i)
    if (out[i] >= '0' && out[i] <= '9') digits += out[i];
  return digits.empty() ? -1 : std::stoll(digits);
}

// Coin values by what they credit: [0] gold, [1] magic stones.
using CoinSums = std::array<long long, 2>;

size_t Currency(const LedgerLine& l) { return l.tags.at("kind") == ToInt(CoinGetType::MagicStone) ? 1 : 0; }

struct Totals {
  CoinSums thrown{}, credited{}, forfeited{};
  long long added = 0, granted = 0, spent = 0;  // gold
  long long stones = 0, stonesGranted = 0;
  std::array<long long, 4> materials{}, materialsSpent{};
  std::array<long long, 5> runes{};
  long long tickets = 0;
  int coinsThrown = 0;
};

Totals AddUp(const std::vector<LedgerLine>& ledger) {
  Totals t;
  for (const LedgerLine& l : ledger) {
    const std::string key = l.verb + " " + l.what;
    if (key == "drop coin") {
      t.thrown[Currency(l)] += l.amount;
      ++t.coinsThrown;
    } else if (key == "credit gold") {
      t.credited[Currency(l)] += l.amount;
      t.added += l.tags.at("added");
    } else if (key == "credit stone") {
      t.credited[Currency(l)] += l.amount;
      t.stones += l.tags.at("added");
    } else if (key == "forfeit coin") {
      t.forfeited[Currency(l)] += l.amount;
    } else if (key == "grant gold") {
      t.granted += l.amount;
    } else if (key == "grant stone") {
      t.stonesGranted += l.amount;
    } else if (key == "spend gold") {
      t.spent += l.amount;
    } else if (key == "spend material") {
      t.materialsSpent.at(static_cast<size_t>(l.tags.at("index"))) += l.amount;
    } else if (key == "credit material") {
      t.materials.at(static_cast<size_t>(l.tags.at("index"))) += l.amount;
    } else if (key == "credit rune") {
      t.runes.at(static_cast<size_t>(l.tags.at("type"))) += l.amount;
    } else if (key == "credit ticket") {
      t.tickets += l.tags.at("added");
    } else {
      ADD_FAILURE() << "unknown ledger line: " << key;
    }
  }
  return t;
}

TEST_F(HeadlessRunTest, TenWavesFromAFreshSaveAccountForEveryCoinAndPickUp) {
  const CommandResult r = RunTenWaves();
  ASSERT_EQ(r.exitCode, 0) << r.out;
  ASSERT_NE(r.out.find("wave 11 (highest 11), gold "), std::string::npos) << r.out;

  const Totals t = AddUp(ReadLedger(LogFile().string()));
  const nlohmann::json save = DumpSave(SavePath());
  ASSERT_TRUE(save.is_object()) << "the save tool cannot read the save";
  EXPECT_EQ(save["m_nNowWave"], 11);
  EXPECT_EQ(save["m_nLastPlayWave"], 11);

  // Every coin thrown was credited, or forfeited when a lost wave cleared the field; the
  // win before wave 11 collected the rest, so none is out when the run stops.
  EXPECT_GT(t.coinsThrown, 100);
  for (size_t c = 0; c < t.thrown.size(); ++c) EXPECT_EQ(t.thrown[c], t.credited[c] + t.forfeited[c]) << c;
  // A fresh save has no gold bonus: each coin adds what it is worth.
  EXPECT_EQ(t.added, t.credited[0]);
  EXPECT_EQ(save["m_nMagicStone"], t.stones + t.stonesGranted);

  // The welcome gift, the achievements' rewards and the coins are all the gold there ever
  // was; the automatic player's upgrades took the rest of it.
  EXPECT_EQ(save["m_nAccGold"], t.granted + t.added);
  EXPECT_EQ(save["m_nGold"], t.granted + t.added - t.spent);
  EXPECT_EQ(SummaryGold(r.out), t.granted + t.added - t.spent) << r.out;
  EXPECT_GT(t.spent, 0) << "the automatic player upgrades";

  // The equipment upgrades spend materials; nothing spends runes in these waves.
  ASSERT_EQ(save["m_vHeroItemData"].size(), t.materials.size());
  for (size_t i = 0; i < t.materials.size(); ++i)
    EXPECT_EQ(save["m_vHeroItemData"][i], t.materials[i] - t.materialsSpent[i]) << i;
  ASSERT_EQ(save["m_vRuneInfoList"].size(), t.runes.size());
  long long runes = 0;
  for (size_t i = 0; i < t.runes.size(); ++i) {
    EXPECT_EQ(save["m_vRuneInfoList"][i]["nRuneLevel"], 0) << i;
    EXPECT_EQ(save["m_vRuneInfoList"][i]["nRuneValue"], t.runes[i]) << i;
    runes += t.runes[i];
  }
  EXPECT_GT(runes, 0);
  EXPECT_EQ(save["BossTicket"], t.tickets);

  // The effects played along: every template and scene object loaded, and the fresh
  // effects alive at once stayed few (each ends by its time).
  std::ifstream log(LogFile());
  int mostFresh = 0;
  for (std::string line; std::getline(log, line);) {
    EXPECT_EQ(line.find("the effects that need it do nothing"), std::string::npos) << line;
    if (const size_t at = line.find("effects: ");
        at != std::string::npos && line.find("fresh effects alive") != std::string::npos)
      mostFresh = std::stoi(line.substr(at + 9));
  }
  EXPECT_GT(mostFresh, 0);
  EXPECT_LT(mostFresh, 60);
}

}  // namespace
}  // namespace battletest
