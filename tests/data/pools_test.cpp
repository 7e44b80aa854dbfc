// The ring pools and the coin streams.
#include <functional>

#include "data_manager_fakes.h"
#include "engine/core/time.h"
#include "stats_fakes.h"

namespace {

using namespace DefineEnum;

class PoolsTest : public dmtest::DataManagerTest {
 public:
  void SetUp() override {
    DataManagerTest::SetUp();
    dm = DataManager::instance();
    factory = std::make_shared<dmtest::FakePoolFactory>();
    dm->StatsPorts.poolFactory = factory;
    dm->DataAllReset();
  }

  DataManager* dm = nullptr;
  std::shared_ptr<dmtest::FakePoolFactory> factory;
};

TEST_F(PoolsTest, FullResetMakesFivePoolsOfHiddenObjectsUnderTheirLayers) {
  EXPECT_EQ(dm->vBonusMissileStorage.size(), 30u);
  EXPECT_EQ(dm->vSwordMissile.size(), 30u);
  EXPECT_EQ(dm->vCoinStorage.size(), 80u);
  EXPECT_EQ(dm->vBonusCoinStorage.size(), 80u);
  EXPECT_EQ(dm->vUICoinStorage.size(), 50u);
  // Coins and bonus coins are made in pairs.
  EXPECT_EQ(factory->coins[0]->obj->name(), "Coin0");
  EXPECT_EQ(factory->coins[1]->obj->name(), "BonusCoin1");
  for (const auto& missile : dm->vSwordMissile) {
    EXPECT_EQ(missile.lock()->gameObject()->parent(), factory->characterLayer.get());
    EXPECT_FALSE(missile.lock()->gameObject()->activeSelf());
  }
  for (const auto& coin : dm->vUICoinStorage) {
    EXPECT_EQ(coin.lock()->gameObject()->parent(), factory->uiCoinLayer.get());
    EXPECT_FALSE(coin.lock()->gameObject()->activeSelf());
  }
  EXPECT_TRUE(dm->AllCoinGotFlag());
}

TEST_F(PoolsTest, EachHandOutAdvancesFirstSoElementZeroComesLastInATurn) {
  struct Ring {
    const char* name;
    std::function<data::IPooledObject*()> next;
    std::function<data::IPooledObject*(size_t)> element;
    size_t size;
  };
  const auto entry = [](auto& pool) {
    return [&pool](size_t i) -> data::IPooledObject* { return pool[i].lock().get(); };
  };
  const Ring rings[] = {
      {"coin", [this] { return dm->GetNowCoin().get(); }, entry(dm->vCoinStorage), 80},
      {"bonus coin", [this] { return dm->GetNowBonusCoin().get(); }, entry(dm->vBonusCoinStorage), 80},
      {"interface coin", [this] { return dm->GetUICoin().get(); }, entry(dm->vUICoinStorage), 50},
      {"bonus missile", [this] { return dm->GetNowBonusMissile().get(); }, entry(dm->vBonusMissileStorage), 30},
      {"sword missile", [this] { return dm->GetNowSwordMissile().get(); }, entry(dm->vSwordMissile), 30},
  };
  for (const Ring& ring : rings) {
    EXPECT_EQ(ring.next(), ring.element(1)) << ring.name;
    for (size_t n = 2; n < ring.size; ++n) ring.next();
    EXPECT_EQ(ring.next(), ring.element(0)) << ring.name << " hand-out " << ring.size;
    EXPECT_EQ(ring.next(), ring.element(1)) << ring.name << " hand-out " << ring.size + 1;
  }
}

TEST_F(PoolsTest, ACoinStillOutIsCreditedBeforeItIsHandedOutAgain) {
  dm->m_fStoryGoldBonus = 0.25f;
  struct Case {
    CoinGetType kind;
    int64_t gold;
    int32_t stones;
  };
  // A battle coin takes the gold bonuses, store coins none, stone coins count as stones.
  const Case cases[] = {{CoinGetType::None, 50, 0}, {CoinGetType::Store, 40, 0}, {CoinGetType::MagicStone, 0, 40}};
  for (const Case& c : cases) {
    dm->m_nGold = 0;
    dm->m_nMagicStone = 0;
    const auto coin = dm->GetUICoin();
    coin->gameObject()->SetActive(true);
    coin->Init(c.kind, false);
    coin->SetGold(40.9f);
    for (int n = 1; n < 50; ++n) dm->GetUICoin();
    EXPECT_EQ(dm->m_nGold, 0) << "not before its turn comes again";

    EXPECT_EQ(dm->GetUICoin(), coin);
    EXPECT_EQ(dm->m_nGold, c.gold);
    EXPECT_EQ(dm->m_nMagicStone, c.stones);
    EXPECT_EQ(coin->Gold(), 0.f);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
  }
}

TEST_F(PoolsTest, AllCoinGotFlagLooksAtBothBattleCoinPools) {
  const auto bonus = dm->vBonusCoinStorage[79].lock();
  bonus->gameObject()->SetActive(true);
  EXPECT_FALSE(dm->AllCoinGotFlag());
  bonus->gameObject()->SetActive(false);
  dm->vUICoinStorage[3].lock()->gameObject()->SetActive(true);
  EXPECT_TRUE(dm->AllCoinGotFlag());
}

TEST_F(PoolsTest, StreamsSplitIntoEqualSharesAndARemainderCoin) {
  struct Case {
    int32_t gold;
    size_t shares;
    float share;
    float remainder;  // 0: no remainder coin
  };
  const Case cases[] = {{7, 10, 0.7f, 7.f},
                        {1000, 7, 1000.f / 7.f, 6.f},
                        {999, 5, 199.8f, 4.f},
                        {10001, 10, 1000.1f, 1.f},
                        {0, 10, 0.f, 0.f}};
  engine::GameObject* button = engine::GameObject::Create("RewardButton");
  button->SetPosition({0.25f, -0.5f, 0.f});
  for (const Case& c : cases) {
    dm->m_nGold = dm->m_nAccGold = 0;
    for (const auto& coin : factory->coins) coin->gold = 0.f;
    dm->UICoinNowIndex = 0;
    dm->StartCoroutine(dm->TimeGapCreateCoin(0.1f, c.gold, button, CoinGetType::Store));
    Frames(90);  // ten gaps of 0.1 s at 60 frames a second
    const size_t emitted = c.shares + (c.remainder > 0.f ? 1 : 0);
    for (size_t i = 1; i <= emitted + 1; ++i) {
      const auto coin = std::static_pointer_cast<dmtest::FakeCoin>(dm->vUICoinStorage[i].lock());
      const float expected = i > emitted ? 0.f : i <= c.shares ? c.share : c.remainder;
      EXPECT_FLOAT_EQ(coin->gold, expected) << c.gold << " coin " << i;
      if (i > emitted) continue;
      EXPECT_EQ(coin->kind, CoinGetType::Store);
      EXPECT_EQ(coin->obj->parent(), factory->uiCoinLayer.get());
      EXPECT_EQ(coin->obj->localScale().z, 0.f);
      EXPECT_NEAR(coin->obj->position().x, 0.25f, 1e-5f) << "leaves from the button";
    }
    factory->ArriveAll(*dm);
    EXPECT_EQ(dm->m_nGold, c.gold);
  }
}

TEST_F(PoolsTest, AStreamCreditsExactlyItsGoldForEveryAmount) {
  dm->m_fStoryGoldBonus = 0.f;
  int64_t expected = 0;
  for (int32_t gold = 1; gold <= 100000; ++gold) {
    dm->StartCoroutine(dm->TimeGapCreateCoin(0.f, gold, nullptr, CoinGetType::Achievement));
    expected += gold;
    Frames(12);
    factory->ArriveAll(*dm);
    ASSERT_EQ(dm->m_nGold, expected) << "stream of " << gold;
  }
  // Past 2^24 a float share can round above the exact share.
  for (const int32_t gold : {16777219, 123456789, 2147483647}) {
    dm->m_nGold = 0;
    dm->StartCoroutine(dm->TimeGapCreateCoin(0.f, gold, nullptr, CoinGetType::Achievement));
    Frames(12);
    factory->ArriveAll(*dm);
    EXPECT_EQ(dm->m_nGold, gold);
  }
}

TEST_F(PoolsTest, WithoutInterfaceCoinsAStreamCreditsEachShareAtOnce) {
  dm->StatsPorts.poolFactory.reset();
  dm->MakePools();
  dm->StartCoroutine(dm->TimeGapCreateCoin(0.f, 1000, nullptr, CoinGetType::MagicStone));
  Frames(12);
  EXPECT_EQ(dm->m_nMagicStone, 1000);
  EXPECT_EQ(dm->m_nGold, 0);
}

TEST_F(PoolsTest, PlayRewardStreamRunsEngineTimeWhilePausedAndHoldsItsFlag) {
  dm->GamePause(true);
  dm->PlayRewardCrateCoin(100, nullptr, CoinGetType::Store);
  EXPECT_TRUE(dm->m_bPlayRewardWaitingFlag);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  Frames(60);  // ten coins 0.08 s apart
  EXPECT_TRUE(dm->m_bPlayRewardWaitingFlag) << "a second after the last coin";
  Frames(60);
  EXPECT_FALSE(dm->m_bPlayRewardWaitingFlag);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  factory->ArriveAll(*dm);
  EXPECT_EQ(dm->m_nGold, 100);
}

}  // namespace
