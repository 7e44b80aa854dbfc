// Drops: coin splits and pools, lanes, the boss coin burst, materials, runes and tickets,
// the kill rolls, clearing and collecting, and the boss ticket cap.
#include <cstdint>
#include <limits>
#include <vector>

#include "combat_fakes.h"
#include "data/combat_rules.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"

namespace {

using namespace DefineEnum;
using dmtest::CoinInit;
using dmtest::CombatTest;
using dmtest::FakeFieldCoin;
using dmtest::PlayedSound;

constexpr int32_t kGoldBig = 13;
constexpr int32_t kGoldSmall = 14;
constexpr int32_t kItemDrop = 11;

FakeFieldCoin* CoinAt(const std::vector<std::weak_ptr<data::IPooledCoin>>& pool, size_t i) {
  return dynamic_cast<FakeFieldCoin*>(pool[i].lock().get());
}

// Active coins of a pool, in ring order.
std::vector<FakeFieldCoin*> ActiveCoins(const std::vector<std::weak_ptr<data::IPooledCoin>>& pool) {
  std::vector<FakeFieldCoin*> active;
  for (size_t i = 0; i < pool.size(); ++i)
    if (FakeFieldCoin* coin = CoinAt(pool, i); coin && coin->gameObject()->activeSelf()) active.push_back(coin);
  return active;
}

struct SplitCase {
  int32_t gold;
  int32_t coins;
  float value;
  int32_t credited;  // each coin, truncated
};

const SplitCase kSplits[] = {
    {1, 1, 1.f, 1},          {50, 1, 50.f, 50},       {51, 2, 25.5f, 25},         {100, 2, 50.f, 50},
    {101, 3, 101.f / 3, 33}, {130, 3, 130.f / 3, 43}, {150, 3, 50.f, 50},         {151, 4, 37.75f, 37},
    {199, 4, 49.75f, 49},    {200, 3, 200.f / 3, 66}, {1000, 3, 1000.f / 3, 333}, {0, 0, 0.f, 0},
    {-5, 0, 0.f, 0},
};

TEST_F(CombatTest, CoinSplitFollowsTheFiftyGoldSteps) {
  for (const SplitCase& c : kSplits) {
    SCOPED_TRACE(c.gold);
    const data::CoinSplit split = data::SplitCoins(c.gold);
    EXPECT_EQ(split.count, c.coins);
    if (c.coins > 0) {
      EXPECT_FLOAT_EQ(split.value, c.value);
      EXPECT_EQ(static_cast<int32_t>(split.value), c.credited);
    }
  }
}

TEST_F(CombatTest, BattleCoinsComeFromTheirPoolOntoTheDropLayer) {
  dm->CreateCoin(0.4f, 0.3f, 7.f, 51, 2, false);
  const auto coins = ActiveCoins(dm->vCoinStorage);
  ASSERT_EQ(coins.size(), 2u);
  EXPECT_EQ(coins[0], CoinAt(dm->vCoinStorage, 1));  // the ring hands out element 1 first
  for (FakeFieldCoin* coin : coins) {
    EXPECT_EQ(coin->gold, 25.5f);
    EXPECT_EQ(coin->inits, (std::vector<CoinInit>{{CoinGetType::None, false}}));
    engine::GameObject* obj = coin->gameObject();
    EXPECT_EQ(obj->parent(), dm->CoinParent.get());
    EXPECT_EQ(obj->localPosition(), (engine::Vec3{0.4f, 0.3f, 0.f}));
    EXPECT_EQ(obj->localScale(), (engine::Vec3{0.18f, 0.18f, 0.f}));
  }
  EXPECT_TRUE(ActiveCoins(dm->vBonusCoinStorage).empty());

  dm->CreateCoin(0.f, 0.f, 0.f, 200, 1, true);
  dm->TreasureCreateCoin(0.f, 0.f, 0.f, 50, 1, false);
  EXPECT_EQ(ActiveCoins(dm->vBonusCoinStorage).size(), 3u);
  EXPECT_EQ(CoinAt(dm->vCoinStorage, 3)->inits.back(), (CoinInit{CoinGetType::TreasureBox, false}));
  EXPECT_EQ(sound->played, (std::vector<PlayedSound>{{kGoldBig, 0.2f}, {kGoldSmall, 0.2f}, {kGoldBig, 0.2f}}));
}

TEST_F(CombatTest, NoGoldPlaysTheCoinSoundAndDropsNothing) {
  dm->CreateCoin(0.f, 0.f, 0.f, 0, 1, false);
  EXPECT_TRUE(ActiveCoins(dm->vCoinStorage).empty());
  EXPECT_EQ(sound->played, (std::vector<PlayedSound>{{kGoldBig, 0.2f}}));
}

TEST_F(CombatTest, DropsCollideOnlyWithTheGroundOfTheirLane) {
  dm->CreateCoin(0.f, 0.f, 0.f, 10, 3, false);
  dm->CreateItem(0.f, 0.f, 0.f, 12, 0, 5, false);
  auto* coin = CoinAt(dm->vCoinStorage, 1)->gameObject()->GetComponent<engine::Collider2D>();
  auto* item = dm->m_vItemObjectList.at(0)->GetComponent<engine::Collider2D>();
  for (int lane = 1; lane <= 5; ++lane) {
    SCOPED_TRACE(lane);
    engine::Collider2D* ground = gm->grounds[lane - 1];
    EXPECT_EQ(engine::Physics2D::GetIgnoreCollision(coin, ground), lane != 3);
    EXPECT_EQ(engine::Physics2D::GetIgnoreCollision(item, ground), lane != 5);
  }
}

TEST_F(CombatTest, BossCoinsComeIn21BurstsEveryThirdFixedStep) {
  ASSERT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  dm->BossCreateCoin(0.f, 0.f, 0.f, 1000, 2);
  size_t bursts = 0;
  std::vector<int> burstFrames;
  for (int frame = 0; frame < 80; ++frame) {
    if (sound->played.size() > bursts) {
      bursts = sound->played.size();
      burstFrames.push_back(frame);
    }
    Frames(1);
  }
  EXPECT_EQ(sound->played.size(), 21u);
  EXPECT_EQ(sound->played.front(), (PlayedSound{kGoldSmall, 0.2f}));
  ASSERT_GE(burstFrames.size(), 2u);
  EXPECT_EQ(burstFrames[1] - burstFrames[0], 3);

  // 21 bursts of 3 coins: 63 coins of the normal ring, each of 333.33 gold, thrown as boss coins.
  const auto coins = ActiveCoins(dm->vCoinStorage);
  EXPECT_EQ(coins.size(), 63u);
  for (FakeFieldCoin* coin : coins) {
    EXPECT_FLOAT_EQ(coin->gold, 1000.f / 3);
    EXPECT_EQ(coin->inits.back(), (CoinInit{CoinGetType::None, true}));
  }
  EXPECT_TRUE(ActiveCoins(dm->vBonusCoinStorage).empty());
  auto* collider = coins.front()->gameObject()->GetComponent<engine::Collider2D>();
  EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(collider, gm->grounds[1]));
  EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(collider, gm->grounds[0]));
}

TEST_F(CombatTest, MaterialsRunesAndTicketsAreMadeFromTheirTemplates) {
  dm->TotalPlayTime = 100.f;
  dm->m_nLastPlayWave = 30;
  dm->CreateItem(0.1f, 0.2f, 9.f, 44, 3, 1, true);
  dm->CreateRune(0.1f, 0.2f, 9.f, RuneType::Escape, 2, 1, false);
  dm->CreateTicket(0.1f, 0.2f, 9.f, 1, 1, false);
  ASSERT_EQ(dm->m_vItemObjectList.size(), 1u);
  ASSERT_EQ(dm->m_vRuneObjectList.size(), 1u);
  ASSERT_EQ(dm->m_vTicketObjectList.size(), 1u);

  const auto* item = dm->m_vItemObjectList[0]->GetComponent<dmtest::FakeItem>();
  EXPECT_EQ(item->material, 3);
  EXPECT_EQ(item->monsterRow, 44);
  EXPECT_TRUE(item->boss);
  const auto* rune = dm->m_vRuneObjectList[0]->GetComponent<dmtest::FakeRune>();
  EXPECT_EQ(rune->type, RuneType::Escape);
  EXPECT_EQ(rune->count, 2);
  EXPECT_EQ(dm->m_vRuneObjectList[0]->name(), "PickUp6(Clone)");
  EXPECT_EQ(dm->m_vTicketObjectList[0]->GetComponent<dmtest::FakeTicket>()->count, 1);
  for (const auto* list : {&dm->m_vItemObjectList, &dm->m_vRuneObjectList, &dm->m_vTicketObjectList}) {
    engine::GameObject* obj = list->front().get();
    EXPECT_EQ(obj->parent(), dm->CoinParent.get());
    EXPECT_EQ(obj->localPosition(), (engine::Vec3{0.1f, 0.2f, 0.f}));
    EXPECT_EQ(obj->localScale(), (engine::Vec3{0.13f, 0.13f, 0.f}));
  }
}

TEST_F(CombatTest, MaterialOrRuneOutsideItsKindsDropsNothing) {
  for (int32_t material : {-1, 4, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
    dm->CreateItem(0.f, 0.f, 0.f, 1, material, 1, false);
  dm->CreateRune(0.f, 0.f, 0.f, RuneType::Max, 1, 1, false);
  dm->CreateRune(0.f, 0.f, 0.f, static_cast<RuneType>(-1), 1, 1, false);
  EXPECT_TRUE(dm->m_vItemObjectList.empty());
  EXPECT_TRUE(dm->m_vRuneObjectList.empty());
}

struct TicketDropCase {
  const char* name;
  float playTime;
  float lastTicketTime;
  int32_t lastPlayWave;
  bool dropped;
  float timerAfter;
};

const TicketDropCase kTicketDrops[] = {
    {"10 s after the last chance", 110.f, 100.f, 30, false, 100.f},
    {"just under 35 s", 134.9f, 100.f, 30, false, 100.f},
    {"35 s after, past wave 20", 135.f, 100.f, 30, true, 135.f},
    {"35 s after at wave 20 only resets the timer", 135.f, 100.f, 20, false, 135.f},
    {"first chance of a new game past wave 20", 35.f, 0.f, 21, true, 35.f},
};

TEST_F(CombatTest, TicketChanceComesEvery35SecondsOfPlayPastWave20) {
  for (const TicketDropCase& c : kTicketDrops) {
    SCOPED_TRACE(c.name);
    dm->m_vTicketObjectList.clear();
    dm->TotalPlayTime = c.playTime;
    dm->CreateTicketTime = c.lastTicketTime;
    dm->m_nLastPlayWave = c.lastPlayWave;
    dm->CreateTicket(0.f, 0.f, 0.f, 1, 2, false);
    EXPECT_EQ(dm->m_vTicketObjectList.size(), c.dropped ? 1u : 0u);
    EXPECT_EQ(dm->CreateTicketTime, c.timerAfter);
  }
}

TEST_F(CombatTest, RunesDropOnlyInsideTheBlockOfTheFurthestWave) {
  dm->m_nLastPlayWave = 25;  // block 21-30
  struct Window {
    int32_t wave;
    bool open;
  };
  for (const Window w :
       {Window{20, false}, Window{21, true}, Window{25, true}, Window{30, true}, Window{31, false}, Window{1, false}}) {
    SCOPED_TRACE(w.wave);
    dm->m_nNowWave = w.wave;
    EXPECT_EQ(dm->isCreatePossibleRune(), w.open);
  }
  dm->m_nLastPlayWave = 30;  // the block's last wave keeps the same block
  dm->m_nNowWave = 21;
  EXPECT_TRUE(dm->isCreatePossibleRune());
  dm->m_nLastPlayWave = 31;
  EXPECT_FALSE(dm->isCreatePossibleRune());
}

// Rolls of one kill: the material roll first, then (inside the rune window) Speed 2,
// Critical 2, Escape 2, Attack 5 and Heal 5 percent.
TEST_F(CombatTest, KillRollsDropRunesAtTheirChancesInsideTheWindow) {
  dm->m_nLastPlayWave = 12;
  dm->m_nNowWave = 15;
  engine::Random::Instance().ScriptInts({99, 1, 2, 1, 4, 5});
  dm->CreateKillDrops(0.5f, 0.f, 7, 0, 0.f, 4, false);
  std::vector<RuneType> dropped;
  for (const auto& ref : dm->m_vRuneObjectList) dropped.push_back(ref->GetComponent<dmtest::FakeRune>()->type);
  EXPECT_EQ(dropped, (std::vector<RuneType>{RuneType::Speed, RuneType::Escape, RuneType::Attack}));
  EXPECT_EQ(engine::Random::Instance().scriptedIntsLeft(), 0u);

  // Outside the window only the material roll is drawn.
  dm->m_vRuneObjectList.clear();
  dm->m_nNowWave = 9;
  engine::Random::Instance().ScriptInts({99, 0, 0, 0, 0, 0});
  dm->CreateKillDrops(0.5f, 0.f, 7, 0, 0.f, 4, false);
  EXPECT_TRUE(dm->m_vRuneObjectList.empty());
  EXPECT_EQ(engine::Random::Instance().scriptedIntsLeft(), 5u);
}

struct MaterialRollCase {
  const char* name;
  int32_t material;
  float percent;
  int roll;
  bool boss;
  size_t items;
};

const MaterialRollCase kMaterialRolls[] = {
    {"roll below the chance", 2, 30.f, 29, false, 1},
    {"roll at the chance", 2, 30.f, 30, false, 0},
    {"chance 0 never drops", 2, 0.f, 0, false, 0},
    {"chance 100 always drops", 1, 100.f, 99, false, 1},
    {"a row naming no material", -1, 100.f, 0, false, 0},
    {"a row naming a material past the four", 4, 100.f, 0, false, 0},
    {"a boss drops all four whatever the roll", 2, 0.f, 99, true, 4},
};

TEST_F(CombatTest, KillRollsDropMaterialsAtTheRowsChance) {
  dm->m_nLastPlayWave = 40;
  dm->m_nNowWave = 1;  // outside the rune window: one roll per kill
  for (const MaterialRollCase& c : kMaterialRolls) {
    SCOPED_TRACE(c.name);
    dm->m_vItemObjectList.clear();
    sound->played.clear();
    engine::Random::Instance().ScriptInts({c.roll});
    dm->CreateKillDrops(0.f, 0.f, 33, c.material, c.percent, 1, c.boss);
    ASSERT_EQ(dm->m_vItemObjectList.size(), c.items);
    for (size_t i = 0; i < c.items; ++i) {
      const auto* item = dm->m_vItemObjectList[i]->GetComponent<dmtest::FakeItem>();
      EXPECT_EQ(item->material, c.boss ? static_cast<int32_t>(i) : c.material);
      EXPECT_EQ(item->monsterRow, 33);
      EXPECT_EQ(item->boss, c.boss);
    }
    const std::vector<PlayedSound> dropSound{{kItemDrop, 0.6f}};
    EXPECT_EQ(sound->played, c.items ? dropSound : std::vector<PlayedSound>{});
  }
}

TEST_F(CombatTest, FieldIsClearedOrCollectedAtOnce) {
  dm->TotalPlayTime = 100.f;
  dm->m_nLastPlayWave = 30;
  dm->CreateTicket(0.f, 0.f, 0.f, 1, 1, false);
  dm->CreateRune(0.f, 0.f, 0.f, RuneType::Heal, 1, 1, false);
  dm->CreateItem(0.f, 0.f, 0.f, 3, 1, 1, false);
  dm->CreateItem(0.f, 0.f, 0.f, 3, 2, 1, false);
  dm->CreateCoin(0.f, 0.f, 0.f, 100, 1, false);
  dm->CreateCoin(0.f, 0.f, 0.f, 10, 1, true);

  dm->ItemFastGetAll(0.5f);
  dm->CoinFastGetAll(0.5f);
  Frames(20);  // a third of a second
  EXPECT_TRUE(pickUpLog->collected.empty());
  EXPECT_EQ(CoinAt(dm->vCoinStorage, 1)->fastGets, 0);
  Frames(20);
  EXPECT_EQ(pickUpLog->collected, (std::vector<std::string>{"item1", "item2", "rune4", "ticket"}));
  EXPECT_EQ(CoinAt(dm->vCoinStorage, 1)->fastGets, 1);
  EXPECT_EQ(CoinAt(dm->vCoinStorage, 2)->fastGets, 1);
  EXPECT_EQ(CoinAt(dm->vCoinStorage, 3)->fastGets, 0);  // never handed out
  EXPECT_EQ(CoinAt(dm->vBonusCoinStorage, 1)->fastGets, 1);

  engine::Handle<engine::GameObject> item = dm->m_vItemObjectList[0];
  dm->ItemAllDelete();
  dm->CoinAllDelete();
  EXPECT_TRUE(dm->m_vItemObjectList.empty() && dm->m_vRuneObjectList.empty() && dm->m_vTicketObjectList.empty());
  EXPECT_TRUE(ActiveCoins(dm->vCoinStorage).empty());
  EXPECT_TRUE(ActiveCoins(dm->vBonusCoinStorage).empty());
  Frames(1);
  EXPECT_FALSE(item);
}

// Boss rows of the tests: stage prices 5, 7 and 9, so caps 10, 14 and 18.
class TicketTest : public CombatTest {
 public:
  void SetUp() override {
    CombatTest::SetUp();
    for (int32_t price : {5, 7, 9}) {
      DefineStruct::WorldBossMonsterInfo row;
      row.nNeedTicketValue = price;
      dm->vWorldBossMonsterInfo.push_back(row);
    }
    dm->m_nLastPlayWave = 100;  // stage 1: cap 10
  }
};

struct TicketCase {
  const char* name;
  int32_t held;
  int32_t count;
  bool coupon;
  int32_t after;
  const char* label;
};

const TicketCase kTicketAdds[] = {
    {"picked up at the cap is refused", 10, 1, false, 10, "[FF0000]x10[-]"},
    {"picked up to the cap turns red", 9, 1, false, 10, "[FF0000]x10[-]"},
    {"picked up below the cap", 3, 1, false, 4, "[000000]x4[-]"},
    {"a count that would pass the cap is refused whole", 8, 3, false, 8, "[FF0000]x8[-]"},
    {"forced past the cap", 9, 4, true, 13, "[FF0000]x13[-]"},
    {"forced below the cap", 2, 4, true, 6, "[000000]x6[-]"},
    {"forced at the top of the range saturates", std::numeric_limits<int32_t>::max() - 1, 5, true,
     std::numeric_limits<int32_t>::max(), "[FF0000]x2147483647[-]"},
};

TEST_F(TicketTest, TicketsStayWithinTheCapUnlessForced) {
  for (const TicketCase& c : kTicketAdds) {
    SCOPED_TRACE(c.name);
    dm->BossTicket = c.held;
    gm->ticketLabel.clear();
    dm->AddTicket(c.count, c.coupon);
    EXPECT_EQ(dm->BossTicket, c.after);
    EXPECT_EQ(gm->ticketLabel, c.label);
  }
}

TEST_F(TicketTest, SpendingTicketsNeverGoesBelowWhatIsHeld) {
  dm->BossTicket = 13;
  dm->UseTicket(5);
  EXPECT_EQ(dm->BossTicket, 8);
  EXPECT_EQ(gm->ticketLabel, "[000000]x8[-]");

  gm->ticketLabel.clear();
  dm->UseTicket(9);  // more than is held
  dm->UseTicket(-3);
  dm->AddTicket(-3, true);
  EXPECT_EQ(dm->BossTicket, 8);
  EXPECT_TRUE(gm->ticketLabel.empty());
}

TEST_F(TicketTest, CapFollowsTheStageOfTheFurthestWaveAndStopsAtTheLastRow) {
  struct CapCase {
    int32_t wave;
    int32_t cap;
  };
  for (const CapCase c : {CapCase{1, 10}, CapCase{100, 10}, CapCase{101, 14}, CapCase{300, 18}, CapCase{301, 18},
                          CapCase{1'000'000, 18}, CapCase{std::numeric_limits<int32_t>::max(), 18}}) {
    SCOPED_TRACE(c.wave);
    dm->m_nLastPlayWave = c.wave;
    EXPECT_EQ(dm->GetTicketCap(), c.cap);
  }
  dm->m_nLastPlayWave = 5000;
  dm->BossTicket = 17;
  dm->AddTicket(1, false);
  EXPECT_EQ(dm->BossTicket, 18);
  EXPECT_EQ(gm->ticketLabel, "[FF0000]x18[-]");
}

TEST_F(CombatTest, NoBossTableMeansNoRoomForTickets) {
  dm->AddTicket(1, false);
  EXPECT_EQ(dm->BossTicket, 0);
  dm->AddTicket(2, true);
  EXPECT_EQ(dm->BossTicket, 2);
}

}  // namespace
