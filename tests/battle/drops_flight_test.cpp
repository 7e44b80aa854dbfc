// The flight of a collected drop to the heads-up display: its accelerating curve on real
// time, one credit on arrival whatever the device's clock or the pause does meanwhile, and
// the credit of loot that a field clear or the end of the scene removes mid-flight.
#include <cmath>
#include <functional>
#include <memory>

#include "drops_fixture.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace battletest {
namespace {

using battle::CoinObject;
using battle::DropObject;

constexpr float kFlight = 0.69f;    // lands between two frames at 60 per second
constexpr int kOnTargetFrame = 42;  // 42 / 60 s is past 0.69 s

float Curve(float gap, double elapsed) {
  const float p = std::min(1.f, static_cast<float>(elapsed / kFlight));
  const float magnitude = std::pow(std::fabs(gap), p);
  return gap > 0.f ? magnitude : -magnitude;
}

struct MidFlight {
  const char* name;
  std::function<void(DropsTest&, engine::ManualWallClock&)> happen;
};

class FlightTest : public DropsTest, public ::testing::WithParamInterface<MidFlight> {};

TEST_P(FlightTest, TheFlightFollowsItsCurveToTheCounterAndCreditsOnce) {
  auto clock = std::make_shared<engine::ManualWallClock>(1'767'000'000'000);
  engine::Time::SetWallClock(clock);
  CoinObject* coin = ThrowCoin(500.f, 3, 40);
  Settle();
  engine::GameObject* obj = coin->gameObject();
  const int64_t gold = dm->m_nGold;
  const engine::Vec3 start = Design(*obj);
  const engine::Vec3 gap = DropObject::kGoldCounter - start;
  const double t0 = engine::Time::realtimeSinceStartup();
  FastGetCoin(*coin, kFlight);
  ASSERT_TRUE(coin->Complete);
  EXPECT_NEAR(Design(*obj).x, start.x, 1e-3f) << "the first step keeps the start";

  int arrived = 0;
  for (int frame = 1; frame <= 90 && !arrived; ++frame) {
    if (frame == 20) GetParam().happen(*this, *clock);
    Frames(1);
    if (!obj->activeSelf()) {
      arrived = frame;
      break;
    }
    const double elapsed = engine::Time::realtimeSinceStartup() - t0;
    const engine::Vec3 at = Design(*obj);
    EXPECT_NEAR(at.x, start.x + Curve(gap.x, elapsed), 0.05f) << "frame " << frame;
    EXPECT_NEAR(at.y, start.y + Curve(gap.y, elapsed), 0.05f) << "frame " << frame;
    EXPECT_EQ(dm->m_nGold, gold) << "credited only on arrival, frame " << frame;
    if (frame == kOnTargetFrame) {
      EXPECT_NEAR(at.x, DropObject::kGoldCounter.x, 0.01f);
      EXPECT_NEAR(at.y, DropObject::kGoldCounter.y, 0.01f);
    }
  }
  EXPECT_EQ(arrived, kOnTargetFrame + 1) << "arrives on the frame after it reached the counter";
  EXPECT_EQ(dm->m_nGold, gold + 40);
  Frames(60);
  EXPECT_EQ(dm->m_nGold, gold + 40) << "credited once";
}

INSTANTIATE_TEST_SUITE_P(
    MidFlight, FlightTest,
    ::testing::Values(
        MidFlight{"NothingHappens", [](DropsTest&, engine::ManualWallClock&) {}},
        MidFlight{"ClockSetBackAnHour", [](DropsTest&, engine::ManualWallClock& c) { c.Advance(-3'600'000); }},
        MidFlight{"ClockSetForwardADay", [](DropsTest&, engine::ManualWallClock& c) { c.Advance(86'400'000); }},
        MidFlight{"GamePaused", [](DropsTest& t, engine::ManualWallClock&) { t.dm->GamePause(true); }},
        MidFlight{"FastCollectionAskedAgain",
                  [](DropsTest& t, engine::ManualWallClock&) { t.dm->CoinFastGetAll(0.f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// On the field: a coin lying and one flying (40 gold each), and `items` materials of which
// the last is flying; with what the player held before the flying loot lands.
struct LootInFlight {
  CoinObject* lying = nullptr;
  CoinObject* flying = nullptr;
  int32_t material = 0;
  int64_t gold = 0;
  int32_t materials = 0;
};

LootInFlight PutLootInFlight(DropsTest& t, int items) {
  LootInFlight loot;
  const int32_t row = t.MaterialRow();
  loot.material = t.dm->vMonsterStat[static_cast<size_t>(row)].nDropItemIndex;
  loot.lying = t.ThrowCoin(600.f, 4, 40);
  loot.flying = t.ThrowCoin(500.f, 3, 40);
  const engine::Vec3 at = t.World(550.f, t.LaneY(2) + 4.f);
  for (int i = 0; i < items; ++i) t.dm->CreateItem(at.x, at.y, 0.f, row, loot.material, 2, false);
  t.Settle();
  t.FastGetCoin(*loot.flying, kFlight);
  engine::Random::Instance().ScriptFloats({kFlight});
  t.LastOf<battle::ItemObject>(t.dm->m_vItemObjectList)->FastGetItem();
  t.Frames(10);
  loot.gold = t.dm->m_nGold;
  loot.materials = t.dm->GetDroptItemCount(loot.material);
  return loot;
}

TEST_F(DropsTest, AFieldClearCreditsTheLootInFlightAndRemovesTheRest) {
  const auto [lying, flying, material, gold, materials] = PutLootInFlight(*this, 2);

  dm->CoinAllDelete();
  dm->ItemAllDelete();
  EXPECT_EQ(dm->m_nGold, gold + 40) << "the flying coin, at once";
  EXPECT_FALSE(lying->gameObject()->activeSelf());
  EXPECT_FALSE(flying->gameObject()->activeSelf());
  Frames(1);  // the pick-ups go at the end of the frame
  EXPECT_EQ(dm->GetDroptItemCount(material), materials + 1) << "the flying material only";
  Frames(60);
  EXPECT_EQ(dm->m_nGold, gold + 40);
  EXPECT_EQ(dm->GetDroptItemCount(material), materials + 1);
  EXPECT_TRUE(dm->m_vItemObjectList.empty());
}

TEST_F(DropsTest, WhatIsOwedIsCreditedWhenTheSceneEndsMidFlight) {
  engine::SceneManager::RegisterScene("DropsTestEnd", [] {});
  const int32_t row = MaterialRow();
  const int32_t material = dm->vMonsterStat[static_cast<size_t>(row)].nDropItemIndex;
  CoinObject* coin = ThrowCoin(500.f, 3, 40);
  const engine::Vec3 at = World(550.f, LaneY(2) + 4.f);
  dm->CreateItem(at.x, at.y, 0.f, row, material, 2, false);
  Settle();
  const int64_t gold = dm->m_nGold;
  const int32_t materials = dm->GetDroptItemCount(material);
  FastGetCoin(*coin, kFlight);
  engine::Random::Instance().ScriptFloats({kFlight});
  LastOf<battle::ItemObject>(dm->m_vItemObjectList)->FastGetItem();
  // A reward stream: some of its coins are thrown, one has left, the rest are to come.
  dm->CreateCoin(1000, gm->refs.m_GoldCountLabel->gameObject(), DefineEnum::CoinGetType::Store);
  Frames(25);
  ASSERT_EQ(dm->m_nGold, gold);

  ASSERT_TRUE(engine::SceneManager::LoadScene("DropsTestEnd"));
  Frames(60 * 2);
  EXPECT_EQ(dm->m_nGold, gold + 40 + 1000);
  EXPECT_EQ(dm->GetDroptItemCount(material), materials + 1);
}

TEST_F(DropsTest, QuittingCreditsTheLootInFlightAtOnceForTheSave) {
  const LootInFlight loot = PutLootInFlight(*this, 1);
  const int64_t gold = loot.gold;
  const int32_t materials = loot.materials;
  const int32_t material = loot.material;

  // No frame follows a quit: the credit must come inside the quit handler, before its save.
  gm->OnApplicationQuit();
  EXPECT_EQ(dm->m_nGold, gold + 40) << "the flying coin only";
  EXPECT_EQ(dm->GetDroptItemCount(material), materials + 1);
}

}  // namespace
}  // namespace battletest
