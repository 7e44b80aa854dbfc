// Drops on the field: the throw onto the lane, the drift while the hero runs, the pick-up
// at the hero's side and the credit of materials, runes and tickets.
#include "drops_fixture.h"

#include <functional>

#include "data/common_header.h"
#include "engine/physics/collider2d.h"
#include "framework/sound/sound_list.h"

namespace battletest {
namespace {

using battle::CoinObject;
using DefineEnum::RuneType;

constexpr float kCoinRadius = 0.15f * 0.18f;  // the template's collider at the coin's scale

struct LaneCase {
  int lane;
  float fromDesignY;  // thrown from above other lanes' grounds
};

class CoinLandingTest : public DropsTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(CoinLandingTest, AThrownCoinLandsOnItsOwnLaneGroundAndRests) {
  const LaneCase c = GetParam();
  CoinObject* coin = ThrowCoin(400.f, c.lane, 40, c.fromDesignY);
  ASSERT_NE(coin, nullptr);
  engine::GameObject* obj = coin->gameObject();
  const float startY = obj->localPosition().y;
  float highest = startY;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    highest = std::max(highest, obj->localPosition().y);
  }
  EXPECT_GT(highest, startY + 0.01f) << "the throw pushes the coin up";

  Frames(60 * 2);
  const float groundTop = World(0, LaneY(c.lane)).y;
  EXPECT_NEAR(obj->localPosition().y, groundTop + kCoinRadius, 0.004f);
  EXPECT_TRUE(obj->GetComponent<engine::Rigidbody2D>()->isKinematic()) << "still after 2.5 s";
  EXPECT_FALSE(coin->Complete);
  const engine::Vec3 rest = obj->localPosition();
  Frames(60);
  EXPECT_EQ(obj->localPosition(), rest) << "the coin rests while the hero stands";
  EXPECT_TRUE(obj->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Lanes, CoinLandingTest,
                         ::testing::Values(LaneCase{3, 0.f}, LaneCase{5, 0.f},
                                           // Falls past the grounds of lanes 5 to 2.
                                           LaneCase{1, 960.f}),
                         [](const auto& info) {
                           return "Lane" + std::to_string(info.param.lane) +
                                  (info.param.fromDesignY > 0.f ? "FromAbove" : "");
                         });

TEST_F(DropsTest, DropsDriftOnlyWhileTheHeroRunsAndArePickedUpAtItsSide) {
  CoinObject* coin = ThrowCoin(620.f, 2, 40);
  Settle();
  engine::GameObject* obj = coin->gameObject();
  const float x0 = obj->localPosition().x;

  dm->GameSpeed = 2.0f;
  HeroRuns(true);
  Frames(30);  // 25 fixed steps of 0.02 s
  const float perStep = CommonHeader::MonsterAccSpeed * engine::Time::fixedDeltaTime() * 2.0f;
  EXPECT_NEAR(x0 - obj->localPosition().x, perStep * 25, perStep * 0.6f);

  HeroRuns(false);
  const float stopped = obj->localPosition().x;
  Frames(30);
  EXPECT_EQ(obj->localPosition().x, stopped);
  EXPECT_FALSE(coin->Complete);

  HeroRuns(true);
  const int64_t gold = dm->m_nGold;
  float lastOnField = obj->localPosition().x;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!coin->Complete) lastOnField = obj->localPosition().x;
        return coin->Complete;
      },
      60 * 5));
  EXPECT_GE(lastOnField, coin->getPosition) << "not collected before the line";
  EXPECT_LT(lastOnField - coin->getPosition, perStep * 1.01f) << "collected on the step that crossed it";
  EXPECT_EQ(sounds->Count(DefineEnum::ToInt(OrvSound::eSound::gold_get), 0.2f), 1);
  ASSERT_TRUE(RunUntil([&] { return !obj->activeSelf(); }, 60));
  EXPECT_EQ(dm->m_nGold, gold + 40);
}

TEST_F(DropsTest, ACoinFallenPastItsGroundIsCollectedSilently) {
  CoinObject* coin = ThrowCoin(500.f, 3, 40);
  // Its ground gone, the coin falls out of the drop layer.
  dm->GM.lock()->GroundCollider2D()[2]->gameObject()->SetActive(false);
  ASSERT_TRUE(RunUntil([&] { return coin->Complete; }, 60 * 2));
  EXPECT_LT(coin->gameObject()->localPosition().y, 0.f);
  EXPECT_EQ(sounds->Count(DefineEnum::ToInt(OrvSound::eSound::gold_get), 0.2f), 0);
}

// A material, a rune and a ticket each reach their counter when the hero walks over them.
struct PickUpCase {
  const char* name;
  std::function<void(DropsTest&, float x, float y)> drop;
  std::function<int64_t(const DropsTest&)> count;
  int64_t credited;
  const char* effect;  // "" for none
};

class PickUpTest : public DropsTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpTest, APickUpReachesItsCountAndLeavesTheField) {
  const PickUpCase& c = GetParam();
  dm->TotalPlayTime = 100.f;
  dm->CreateTicketTime = 0.f;
  dm->m_nLastPlayWave = 25;
  dm->BossTicket = 0;
  const int64_t before = c.count(*this);
  const engine::Vec3 at = World(260.f, LaneY(2) + 4.f);
  c.drop(*this, at.x, at.y);
  const size_t listed = dm->m_vItemObjectList.size() + dm->m_vRuneObjectList.size() + dm->m_vTicketObjectList.size();
  ASSERT_EQ(listed, 1u);
  Settle();
  EXPECT_EQ(c.count(*this), before);

  HeroRuns(true);
  ASSERT_TRUE(RunUntil(
      [&] { return dm->m_vItemObjectList.size() + dm->m_vRuneObjectList.size() + dm->m_vTicketObjectList.size() == 0; },
      60 * 5));
  EXPECT_EQ(c.count(*this), before + c.credited);
  EXPECT_EQ(sounds->Count(DefineEnum::ToInt(OrvSound::eSound::item_get), 0.6f), 1);
  if (*c.effect) {
    EXPECT_EQ(log->Count(c.effect), 1) << c.effect;
  }
  Frames(60);
  EXPECT_EQ(c.count(*this), before + c.credited) << "credited once";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PickUpTest,
    ::testing::Values(
        PickUpCase{"Material",
                   [](DropsTest& t, float x, float y) {
                     const int32_t row = t.MaterialRow();
                     const int32_t material = t.dm->vMonsterStat[static_cast<size_t>(row)].nDropItemIndex;
                     t.dm->CreateItem(x, y, 0.f, row, material, 2, false);
                   },
                   [](const DropsTest& t) {
                     return int64_t{t.dm->GetDroptItemCount(
                         t.dm->vMonsterStat[static_cast<size_t>(t.MaterialRow())].nDropItemIndex)};
                   },
                   1, "ItemGetHudEffect"},
        PickUpCase{"Rune",
                   [](DropsTest& t, float x, float y) { t.dm->CreateRune(x, y, 0.f, RuneType::Attack, 3, 2, false); },
                   [](const DropsTest& t) { return int64_t{t.dm->m_vRuneInfoList.at(RuneType::Attack)->nRuneValue}; },
                   3, "RuneGetHudEffect 3 3"},
        PickUpCase{"Ticket", [](DropsTest& t, float x, float y) { t.dm->CreateTicket(x, y, 0.f, 1, 2, false); },
                   [](const DropsTest& t) { return int64_t{t.dm->BossTicket}; }, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropsTest, FastCollectionGathersEveryDropOnTheField) {
  dm->TotalPlayTime = 100.f;
  dm->m_nLastPlayWave = 25;
  dm->BossTicket = 0;
  const int64_t gold = dm->m_nGold;
  const int32_t row = MaterialRow();
  const int32_t material = dm->vMonsterStat[static_cast<size_t>(row)].nDropItemIndex;
  const int32_t materials = dm->GetDroptItemCount(material);
  const int32_t runes = dm->m_vRuneInfoList.at(RuneType::Heal)->nRuneValue;
  const engine::Vec3 at = World(500.f, LaneY(4) + 4.f);
  dm->CreateCoin(at.x, at.y, 0.f, 130, 4, false);  // three coins of 43.33
  dm->CreateCoin(at.x, at.y, 0.f, 100, 4, true);   // two bonus coins
  dm->CreateItem(at.x, at.y, 0.f, row, material, 4, false);
  dm->CreateRune(at.x, at.y, 0.f, RuneType::Heal, 1, 4, false);
  dm->CreateTicket(at.x, at.y, 0.f, 1, 4, false);
  Settle();

  dm->ItemFastGetAll(0.f);
  dm->CoinFastGetAll(0.f);
  Frames(60 + 2);  // the longest flight is 1 s
  EXPECT_TRUE(dm->AllCoinGotFlag());
  EXPECT_EQ(dm->m_nGold, gold + 3 * 43 + 2 * 50);
  EXPECT_EQ(dm->GetDroptItemCount(material), materials + 1);
  EXPECT_EQ(dm->m_vRuneInfoList.at(RuneType::Heal)->nRuneValue, runes + 1);
  EXPECT_EQ(dm->BossTicket, 1);
  EXPECT_TRUE(dm->m_vItemObjectList.empty());
  EXPECT_TRUE(dm->m_vRuneObjectList.empty());
  EXPECT_TRUE(dm->m_vTicketObjectList.empty());
}

// Interface coins leave 0.3 s after their throw and, with the remainder coin, credit the
// whole amount of their stream; magic-stone coins reach the magic stones.
TEST_F(DropsTest, InterfaceStreamsCreditTheirWholeAmount) {
  engine::GameObject* from = gm->refs.m_GoldCountLabel->gameObject();
  const int64_t gold = dm->m_nGold;
  const int32_t stones = dm->m_nMagicStone;
  dm->CreateCoin(1000, from, DefineEnum::CoinGetType::Store);
  dm->CreateCoin(7, from, DefineEnum::CoinGetType::MagicStone);
  Frames(60 * 4);
  EXPECT_EQ(dm->m_nGold, gold + 1000);
  EXPECT_EQ(dm->m_nMagicStone, stones + 7);
  for (const auto& entry : dm->vUICoinStorage) EXPECT_FALSE(entry.lock()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace battletest
